#pragma once
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "framework/GameMenuBase.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What a mini-game needs of the game flow that starts it: the help hint
// shown as it opens.
class MiniGameOwner {
public:
    virtual ~MiniGameOwner() = default;
    virtual void ShowHint(int32_t hint, int32_t step, const Vector3& position) = 0;
};

// The "complete" text every won mini-game shows. A layout without a finite
// "working" animation would keep it working for good, so without one the
// text leaves after two seconds.
class MiniGameCompleteText : public GameForm {
public:
    static constexpr float kFallbackTime = 2.0f;

    MiniGameCompleteText();

    void Show() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;

    // The one text under "user", made on first use.
    static MiniGameCompleteText& Get();

private:
    float m_workingTime = 0.0f;
    bool m_warned = false;
};

// The common base of the five mini-games: a modal faded menu that saves the
// profile and shows its help as it opens, plays the "complete" text and sound
// on a win, and leaves for the main menu by its "back_button". Its property
// "to_main_menu" tells the game flow which way it was left.
class MGCommon : public GameFadedMenu {
public:
    MGCommon(std::string name, GUIWindow* parent);
    ~MGCommon() override;

    // Saves the profile, shows the menu and the mini-game's hint.
    void Show() override;
    virtual void OnComplete();
    void OnBack(GUIWindow* sender);

    void SetOwner(MiniGameOwner* owner) { m_owner = owner; }
    [[nodiscard]] int32_t GetHint() const { return m_hint; }
    [[nodiscard]] bool IsCompleteTextShown() const { return m_completeForm->IsVisible(); }
    // False when the layout lacks a window the play needs: the game then takes no moves.
    [[nodiscard]] bool IsPlayable() const { return !m_broken; }

protected:
    // Opens the layout, sets the hint and binds the back button.
    void OpenGame(const char* layout, int32_t number);
    // After a win the game ends once the "complete" text has gone.
    [[nodiscard]] bool IsCompleteTextGone() const { return !m_completeForm->IsVisible(); }
    // The current profile's played flag of this game.
    void MarkPlayed();
    // The named child; null with one error naming layout and window.
    GUIWindow* Need(const std::string& name);
    // The same for a child that must also have a model.
    GUIWindow* NeedWithModel(const std::string& name);
    // The named window cannot be played as it is (why says how): one error, and the game takes no moves.
    void Refuse(const std::string& name, const char* why);
    [[nodiscard]] static ResourceHandle<cSoundResource> Sound(const char* name);
    static void Play(const ResourceHandle<cSoundResource>& sound);
    [[nodiscard]] bool IsBroken() const { return m_broken; }

private:
    MiniGameOwner* m_owner = nullptr; // borrowed
    ResourceHandle<cSoundResource> m_completeSound;
    MiniGameCompleteText* m_completeForm; // belongs to the GUI tree
    int32_t m_hint = 0;
    std::string m_layoutName;
    bool m_broken = false;
};

// Whether the point lies strictly inside the window's model box in x and y;
// false without a model.
[[nodiscard]] bool IsPointInRect(GUIWindow& window, const Vector2& point);

// The position of the window's model: its box's world translation as the
// frame is drawn, which is the window's world translation; zero without a model.
[[nodiscard]] Vector3 ModelPosition(const GUIWindow& window);
// Where the window's model stands as the window places it: the lower corner
// of the model's own box (which follows its vertex frames) moved by the
// window's world translation; zero without a model. It reads the same before
// and after the frame is drawn.
[[nodiscard]] Vector3 ModelPlace(const GUIWindow& window);
// The window's world matrix and its model's box become the pure translation.
void SetWindowTranslation(GUIWindow& window, const Vector3& translation);
// The translation of the window's world matrix.
[[nodiscard]] Vector3 WorldTranslation(const GUIWindow& window);
// a - b, and a + (b - a) x f.
[[nodiscard]] Vector3 Minus(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Towards(const Vector3& a, const Vector3& b, float f);

// The first mouse button: a new press, a release, held.
[[nodiscard]] bool IsMousePressed();
[[nodiscard]] bool IsMouseReleased();
[[nodiscard]] bool IsMouseHeld();

// The mini-game of that window name ("minigame_0" to "minigame_4"), hidden
// and ready for Show; null for any other name.
[[nodiscard]] std::unique_ptr<MGCommon> CreateMiniGame(std::string_view name);
// "minigame_<index>".
[[nodiscard]] std::string MiniGameName(int32_t index);
