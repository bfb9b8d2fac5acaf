/*
 * Answers the board's requests from three places: the game configuration, the game panel and the
 * current profile. Tuning is copied once and kept, while the profile is looked up again on each
 * call, so a change of profile shows at the next request. Reports such as score, mana and coins go
 * straight on to the panel. GameBoardForm lets the board hold a screen that the window tree may
 * delete before the board lets go of it.
 */
#include "game/GameBoardHost.h"
#include "framework/GameForm.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/SpellForm.h"
#include "game/profile/Profile.h"
#include "gui/GUIFormResource.h"
#include "resources/ResourceHandle.h"

namespace {

// The board's handle on a screen of the window tree, which owns the form:
// the form goes with the handle unless the tree went first.
class GameBoardForm : public BoardForm {
public:
    // The kind picks the class of the form. For a spell both pointers mean the same object, so
    // SetLevel can reach the spell's own method without a cast.
    GameBoardForm(const std::string& name, const std::string& layout, Kind kind) {
        if (kind == Kind::kSpell) {
            m_spellForm = new SpellForm(name, nullptr);
            m_form = m_spellForm;
        } else {
            m_form = new GameForm(name, nullptr);
        }
        // Taken right after the form is made, since every later call relies on it to learn whether
        // the form still exists.
        m_alive = m_form->GetWeakReference();
        ResourceHandle<GUIFormResource> resource(layout);
        // The handle is local and ends with the constructor, so whether it found the layout is
        // noted here for HasLayout. The form is opened either way.
        m_hasLayout = static_cast<bool>(resource);
        m_form->Open(resource);
    }
    ~GameBoardForm() override {
        // Deleting the form a second time would be undefined behaviour, so the tree's own deletion
        // is checked for first.
        if (Alive()) delete m_form;
    }
    [[nodiscard]] bool HasLayout() const override { return m_hasLayout; }
    void Show() override {
        if (Alive()) m_form->Show();
    }
    void Hide() override {
        if (Alive()) m_form->Hide();
    }
    [[nodiscard]] bool IsVisible() const override { return Alive() && m_form->IsVisible(); }
    void SetVisible(bool visible) override {
        if (Alive()) m_form->SetVisible(visible);
    }
    // A form that is gone reads as hidden, so code that waits for it to close does not wait on a
    // dead window.
    [[nodiscard]] int32_t GetPhase() const override { return Alive() ? m_form->GetTransition() : kHidden; }
    void SetTransition(int32_t phase) override {
        if (Alive()) m_form->SetTransition(phase);
    }
    void Update() override {
        if (Alive()) m_form->Update();
    }
    void SetLevel(int32_t level) override {
        // Does nothing for a plain form, which has no level to show.
        if (Alive() && m_spellForm != nullptr) m_spellForm->SetLevel(level);
    }
    void SetAnimation(const std::string& name) override {
        if (Alive()) m_form->SetAnimation(name);
    }
    void StopAnimations() override {
        if (Alive()) m_form->StopAnimations();
    }
    void SetAnimationLoop(const std::string& name, bool loop) override {
        if (Alive()) m_form->SetAnimationLoop(name, loop);
    }
    [[nodiscard]] GUIWindow* FindChild(const std::string& name) const override {
        return Alive() ? m_form->FindChild(name) : nullptr;
    }
    // The list is empty, not an error, when the form is gone.
    [[nodiscard]] std::vector<GUIWindow*> FindChildrenByObject(const std::string& object) const override {
        std::vector<GUIWindow*> found;
        if (Alive()) m_form->FindChildrenByObject(found, object);
        return found;
    }

private:
    // Only a test: it does not keep the form alive, so the form must not be deleted between this
    // check and the call that follows it.
    [[nodiscard]] bool Alive() const { return !m_alive.expired(); }

    GameForm* m_form;                  // owned by the window tree
    SpellForm* m_spellForm = nullptr;  // m_form, when the form is a spell's
    std::weak_ptr<GUIWindow*> m_alive;
    bool m_hasLayout = false;
};

// A copy field by field, so later changes to the configuration do not reach it. A new tuning
// factor has to be added here too, or it keeps the default of BoardTuning.
BoardTuning TuningOf(const GameLogicConfig& config) {
    BoardTuning tuning;
    tuning.chip_speed = config.chip_speed;
    tuning.chip_acceleration = config.chip_acceleration;
    tuning.chip_swap_time = config.chip_swap_time;
    tuning.hint_time = config.hint_time;
    tuning.chain_reaction_time = config.chain_reaction_time;
    tuning.level_position = config.level_position;
    tuning.lightning_height = config.lightning_height;
    tuning.lightning_time = config.lightning_time;
    tuning.column_count = config.column_count;
    tuning.max_diff = config.max_diff;
    tuning.leak_speed = config.leak_speed;
    tuning.mass_speed = config.mass_speed;
    tuning.col_speed = config.col_speed;
    tuning.mass = config.mass;
    tuning.dust_speed = config.dust_speed;
    tuning.dust_acceleration = config.dust_acceleration;
    return tuning;
}

// The bought level of entry index of a profile's upgrade table; 0 without a
// profile or such an entry.
int32_t BoughtLevel(const std::vector<UpgradePair> Profile::*table, int32_t index) {
    const Profile* profile = Profile::GetCurrent();
    // The sign is tested before the cast, because -1 as a size_t would become a huge number. With
    // four entries, index 3 reads the last one, while -1 and 4 both give 0.
    if (profile == nullptr || index < 0) return 0;
    const std::vector<UpgradePair>& levels = profile->*table;
    const auto entry = static_cast<size_t>(index);
    return entry < levels.size() ? levels[entry].bought : 0;
}

} // namespace

