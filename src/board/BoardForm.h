#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GUIWindow;

// A screen the board shows over itself: the "no more moves" text and the
// spells' gods. The game gives a real form; this base is the stand-in without
// a layout: it never shows and has no children.
class BoardForm {
public:
    enum class Kind {
        kPlain,
        // Stands still while the panel's in-game menu is open.
        kSpell,
    };
    // The phases, numbered as the game's forms number them.
    static constexpr int32_t kHidden = 1;
    static constexpr int32_t kAppear = 2;
    static constexpr int32_t kWorking = 3;
    static constexpr int32_t kDisappear = 4;

    BoardForm() = default;
    BoardForm(const BoardForm&) = delete;
    BoardForm& operator=(const BoardForm&) = delete;
    virtual ~BoardForm() = default;

    // The form was built from its layout.
    [[nodiscard]] virtual bool HasLayout() const { return false; }
    // Begins to appear; the form hides itself when its animation has run.
    virtual void Show() {}
    // Begins to disappear.
    virtual void Hide() {}
    // Still showing, also while it disappears.
    [[nodiscard]] virtual bool IsVisible() const { return false; }
    virtual void SetVisible(bool /*visible*/) {}
    [[nodiscard]] virtual int32_t GetPhase() const { return 0; }
    // Enters a phase; the same phase again does nothing.
    virtual void SetTransition(int32_t /*phase*/) {}
    // One step of the form and its children.
    virtual void Update() {}
    // Every child visible, but one with a "level" only at that spell level.
    virtual void SetLevel(int32_t /*level*/) {}
    // The form's models in the whole tree play the sequence from its start.
    virtual void SetAnimation(const std::string& /*name*/) {}
    virtual void StopAnimations() {}
    virtual void SetAnimationLoop(const std::string& /*name*/, bool /*loop*/) {}
    // A direct child by name, or null.
    [[nodiscard]] virtual GUIWindow* FindChild(const std::string& /*name*/) const { return nullptr; }
    // In child order, every direct child whose "object" is the name.
    [[nodiscard]] virtual std::vector<GUIWindow*> FindChildrenByObject(const std::string& /*object*/) const {
        return {};
    }
};
