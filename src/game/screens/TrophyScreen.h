#pragma once
#include "framework/GameMenuBase.h"
#include "gui/HintManager.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The trophy room: a stand per trophy that shows nothing, a bronze, a silver
// or a gold trophy by the current profile's trophy levels, each with a
// tooltip. A trophy is named like its stand: "bronze_", "silver_" or "gold_"
// and the trophy's index. Naming a new trophy in the property "add_trophy"
// before Show queues its reveal: the trophy appears on its stand with its
// title and text, and a click dismisses it. The way out is offered once
// every queued trophy has been shown.
class TrophyScreen : public GameFadedMenu {
public:
    enum RevealState : int32_t { kShowing = 0, kWaiting = 1, kHiding = 2 };
    // A click dismisses a reveal only this long after it started.
    static constexpr float kClickGuard = 0.5f;

    TrophyScreen();
    // The tooltip window goes with the room.
    ~TrophyScreen() override;

    // Queues the trophy named in "add_trophy"; a room already shown is only
    // updated once, otherwise it is set up from the profile and appears.
    void Show() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    // A click dismisses the reveal in progress once the guard time is over.
    bool HandleInput() override;

    void OnBackClicked(GUIWindow* clicked);
    void OnStandHint(sHintCallback& hint);

    [[nodiscard]] bool IsRevealing() const { return !m_reveal.empty(); }
    [[nodiscard]] int32_t GetRevealState() const { return m_revealState; }
    [[nodiscard]] const std::vector<std::string>& GetPending() const { return m_pending; }
    [[nodiscard]] GameForm* GetHintForm() const;

private:
    // Starts the reveal of the oldest queued trophy.
    void RevealNext();
    // Every window of the reveal whose model is not in the state gets it,
    // current and playing.
    void PlayOnReveal(const char* state, bool loop);
    [[nodiscard]] bool IsRevealAnimating() const;
    void SetHintText(const char* child, const std::string& id);

    std::vector<GUIWindow*> m_inactiveStands;
    std::vector<GUIWindow*> m_bronzeStands;
    std::vector<GUIWindow*> m_silverStands;
    std::vector<GUIWindow*> m_goldStands;
    std::vector<GUIWindow*> m_trophyWindows; // the reveal scene, each with a model
    std::vector<GUIWindow*> m_reveal;        // empty when no reveal runs
    std::vector<std::string> m_pending;      // oldest first
    ResourceHandle<cSoundResource> m_gotTrophySound;
    float m_timer = 0.0f;
    HintManager m_hints;
    GameForm* m_hintForm = nullptr;            // a screen of "user", deleted with the room
    std::weak_ptr<GUIWindow*> m_hintFormAlive; // the tree may delete it first
    GUIWindow* m_backButton = nullptr;
    int32_t m_revealState = kShowing;
};