GameBoardHost::~GameBoardHost() {
    BoardHost::Forget(this);
}

const BoardTuning& GameBoardHost::GetTuning() const {
    // Filled on the first request, which is why the member is mutable in a const method. The check
    // for stalled moves runs just that once, and since the value is not reset, the returned
    // reference holds as long as the host lives.
    if (!m_tuning) {
        m_tuning = TuningOf(*GameLogicConfig::Instance());
        WarnAboutStalledMoves(*m_tuning);
    }
    return *m_tuning;
}

std::vector<float> GameBoardHost::GetUpgradeList(int32_t index) const {
    const auto& upgrades = GameLogicConfig::Instance()->upgrades;
    // An index outside the table gives an empty list, so callers must check the size before
    // reading an entry. The result is a copy.
    if (index < 0 || static_cast<size_t>(index) >= upgrades.size()) return {};
    return upgrades[static_cast<size_t>(index)];
}

void GameBoardHost::AddScore(int32_t points, const Vector3& position) {
    GamePanel::Instance()->AddScore(points, position);
}

void GameBoardHost::AddMana(float amount) {
    GamePanel::Instance()->AddMana(amount);
}

void GameBoardHost::UpdateKeys(int32_t colour, const Vector2& position) {
    GamePanel::Instance()->UpdateKeys(colour, position);
}

uint32_t GameBoardHost::GetPanelUpdateCount() const {
    return GamePanel::Instance()->update_count;
}

int32_t GameBoardHost::GetPowerUpLevel(int32_t index) const {
    return BoughtLevel(&Profile::powerup_upgrades, index);
}

float GameBoardHost::GetUpgradeValue(int32_t index) const {
    const Profile* profile = Profile::GetCurrent();
    // Unlike the bought levels, the index is handed to the profile without a range check here.
    return profile != nullptr ? profile->GetUpgradeValue(index) : 0.0f;
}

int32_t GameBoardHost::GetGeneralUpgradeLevel(int32_t index) const {
    return BoughtLevel(&Profile::general_upgrades, index);
}

void GameBoardHost::ShakeScreen() {
    GamePanel::Instance()->ShakeScreen();
}

GUIWindow* GameBoardHost::GetSandAnchor() const {
    return GamePanel::Instance()->GetSandAnchor();
}

void GameBoardHost::SandBonus() {
    GamePanel::Instance()->SandBonus();
}

void GameBoardHost::AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) {
    GamePanel::Instance()->AddCoins(position, count, delay, withSound);
}

void GameBoardHost::ShowCombo(int32_t chainCount) {
    GamePanel::Instance()->ShowCombo(chainCount);
}

void GameBoardHost::GrantTrophy(const std::string& name, int32_t level) {
    GamePanel::Instance()->GrantTrophy(name, level);
}

void GameBoardHost::DeselectTotem() {
    GamePanel::Instance()->DeselectTotem();
}

void GameBoardHost::UncheckTotems() {
    GamePanel::Instance()->UncheckTotems();
}

void GameBoardHost::CloseTotemHint() {
    GamePanel::Instance()->CloseTotemHint();
}

int32_t GameBoardHost::GetSelectedSpell() const {
    return GamePanel::Instance()->selected_spell;
}

int32_t GameBoardHost::GetKeysNeeded() const {
    return GamePanel::Instance()->keys_needed;
}

int32_t GameBoardHost::GetKeysCollected() const {
    return GamePanel::Instance()->keys_collected;
}

bool GameBoardHost::IsTestProfile() const {
    const Profile* profile = Profile::GetCurrent();
    // Without a current profile the answer is false.
    return profile != nullptr && profile->is_test_profile;
}

void GameBoardHost::SetTrophyLevel(int32_t index, int32_t level) {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || index < 0 || static_cast<size_t>(index) >= profile->trophy_levels.size()) return;
    // Stored as given, even when it is lower than the level held before.
    profile->trophy_levels[static_cast<size_t>(index)] = level;
}

int32_t GameBoardHost::GetTotemUpgradeLevel(int32_t index) const {
    return BoughtLevel(&Profile::totem_upgrades, index);
}

std::unique_ptr<BoardForm> GameBoardHost::CreateForm(const std::string& name, const std::string& layout,
                                                     BoardForm::Kind kind) {
    // The caller owns the handle, and dropping it deletes the form if the tree still has it.
    return std::make_unique<GameBoardForm>(name, layout, kind);
}

void GameBoardHost::EmptyMana() {
    // Sets the panel's field directly instead of going through AddMana.
    GamePanel::Instance()->mana = 0.0f;
}

void GameBoardHost::CountSpellUse() {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    // One use ends the run counted in no_spell_levels, while the total in spells_used keeps
    // growing.
    profile->no_spell_levels = 0;
    ++profile->spells_used;
}
