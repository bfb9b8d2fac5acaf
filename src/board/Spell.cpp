/*
 * Carries a spell from being chosen to being done: Prepare resets it, Start shows the form, and
 * Update then runs until it sets done. Update compares GetPhase with lastPhase and runs OnAppear,
 * OnWorking or Cast once per change. The phase comes from the form, or from m_ownPhase without a
 * layout, so derived spells need not know which one drives them.
 */
#include "board/Spell.h"
#include "board/BoardHost.h"
#include "board/ChipManager.h"
#include "core/cLog.h"
#include "gui/GUIWindow.h"

Spell::Spell(std::string spellName, const std::string& soundName, int32_t spellIndex, Selector& owner)
    : selector(owner), name(std::move(spellName)), index(spellIndex) {
    const std::string layout = "spells\\gods\\" + name;
    form = BoardHost::Get().CreateForm(name, layout, BoardForm::Kind::kSpell);
    if (!form->HasLayout())
        LOG_WARNING("Spell %s: no layout \"%s\": the spell plays without its form", name.c_str(), layout.c_str());
    if (GUIWindow* target = form->FindChild("target"); target != nullptr) target->SetVisible(false);
    totemSound.SetByName(soundName);
}

Spell::~Spell() {
    totemSound.Release();
    castSound.Release();
}

int32_t Spell::GetLevel() const {
    return BoardHost::Get().GetTotemUpgradeLevel(index);
}

int32_t Spell::GetPhase() const {
    return form->HasLayout() ? form->GetPhase() : m_ownPhase;
}

bool Spell::IsFormVisible() const {
    if (form->HasLayout()) return form->IsVisible();
    return m_ownPhase >= BoardForm::kAppear && m_ownPhase <= BoardForm::kDisappear;
}

bool Spell::SelectTarget() {
    return GetPhase() == BoardForm::kWorking;
}

void Spell::Prepare() {
    active = false;
    tip = kNoTip;
}

void Spell::Cancel() {
    m_ownPhase = BoardForm::kHidden;
    if (form->GetPhase() == BoardForm::kHidden)
        form->SetVisible(false);
    else
        form->Hide();
}

bool Spell::OnClick(Cell* /*cell*/) {
    return true;
}

void Spell::Start() {
    done = false;
    // The god's working animation runs once, so the form ends by itself.
    form->SetAnimationLoop("working", false);
    form->Show();
    form->Update();
    m_ownPhase = BoardForm::kAppear;
    form->SetLevel(GetLevel());
    // A spell cancelled while appearing leaves lastPhase at kAppear; without this reset its next
    // run would skip EmptyMana and OnAppear.
    lastPhase = BoardForm::kHidden;
    active = true;
    BoardHost& host = BoardHost::Get();
    host.CountSpellUse();
    host.PlaySound(totemSound, false);
}

void Spell::Update() {
    BoardHost& host = BoardHost::Get();
    const int32_t phase = GetPhase();
    if (phase != lastPhase) {
        lastPhase = phase;
        switch (phase) {
        case BoardForm::kAppear:
            host.EmptyMana();
            OnAppear();
            break;
        case BoardForm::kWorking:
            OnWorking();
            break;
        case BoardForm::kDisappear:
            if (castSound) host.PlaySound(castSound, false);
            Cast();
            break;
        default:
            break;
        }
    }
    // Steps after the dispatch, so each phase is acted on before it passes: the first update
    // handles appear, the second working, the third casts, turns hidden and sets done below.
    if (!form->HasLayout() && m_ownPhase != BoardForm::kHidden)
        m_ownPhase = m_ownPhase == BoardForm::kDisappear ? BoardForm::kHidden : m_ownPhase + 1;
    if (!IsFormVisible()) {
        done = true;
        active = false;
    }
}

void SpellReshuffle::Prepare() {
    // The base call clears active, so it must come before Start, which sets it.
    Spell::Prepare();
    Start();
}

void SpellReshuffle::Cast() {
    // Level 3 reshuffles with 2. Below level 2 nothing happens, though the mana was already
    // emptied on appearing.
    const int32_t level = GetLevel();
    if (level >= 2 && level <= 4) ChipManager::Instance()->Reshuffle(level - 1);
}
