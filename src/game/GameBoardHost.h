#pragma once
#include "board/BoardHost.h"
#include "core/Singletone.h"
#include <optional>

// The game's side of the board's seam. The tuning factors are taken from the
// game configuration once, when the board first asks: the host is registered
// before the start-up description chooses the language the configuration
// reads its texts in. Registered by the program at start; it unregisters
// itself when it goes. The panel's reports and counts go to the game panel;
// the bought levels are the current profile's, and read 0 while there is none.
class GameBoardHost : public Singletone<GameBoardHost>, public BoardHost {
public:
    GameBoardHost() = default;
    ~GameBoardHost() override;

    [[nodiscard]] const BoardTuning& GetTuning() const override;
    [[nodiscard]] std::vector<float> GetUpgradeList(int32_t index) const override;
    // A GameForm under "user", opened with the layout; a SpellForm for a spell.
    [[nodiscard]] std::unique_ptr<BoardForm> CreateForm(const std::string& name, const std::string& layout,
                                                        BoardForm::Kind kind) override;
    void EmptyMana() override;
    // Nothing without a current profile.
    void CountSpellUse() override;

    void AddScore(int32_t points, const Vector3& position) override;
    void AddMana(float amount) override;
    void UpdateKeys(int32_t colour, const Vector2& position) override;
    [[nodiscard]] uint32_t GetPanelUpdateCount() const override;
    [[nodiscard]] int32_t GetPowerUpLevel(int32_t index) const override;
    [[nodiscard]] float GetUpgradeValue(int32_t index) const override;
    [[nodiscard]] int32_t GetGeneralUpgradeLevel(int32_t index) const override;
    void ShakeScreen() override;
    [[nodiscard]] GUIWindow* GetSandAnchor() const override;
    void SandBonus() override;
    void AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) override;
    void ShowCombo(int32_t chainCount) override;
    void GrantTrophy(const std::string& name, int32_t level) override;
    void DeselectTotem() override;
    void UncheckTotems() override;
    void CloseTotemHint() override;
    [[nodiscard]] int32_t GetSelectedSpell() const override;
    [[nodiscard]] int32_t GetKeysNeeded() const override;
    [[nodiscard]] int32_t GetKeysCollected() const override;
    [[nodiscard]] bool IsTestProfile() const override;
    // Nothing without a current profile, or for an index past its trophies.
    void SetTrophyLevel(int32_t index, int32_t level) override;
    [[nodiscard]] int32_t GetTotemUpgradeLevel(int32_t index) const override;

private:
    mutable std::optional<BoardTuning> m_tuning;
};
