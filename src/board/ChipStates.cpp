#include "board/ChipStates.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ExplosionManager.h"
#include "board/MovePath.h"
#include "board/ParticleManager.h"
#include "board/Sand.h"
#include "board/Selector.h"
#include "core/Random.h"

namespace {

float FrameTime() {
    return BoardHost::Get().GetFrameTime();
}

const BoardTuning& Tuning() {
    return BoardHost::Get().GetTuning();
}

// Power-ups by index.
constexpr int32_t kPointExplosion = 0;
constexpr int32_t kLinearExplosion = 1;
constexpr int32_t kColorDiscard = 2;

bool Owned(int32_t powerUp) {
    return BoardHost::Get().GetPowerUpLevel(powerUp) > 1;
}

} // namespace

// ChipSwap

ChipSwap::~ChipSwap() = default;

void ChipSwap::Start(const MovePath& along) {
    TakePath(along);
    result = this;
}

void ChipSwap::TakePath(const MovePath& along) {
    path = std::make_unique<MovePath>(along);
    elapsed = 0.0f;
}

bool ChipSwap::Advance() {
    if (!path) return true;
    // Well below a frame: what the steps' rounding leaves.
    constexpr float kSlack = 0.0001f;
    const float swapTime = Tuning().chip_swap_time;
    const float dt = FrameTime();
    elapsed += dt;
    // Without a swap time the chip arrives at once.
    const bool done = swapTime <= 0.0f || elapsed >= swapTime - kSlack;
    path->Update(done ? path->length : path->length * dt / swapTime);
    chip->PlaceAt(path->position);
    return path->arrived || done;
}

ChipState* ChipSwap::Update() {
    if (Advance()) {
        path.reset();
        Finish();
    }
    return result;
}

void ChipSwap::Reset() {
    path.reset();
}

// ChipUnswap

void ChipUnswap::Start(const MovePath& along) {
    ChipSwap::Start(along);
    outward = true;
}

ChipState* ChipUnswap::Update() {
    if (!Advance()) return result;
    if (outward && path) {
        MovePath back(false);
        back.SetReversed(*path);
        TakePath(back);
        outward = false;
        return result;
    }
    if (chip->IsHint()) chip->SetShown(false);
    path.reset();
    Finish();
    return result;
}

// ChipMove

ChipMove::~ChipMove() = default;

void ChipMove::Start(std::unique_ptr<MovePath> along, const Vector2& from, const Vector2& to, bool addEnds) {
    path = std::move(along);
    time = 0.0f;
    if (path) {
        path->recordTrail = true;
        if (addEnds) {
            path->AddEvent({from.x, from.y, 0.0f});
            path->AddEvent({to.x, to.y, 0.0f});
        }
    }
    result = this;
    Selector::Instance()->ForgetChip(chip);
}

ChipState* ChipMove::Update() {
    if (!path) {
        Finish();
        return result;
    }
    const float dt = FrameTime();
    time += dt;
    path->Update(dt * (Tuning().chip_speed + Tuning().chip_acceleration * time));
    chip->PlaceAt(path->position);
    if (!chip->IsShown() && !path->events.empty() && path->events.front().fired) chip->SetShown(true);
    if (path->arrived) {
        path.reset();
        Finish();
        if (chip->cell != nullptr) chip->PlaceAt({chip->cell->position.x, chip->cell->position.y, 0.0f});
    }
    return result;
}

void ChipMove::Reset() {
    path.reset();
}

// ChipScore

ChipScore::ChipScore(Chip* owner, ChipState* following) : ChipState(owner, following) {
    keySound.SetByName("audio\\game\\chip_score_key");
    plainSound.SetByName("audio\\game\\chip_score");
}

void ChipScore::Enter() {
    delay = 0.0f;
    result = this;
    // A run's chips wait for the lightning along the run.
    if (chip->reason == 0) delay = Tuning().lightning_time;
}

// Every scored chip, survivors too, is granted a second mana point as it
// leaves the state; the stages' mana needs are tuned to the two.
ChipState* ChipScore::Finish() {
    result = next;
    BoardHost::Get().AddMana(1.0f);
    return result;
}

ChipState* ChipScore::Update() {
    delay -= FrameTime();
    if (delay <= 0.0f) {
        Apply();
        Finish();
    }
    return result;
}

int32_t ChipScore::PowerUpFor(int32_t sum, size_t runs) {
    if (sum == 3 && Owned(kPointExplosion)) return 1;
    if (sum == 4 && runs == 1 && Owned(kColorDiscard)) return 3;
    if (sum == 4 && runs == 2 && Owned(kLinearExplosion)) return 2;
    if ((sum == 5 || sum == 6) && Owned(kLinearExplosion)) return 2;
    return 0;
}

void ChipScore::Apply() {
    const bool ofRun = chip->reason == 0;
    const bool keyChip = chip->GetItemValue(Chip::kKey) != 0;
    const bool reacted = chip->Explode();
    const int32_t bomb = PowerUpFor(chip->matchSum, chip->matchRuns.size());
    if (bomb != 0) {
        chip->marked = false;
        chip->SetItemValue(Chip::kBomb, bomb);
    }
    chip->ClearMatch();
    if (reacted || bomb != 0) chip->Refresh();
    // The first of the chip's two mana points; Finish grants the second.
    BoardHost::Get().AddMana(1.0f);
    if (!chip->marked) return;
    const Vector3 position = chip->GetPosition();
    ParticleManager::Instance()->Spawn(0, position);
    if (ofRun) PlayScoreSound(keyChip);
    ExplosionManager::Instance()->AddExplosion(position, 0, chip->GetKind());
    Sand::Instance()->AddDust(position, Tuning().mass);
    chip->marked = false;
    // What the chip carried off leaves the board's counts; its values stay
    // on the released chip until it is used again.
    chip->UncountOnBoard();
    chip->Release();
    Selector::Instance()->ForgetChip(chip);
}

void ChipScore::PlayScoreSound(bool keyChip) {
    // The sounds are crossed over on purpose: a key chip takes the plain
    // sound and a plain chip the key sound, as the game has always sounded.
    const ResourceHandle<cSoundResource>& sound = keyChip ? plainSound : keySound;
    std::optional<uint32_t>& last = ChipManager::Instance()->lastScoreSound[keyChip ? 0 : 1];
    const uint32_t count = BoardHost::Get().GetPanelUpdateCount();
    if (last == count) return;
    last = count;
    BoardHost::Get().PlaySound(sound, false);
}

// ChipReshuffle

ChipReshuffle::~ChipReshuffle() = default;

void ChipReshuffle::Enter() {
    result = this;
    time = 0.0f;
    const float side = Random::NextBool() ? 1.0f : -1.0f;
    const Vector3 at = chip->GetPosition();
    path = std::make_unique<MovePath>(false);
    path->SetCubic({at.x, at.y, 0.0f}, {at.x + 100.0f * side, at.y, 0.0f},
                   {at.x + 100.0f * side, 100.0f, 0.0f}, {at.x + 100.0f * side, -100.0f, 0.0f}, 30);
}

ChipState* ChipReshuffle::Update() {
    const float dt = FrameTime();
    path->Update(100.0f * dt * (1.0f + time));
    time += dt;
    chip->PlaceAt(path->position);
    if (path->arrived) Finish();
    return result;
}

ChipState* ChipReshuffle::Finish() {
    result = next;
    chip->Release();
    return result;
}

void ChipReshuffle::Reset() {
    path.reset();
}
