#pragma once
#include "board/BoardForm.h"
#include "board/BoardTuning.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUIWindow;

// What the board needs of the game above it: the tuning factors, the stage,
// the frame time, the sound table, the panel's reports and the bought levels
// of the current profile. The game registers its own host; until it does, and
// after it goes, this class itself answers: the default tuning, a default
// stage, the timer manager's frame time and the game's sound table; reports
// go nowhere and every count and level reads 0.
class BoardHost {
public:
    BoardHost() = default;
    BoardHost(const BoardHost&) = delete;
    BoardHost& operator=(const BoardHost&) = delete;
    virtual ~BoardHost() = default;

    [[nodiscard]] virtual const BoardTuning& GetTuning() const;
    [[nodiscard]] virtual BoardStage GetCurrentStage() const;
    // Seconds of the last frame, read once per per-frame step.
    [[nodiscard]] virtual float GetFrameTime() const;
    virtual void PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop);
    [[nodiscard]] virtual bool IsSoundPlaying(const ResourceHandle<cSoundResource>& sound) const;

    // The panel: points at a place (all zero: no flying text), mana, and a key
    // of a colour collected at a place.
    virtual void AddScore(int32_t /*points*/, const Vector3& /*position*/) {}
    virtual void AddMana(float /*amount*/) {}
    virtual void UpdateKeys(int32_t /*colour*/, const Vector2& /*position*/) {}
    // Grows by one in every panel update.
    [[nodiscard]] virtual uint32_t GetPanelUpdateCount() const { return 0; }
    // The bought level of power-up 0 to 2 of the current profile; a level
    // above 1 counts as owned.
    [[nodiscard]] virtual int32_t GetPowerUpLevel(int32_t /*index*/) const { return 0; }
    // The strength of power-up 0 to 2 at its bought level: 0 for a level
    // outside 0 to 4 or a power-up without upgrade values.
    [[nodiscard]] virtual float GetUpgradeValue(int32_t /*index*/) const { return 0.0f; }
    // The bought level of general upgrade 0 to 4 of the current profile.
    [[nodiscard]] virtual int32_t GetGeneralUpgradeLevel(int32_t /*index*/) const { return 0; }
    // The configuration's upgrade list of an upgrade item, by level; empty
    // when the configuration has no such list.
    [[nodiscard]] virtual std::vector<float> GetUpgradeList(int32_t /*index*/) const { return {}; }
    virtual void ShakeScreen() {}
    // The panel's sand anchor: the window the sand's strip is drawn with, a
    // child of the panel's "sand_back"; null without a panel.
    [[nodiscard]] virtual GUIWindow* GetSandAnchor() const { return nullptr; }
    // The sand gauge filled up.
    virtual void SandBonus() {}
    // Coins flying from a place (x -1000: counted without flying), after a delay in seconds.
    virtual void AddCoins(const Vector2& /*position*/, int32_t /*count*/, float /*delay*/,
                          bool /*withSound*/) {}

    // The panel's combo popup for a chain of that many checks.
    virtual void ShowCombo(int32_t /*chainCount*/) {}
    // A trophy by its name at a level 1 to 3.
    virtual void GrantTrophy(const std::string& /*name*/, int32_t /*level*/) {}
    virtual void DeselectTotem() {}
    // Every totem unchecked; the mana flask empties.
    virtual void UncheckTotems() {}
    virtual void CloseTotemHint() {}
    // The spell of the totem chosen on the panel, -1 for none.
    [[nodiscard]] virtual int32_t GetSelectedSpell() const { return -1; }
    [[nodiscard]] virtual int32_t GetKeysNeeded() const { return 0; }
    [[nodiscard]] virtual int32_t GetKeysCollected() const { return 0; }
    // The current profile is the hidden test profile.
    [[nodiscard]] virtual bool IsTestProfile() const { return false; }
    // Trophy 0 to 9 of the current profile.
    virtual void SetTrophyLevel(int32_t /*index*/, int32_t /*level*/) {}
    // The bought level of totem 0 to 4 of the current profile.
    [[nodiscard]] virtual int32_t GetTotemUpgradeLevel(int32_t /*index*/) const { return 0; }
    // A screen named name built from the layout; this host's never shows.
    [[nodiscard]] virtual std::unique_ptr<BoardForm> CreateForm(const std::string& /*name*/,
                                                                const std::string& /*layout*/,
                                                                BoardForm::Kind /*kind*/) {
        return std::make_unique<BoardForm>();
    }
    // The panel's mana flask is emptied at once.
    virtual void EmptyMana() {}
    // A spell was cast: the profile's levels without a spell start again
    // and its spells of the level grow by one.
    virtual void CountSpellUse() {}

    // The registered host, or the default one. Board code asks here each time.
    [[nodiscard]] static BoardHost& Get();
    // Borrowed; null gives the default back. A host that goes must unregister.
    static void Register(BoardHost* host);
    // Unregisters the host when it is the registered one.
    static void Forget(const BoardHost* host);
};
