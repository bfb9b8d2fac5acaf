#pragma once
#include "core/cDelegate.h"
#include <cstdint>
#include <map>
#include <string>

class GameState;
class cXmlNode;

namespace GameFramework {

// The game object: holds the one current game state and passes the frame
// update to it. The game's top object derives from it.
class GameBase {
public:
    // Creates the engine folder with its parents and takes the per-user folder.
    GameBase();
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;
    virtual ~GameBase() = default;

    // Lays the GUI out for 1024 x 768, whatever the video mode; the argument
    // is ignored.
    virtual void Init(int32_t unused);
    // The current state's Update, when a state is current.
    virtual void Update(float dt);
    // The current state again changes nothing; else the old state is left
    // and the new one, when not null, entered.
    virtual void SetState(GameState* state);

    [[nodiscard]] GameState* GetState() const { return m_state; }
    [[nodiscard]] const std::string& GetUserDataFolder() const { return m_userDataFolder; }

private:
    // The start-up description's "select" elements, by their "type".
    std::map<std::string, DelegatePtr<cXmlNode*>> m_selectHandlers;
    int32_t m_nextFontId = 0;
    GameState* m_state = nullptr; // borrowed
    std::string m_userDataFolder;
};

} // namespace GameFramework
