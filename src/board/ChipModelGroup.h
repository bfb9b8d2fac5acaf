#pragma once
#include "gui/AlphaCurve.h"
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GUIFormResource;
class ModelInstance;

// A copy of the GUI model map's template of that name, or an instance
// without a model when the map has none.
[[nodiscard]] std::unique_ptr<ModelInstance> CopyTemplateModel(const std::string& name);
// The same copy laid out and measured: a copy starts with its bounds reset
// and lays its vertices out in its first update, so the bounds are computed
// from those vertices after one.
[[nodiscard]] std::unique_ptr<ModelInstance> MeasuredTemplateModel(const std::string& name);
[[nodiscard]] bool HasState(const ModelInstance& model, const std::string& name);

// Model instances animated, faded and drawn together as one picture, filled
// from a layout's models and the fading curves of its state descriptions.
// Copies are deep: each group fades its own members.
class ChipModelGroup {
public:
    ChipModelGroup() = default;
    ChipModelGroup(const ChipModelGroup&) = delete;
    ChipModelGroup& operator=(const ChipModelGroup&) = delete;
    virtual ~ChipModelGroup();

    void AddMember(const ModelInstance& model);
    // Every model of the layout, in order, at "appear", with a looping
    // "working"; then the layout's curves.
    void LoadLayout(const GUIFormResource& layout);
    // The same for the models whose name contains filter.
    void LoadLayoutFiltered(const GUIFormResource& layout, const std::string& filter);
    // A curve for each state description with an "alpha" and a "model" that
    // names a member; each "alpha" ("time,percent") is one key.
    void LoadCurves(const GUIFormResource& layout);
    // Replaces this group by a copy of other, curves bound to the copies.
    void CopyFrom(const ChipModelGroup& other);

    [[nodiscard]] ModelInstance* FindMember(const std::string& name) const;
    void Update();
    void Render();
    void SetColor(float red, float green, float blue, float alpha);
    [[nodiscard]] bool IsPlaying() const;
    // From its start, on every member that has the state.
    void Play(const std::string& name);
    // Starts the state on the members that stopped; true when any still played.
    bool PlayIfStopped(const std::string& name);
    void SetLoop(const std::string& name, bool loop);
    // False while a member whose current state is name still plays.
    [[nodiscard]] bool IsFinished(const std::string& name) const;

    [[nodiscard]] const std::vector<std::unique_ptr<ModelInstance>>& GetMembers() const { return members; }
    [[nodiscard]] const std::vector<AlphaCurve>& GetCurves() const { return curves; }

private:
    void Load(const GUIFormResource& layout, const std::string* filter);
    void Clear();

    std::vector<std::unique_ptr<ModelInstance>> members;
    std::vector<AlphaCurve> curves;
    std::map<const ModelInstance*, size_t> curveOfMember;
};
