#pragma once
#include "framework/GameForm.h"
#include <cstdint>

class GameLogic;

// The stage map: its "play_button" goes on to the shop and the level, its
// "back_button" back to the main menu. The trophy room is answered here
// until it has a screen of its own: it is never shown.
class StageScreen : public GameForm {
public:
    explicit StageScreen(GameLogic* logic);

    virtual void ReleaseMedal() {}
    virtual void PrepareNewLocation() {}
    virtual void RefreshLocations() {}
    virtual void ShowTrophyRoom() {}
    virtual void SuspendTrophyRoom() {}
    virtual void ResumeTrophyRoom() {}
    [[nodiscard]] virtual bool IsTrophyRoomShown() const { return false; }
    [[nodiscard]] virtual bool IsTrophyRoomSuspended() const { return false; }
    // 3 and above once a granted medal is shown and the map waits.
    [[nodiscard]] virtual int32_t GetGrantState() const { return 3; }
    [[nodiscard]] virtual bool IsGrantingMedal() const { return false; }

    bool show_previous_location = false;

protected:
    // A screen built without the sample layout (the flow's tests).
    StageScreen(GameLogic* logic, bool open);

private:
    void OnPlay(GUIWindow* button);
    void OnBack(GUIWindow* button);

    GameLogic* m_logic; // borrowed
};
