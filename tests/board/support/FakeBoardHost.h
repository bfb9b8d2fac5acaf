#pragma once
#include "board/BoardHost.h"
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace board_test {

// A host whose answers the test sets and which records what the board asks
// of it. The frame time is fixed, so per-frame steps are exact.
class FakeBoardHost : public BoardHost {
public:
    static constexpr float kFrameTime = 0.02f;

    struct SoundPlay {
        std::string name;
        bool loop = false;
    };

    [[nodiscard]] const BoardTuning& GetTuning() const override { return tuning; }
    [[nodiscard]] BoardStage GetCurrentStage() const override { return stage; }
    [[nodiscard]] float GetFrameTime() const override { return frameTime; }
    void PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop) override;
    [[nodiscard]] bool IsSoundPlaying(const ResourceHandle<cSoundResource>& sound) const override {
        return sound && playing.count(sound->GetName()) != 0;
    }
    void AddScore(int32_t points, const Vector3& position) override;
    void AddMana(float amount) override;
    void UpdateKeys(int32_t colour, const Vector2& position) override;
    [[nodiscard]] uint32_t GetPanelUpdateCount() const override { return panelUpdates; }
    [[nodiscard]] int32_t GetPowerUpLevel(int32_t index) const override {
        return powerUpLevels.at(static_cast<size_t>(index));
    }
    [[nodiscard]] float GetUpgradeValue(int32_t index) const override {
        return upgradeValues.at(static_cast<size_t>(index));
    }
    [[nodiscard]] int32_t GetGeneralUpgradeLevel(int32_t index) const override {
        return generalUpgradeLevels.at(static_cast<size_t>(index));
    }
    [[nodiscard]] std::vector<float> GetUpgradeList(int32_t index) const override {
        return static_cast<size_t>(index) < upgradeLists.size() ? upgradeLists[static_cast<size_t>(index)]
                                                                : std::vector<float>{};
    }
    void ShakeScreen() override { ++shakes; }
    [[nodiscard]] GUIWindow* GetSandAnchor() const override { return sandAnchor; }
    void SandBonus() override;
    void AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) override;
    void ShowCombo(int32_t chainCount) override { combos.push_back(chainCount); }
    void GrantTrophy(const std::string& name, int32_t level) override { trophies.emplace_back(name, level); }
    // As the panel does: the totem's spell is chosen no more.
    void DeselectTotem() override {
        ++deselectedTotems;
        selectedSpell = -1;
    }
    void UncheckTotems() override {
        ++uncheckedTotems;
        selectedSpell = -1;
    }
    void CloseTotemHint() override { ++closedTotemHints; }
    [[nodiscard]] int32_t GetSelectedSpell() const override { return selectedSpell; }
    [[nodiscard]] int32_t GetKeysNeeded() const override { return keysNeeded; }
    [[nodiscard]] int32_t GetKeysCollected() const override { return keysCollected; }
    [[nodiscard]] bool IsTestProfile() const override { return testProfile; }
    void SetTrophyLevel(int32_t index, int32_t level) override {
        trophyLevels.at(static_cast<size_t>(index)) = level;
    }
    [[nodiscard]] int32_t GetTotemUpgradeLevel(int32_t index) const override {
        return totemLevels.at(static_cast<size_t>(index));
    }
    // A form that records here what is asked of it and stays in its phase
    // until the test moves it on; it has the children given in formChildren
    // under its name.
    [[nodiscard]] std::unique_ptr<BoardForm> CreateForm(const std::string& name, const std::string& layout,
                                                        BoardForm::Kind kind) override;
    void EmptyMana() override { ++manaEmptied; }
    void CountSpellUse() override { ++spellUses; }

    struct Form {
        std::string name;
        std::string layout;
        BoardForm::Kind kind = BoardForm::Kind::kPlain;
        int shows = 0;
        bool visible = false;
        // Show enters appear, Hide disappear; hidden makes the form invisible.
        int32_t phase = BoardForm::kHidden;
        int hides = 0;
        int updates = 0;
        int32_t level = -1;
        std::vector<std::string> animations; // every SetAnimation, in order
        std::map<std::string, bool> loops;
        std::vector<GUIWindow*> children; // borrowed
        bool hasLayout = true;
    };
    // Moves a form to a phase as the game's form would: visible unless hidden.
    static void Enter(Form& form, int32_t phase) {
        form.phase = phase;
        form.visible = phase != BoardForm::kHidden;
    }
    [[nodiscard]] Form* FindForm(const std::string& name) const;

    // A report to the panel: "score" (value the points), "mana" (the
    // amount), "key" (the colour), "sand bonus" or "coins" (the count, with
    // its delay and sound flag), with its place.
    struct Report {
        std::string what;
        float value = 0.0f;
        Vector3 position;
        float delay = 0.0f;
        bool withSound = false;
    };

    BoardTuning tuning;
    BoardStage stage;
    float frameTime = kFrameTime;
    // Every play asked for, in order; an empty handle is recorded with an empty name.
    std::vector<SoundPlay> sounds;
    std::vector<Report> reports; // in order
    uint32_t panelUpdates = 0;
    std::array<int32_t, 3> powerUpLevels{};
    std::array<float, 3> upgradeValues{};
    std::array<int32_t, 5> generalUpgradeLevels{};
    std::vector<std::vector<float>> upgradeLists;
    int shakes = 0;
    GUIWindow* sandAnchor = nullptr; // borrowed
    std::vector<int32_t> combos;
    std::vector<std::pair<std::string, int32_t>> trophies;
    int deselectedTotems = 0;
    int uncheckedTotems = 0;
    int closedTotemHints = 0;
    int32_t selectedSpell = -1;
    int32_t keysNeeded = 0;
    int32_t keysCollected = 0;
    bool testProfile = false;
    std::array<int32_t, 10> trophyLevels{};
    std::array<int32_t, 5> totemLevels{};
    // Every form made, in order; shared with the forms, which may outlive this host's case.
    std::vector<std::shared_ptr<Form>> forms;
    // The children each named form is made with; borrowed.
    std::map<std::string, std::vector<GUIWindow*>> formChildren;
    // False: the forms made from now on have no layout.
    bool formsHaveLayout = true;
    int manaEmptied = 0;
    int spellUses = 0;
    // Sounds that answer as playing, by name.
    std::set<std::string> playing;
};

} // namespace board_test
