#pragma once

namespace GameFramework {
class GameBase;
}
class GameForm;
class GameState;
class GUIWindow;

// Who switches a state: the game object for a top-level state, the parent
// state for a sub-state. At most one of the two is set.
struct GameStateOwner {
    GameFramework::GameBase* game = nullptr;
    GameState* parent = nullptr;

    void SetGame(GameFramework::GameBase* owner);
    void SetParent(GameState* owner);
    // Asks the owner to make the state current; nothing without an owner.
    void ChangeState(GameState* state) const;
};

// A mode of the whole program, entered and left as a whole, with at most
// one sub-state of its own. A state never switches itself: it asks its owner.
class GameState {
public:
    explicit GameState(const GameStateOwner& owner) : m_owner(owner) {}
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    [[nodiscard]] virtual bool IsReady() const { return true; }
    virtual ~GameState() = default;
    // Updates the sub-state, when there is one.
    virtual void Update(float dt);
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void Attach(GUIWindow* /*window*/) {}
    // The state itself leaves and forgets the current sub-state; the current
    // sub-state again changes nothing.
    virtual void SetSubState(GameState* state);

    [[nodiscard]] const GameStateOwner& GetOwner() const { return m_owner; }
    [[nodiscard]] GameState* GetSubState() const { return m_subState; }

private:
    GameStateOwner m_owner;
    GameState* m_subState = nullptr; // borrowed
};

// Shows one form while it is current, and follows the state the form asks for.
class GameWindowState : public GameState {
public:
    // A form given here is made invisible at once.
    GameWindowState(const GameStateOwner& owner, GameForm* form);

    [[nodiscard]] bool IsReady() const override { return m_form != nullptr; }
    void Update(float dt) override;
    void OnEnter() override;
    void OnLeave() override;
    // The window must be a GameForm or null.
    void Attach(GUIWindow* window) override;

    [[nodiscard]] GameForm* GetForm() const { return m_form; }

private:
    GameForm* m_form; // borrowed: a window of the GUI tree
};
