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
    // Creates the engine folder with its parents, takes the per-user folder,
    // selects the default language when none is selected yet and registers
    // the "font" handler of the start-up description.
    GameBase();
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;
    virtual ~GameBase() = default;

    // Lays the GUI out for 1024 x 768, whatever the video mode, then reads
    // the start-up description "game_init\game_init": the language, its
    // fonts and its text table. The argument is ignored.
    virtual void Init(int32_t unused);
    // The current state's Update, when a state is current.
    virtual void Update(float dt);
    // The current state again changes nothing; else the old state is left
    // and the new one, when not null, entered.
    virtual void SetState(GameState* state);

    [[nodiscard]] GameState* GetState() const { return m_state; }
    [[nodiscard]] const std::string& GetUserDataFolder() const { return m_userDataFolder; }

    // A "select" element of type "font": the font resource "name" (default
    // "default") goes into the GUI's font table at "id", or at the running
    // number when there is no id. The running number rises for every font,
    // so fonts without ids are numbered by their position.
    void OnFontElement(cXmlNode* node);

private:
    // The walk of the description's top-level elements; then the text
    // resource named by the current language's code becomes the GUI's text
    // table, also when the description is missing.
    void ReadStartUpDescription();
    // Hands each "select" child of a "lang" element to the handler of its
    // "type"; a type without handler does nothing.
    void HandOutSelections(const cXmlNode& language);

    // The start-up description's "select" elements, by their "type".
    std::map<std::string, DelegatePtr<cXmlNode*>> m_selectHandlers;
    int32_t m_nextFontId = 0;
    GameState* m_state = nullptr; // borrowed
    std::string m_userDataFolder;
};

} // namespace GameFramework
