#pragma once
#include "core/cDelegate.h"
#include "gui/GUIForm.h"
#include "gui/GUIFormResource.h"
#include "resources/ResourceHandle.h"
#include <cstdint>
#include <string>
#include <vector>

class GameState;

// The base of every screen: children built once from a layout, and four
// phases, each playing the layout's animation of its name when there is one.
// A phase ends when its test says so and the form moves on by itself; input
// reaches the children only while the form works.
class GameForm : public GUIForm {
public:
    enum Transition : int32_t { kNew = 0, kHidden = 1, kAppear = 2, kWorking = 3, kDisappear = 4 };

    // A null parent means the screen layer "user".
    GameForm(std::string name, GUIWindow* parent);
    // The windows go before the layout is released.
    ~GameForm() override;

    // Steps the phase with the timer manager's frame time. False while
    // invisible, or when the window's own update was.
    bool Update() override;
    // Only while visible, working and not blocked.
    bool HandleInput() override;

    // True when no "appear" animation started, else once nothing animates.
    [[nodiscard]] virtual bool IsAppearDone(float dt);
    [[nodiscard]] virtual bool IsDisappearDone(float dt);
    // False when no "working" animation started: the form works until hidden.
    [[nodiscard]] virtual bool IsWorkingDone(float dt);
    [[nodiscard]] virtual bool ReservedQuery() { return false; }
    // Enters a phase; the same phase again does nothing.
    virtual void SetTransition(int32_t transition);
    virtual bool SetInputBlocked(bool blocked);

    // Unblocks the input, clears the requested state and begins to appear.
    void Show() override;
    // Begins to disappear; the form stays visible until that phase ends.
    void Hide() override;
    // The form and each ancestor become the active child up to the root.
    void TakeFocus();

    // Builds the children from the layout once, then hides the form.
    void Open(const ResourceHandle<GUIFormResource>& layout);
    // Nothing when there is no direct child of that name.
    void ConnectChildEvent(const std::string& child, const std::string& event,
                           const DelegatePtr<GUIWindow*>& delegate);
    // The child of that name (FindChild), when there is one, gets the property.
    void SetChildProperty(const std::string& child, const std::string& property, const std::string& value);
    // prefix_first, prefix_(first+1), ... up to the first missing number.
    void FindNumberedChildren(const std::string& prefix, std::vector<GUIWindow*>& found, int first) const;
    // In child order, every direct child whose "object" is the name.
    void FindChildrenByObject(std::vector<GUIWindow*>& found, const std::string& object) const;

    [[nodiscard]] int32_t GetTransition() const { return m_transition; }
    [[nodiscard]] bool IsInputBlocked() const { return m_inputBlocked; }
    [[nodiscard]] GameState* GetRequestedState() const { return m_requestedState; }
    void RequestState(GameState* state) { m_requestedState = state; }

protected:
    [[nodiscard]] bool IsAnimationStarted() const { return m_animationStarted; }
    void SetSkipWorkingAnimation(bool skip) { m_skipWorkingAnimation = skip; }

private:
    // Starts the phase's animation and, when the layout had it, runs one update.
    void StartPhaseAnimation(const char* name);

    int32_t m_transition = kNew;
    ResourceHandle<GUIFormResource> m_layout;
    bool m_animationStarted = false;
    bool m_phaseJustSet = false;
    bool m_inputBlocked = false;
    bool m_skipWorkingAnimation = false;
    GameState* m_requestedState = nullptr; // borrowed
};
