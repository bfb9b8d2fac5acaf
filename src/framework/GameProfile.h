#pragma once
#include "framework/GameSubMenus.h"
#include <cstdint>
#include <string>
#include <vector>

class GameState;
class ProfileBase;

// The profile list, "GameProfile" under "user": the rows "frame_N" show the
// profiles in name order from the scroll position on, the current one
// marked; a click on a row selects its profile. "new", "rename" and
// "delete" work through the name box and the message boxes; "back_to_game"
// closes the menu. The optional slider "scroll" scrolls the rows.
class GameProfile : public GameReturnMenu {
public:
    // The profile state is the state that shows this menu; it is not used.
    GameProfile(GameState* returnState, GameState* profileState);
    ~GameProfile() override;

    // Shows the menu, then fills the rows.
    void Show() override;
    // Places the slider at the current profile and fills the rows; rows
    // past the last profile are emptied and disabled, with the slider or
    // without; without it "new" is enabled only while a row is free.
    void Refresh();

    // The rows follow the slider.
    void OnScrollChanged(GUIWindow* slider);
    // The profile the row shows becomes current; an empty row does nothing.
    void OnRowClicked(GUIWindow* row);
    void OnNew(GUIWindow* clicked);
    // Rename and delete act on the current profile; nothing without one.
    void OnRename(GUIWindow* clicked);
    void OnDelete(GUIWindow* clicked);
    // Deleting the last profile asks for a new one at once.
    void AskNewProfile();

    [[nodiscard]] const std::vector<GUIWindow*>& GetRows() const { return m_rows; }
    // The map position the first row showed at the last Refresh.
    [[nodiscard]] uint32_t GetFirst() const { return m_first; }

private:
    void OnNewProfileAccepted(GUIWindow* box);
    void OnRenameAccepted(GUIWindow* box);
    void OnDeleteConfirmed(GUIWindow* sender);
    void OnNewProfileCancelled(GUIWindow* box);
    void OnAskAgain(GUIWindow* sender);
    // The rows from the scroll position on; rows past the last profile are
    // emptied and disabled.
    void FillRows();
    // The position of the current profile in name order; 0 without one.
    [[nodiscard]] static uint32_t CurrentPosition();
    // The scroll position: "cur" of the slider as a number, with the list's
    // limits applied.
    [[nodiscard]] uint32_t FirstShown(uint32_t profiles) const;

    std::vector<GUIWindow*> m_rows; // children, by window name
    GUIWindow* m_scroll = nullptr;  // a child, or null
    GUIWindow* m_newButton = nullptr;
    uint32_t m_first = 0;
};
