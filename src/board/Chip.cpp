/*
 * Runs one piece through its item values, the layers that picture them and one current state.
 * SetItemValue stores a value and adjusts the counters; RefreshLayers must follow before the
 * picture agrees. The start methods choose the current state, and Update replaces it with whatever
 * that state returns. Release puts states and layers back to rest, and Init prepares the chip for
 * its next use. The chip manager supplies bounds, layer prototypes and counters, so it has to
 * exist before the first chip.
 */
#include "board/Chip.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/ChipManager.h"
#include "board/ChipStates.h"
#include "board/MovePath.h"
#include "board/Selector.h"
#include "render/RenderManager.h"
#include "render/device/RenderSystem.h"
#include <algorithm>

namespace {

// The counter an item slot keeps in step, or null.
ChipCounter* CounterOf(int slot) {
    ChipManager* manager = ChipManager::Instance();
    switch (slot) {
    case Chip::kKey:
        return &manager->keyCounter;
    case Chip::kTough:
        return &manager->toughCounter;
    case Chip::kIce:
        return &manager->iceCounter;
    // Bombs end up here and are not counted; kinds are dealt with before this is called.
    default:
        return nullptr;
    }
}

void Lower(int32_t& count) {
    // Stops at zero, so an extra decrement cannot make a count negative.
    count = std::max(count - 1, 0);
}

void Raise(ChipCounter& counter) {
    // Lower takes back onBoard only, so created keeps a running total.
    ++counter.onBoard;
    ++counter.created;
}

} // namespace

Chip::Chip(bool hintChip)
    : hint(hintChip), free(!hintChip), none(std::make_unique<ChipNone>()),
      swap(std::make_unique<ChipSwap>(this, none.get())),
      unswap(std::make_unique<ChipUnswap>(this, none.get())),
      move(std::make_unique<ChipMove>(this, none.get())),
      score(std::make_unique<ChipScore>(this, none.get())),
      reshuffle(std::make_unique<ChipReshuffle>(this, none.get())), current(none.get()) {
    // A new board chip is free, so Update skips it until Init. With all items still 0, this first
    // refresh creates just the main layer.
    bounds.Copy(ChipManager::Instance()->GetChipBounds());
    RefreshLayers();
}

Chip::~Chip() = default;

void Chip::SetLoop(const std::string& name, bool loop) {
    for (size_t slot = 1; slot < layers.size(); ++slot)
        if (layers[slot]) layers[slot]->SetAnimationLoop(name, loop);
}

void Chip::PlayAnimation(const std::string& name) {
    for (size_t slot = 1; slot < layers.size(); ++slot)
        if (layers[slot]) layers[slot]->PlayAnimation(name);
}

void Chip::Init(const Vector2& position, int32_t kind) {
    cell = nullptr;
    matchSum = 0;
    reason = 0;
    marked = false;
    free = false;
    released = false;
    // Cleared without touching the counters, so the old values must have left them already: the
    // key through Release, stone, ice and tough through UncountOnBoard.
    items = {};
    SetItemValue(kKind, kind);
    // Written directly because the Refresh below also moves the bounds to it.
    transform = Matrix4::Translation(position.x, position.y, 0.0f);
    Refresh();
    shown = false;
    RefreshLayers();
}

void Chip::SetItemValue(int slot, int32_t value) {
    int32_t& stored = items[static_cast<size_t>(slot)];
    // Setting the same value again must not count the item twice.
    if (stored == value) return;
    const int32_t before = stored;
    stored = value;
    // The ghosts of the move hint copy board chips: they are not on the board.
    if (hint) return;
    if (slot == kKind) {
        ChipCounter& stones = ChipManager::Instance()->stoneCounter;
        if (before == kStoneKind) Lower(stones.onBoard);
        if (value == kStoneKind) Raise(stones);
        return;
    }
    ChipCounter* counter = CounterOf(slot);
    if (counter == nullptr) return;
    if (before != 0) Lower(counter->onBoard);
    // Equal values have already returned, so a slot that was 0 now holds something: one more item
    // on the board.
    if (before == 0) Raise(*counter);
}

void Chip::SetItemValues(const ChipItemValues& values) {
    items = values;
    Refresh();
}

void Chip::RefreshLayers() {
    ChipManager* manager = ChipManager::Instance();
    for (size_t slot = 1; slot < layers.size(); ++slot) {
        const auto item = static_cast<size_t>(kLayerItem[slot]);
        std::unique_ptr<ChipItem>& layer = layers[slot];
        // The main layer is exempt, since kind 0 must not hide the chip.
        if (slot != 1 && items[item] == 0) {
            if (layer) layer->SetVisible(false);
            continue;
        }
        if (!layer) {
            // Layers are made on first need and then kept, hidden while their item is 0. The clone
            // gets the address of this chip's items, so it can follow later changes.
            layer = manager->GetPrototype(static_cast<int>(slot)).Clone(&items);
            if (item == kKey) keyLayer = layer.get();
        }
        // This has to come before colour and visibility: a bomb layer passes both on according to
        // the kind picked here.
        layer->RefreshKind();
        if (hint) layer->SetColor(1.0f, 1.0f, 1.0f, 0.5f);
        layer->SetVisible(true);
    }
    if (hint && keyLayer != nullptr) keyLayer->SetColor(1.0f, 1.0f, 1.0f, 0.5f);
    bounds.SetMatrix(transform);
}

void Chip::Refresh() {
    RefreshLayers();
    Selector::Instance()->BoardChanged();
}

void Chip::SetShown(bool show) {
    shown = show;
    RefreshLayers();
}

void Chip::SetTransform(const Matrix4& matrix) {
    transform = matrix;
    bounds.SetMatrix(transform);
}

void Chip::PlaceAt(const Vector3& position) {
    SetTransform(Matrix4::Translation(position.x, position.y, position.z));
}

void Chip::Update(bool run) {
    if (!run || free) return;
    for (size_t slot = 1; slot < layers.size(); ++slot)
        if (layers[slot] && layers[slot]->IsVisible()) layers[slot]->Update();
    // The state names its own successor, so a state ends by returning another one.
    current = current->Update();
}

void Chip::Render() {
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&transform);
    for (const int slot : kDrawOrder) {
        ChipItem* layer = GetLayer(slot);
        if (layer != nullptr && layer->IsVisible()) layer->Render(slot);
    }
}

bool Chip::Explode() {
    bool reacted = false;
    for (int slot = kLayerSlots - 1; slot >= 1; --slot) {
        ChipItem* layer = layers[static_cast<size_t>(slot)].get();
        // The loop does not stop at the first reaction, so several layers of one chip can react to
        // the same explosion.
        if (layer != nullptr && layer->IsVisible() && layer->Explode(marked, *this)) reacted = true;
    }
    return reacted;
}

void Chip::StartSwap(const MovePath* path) {
    current = swap.get();
    if (path != nullptr) swap->Start(*path);
}

void Chip::StartUnswap(const MovePath* path) {
    const int32_t type = GetStateType();
    // A chip already scoring or moving keeps doing so; an unswap must not interrupt it.
    if (type == ChipState::kScore || type == ChipState::kMove) return;
    current = unswap.get();
    if (path != nullptr) unswap->Start(*path);
}

void Chip::StartMove(std::unique_ptr<MovePath> path, const Vector2& from, const Vector2& to, bool addEnds) {
    if (current == reshuffle.get()) return;
    current = move.get();
    move->Start(std::move(path), from, to, addEnds);
}

void Chip::StartScore() {
    current = score.get();
    current->Enter();
    // The first match wins: a chip with ice and a key gives 1000, one with only a key 100, and one
    // whose only item is a tough value of 2 gives 10.
    int32_t points = 10;
    if (items[kIce] != 0 || items[kKind] == kStoneKind || items[kTough] == 1)
        points = 1000;
    else if (items[kKey] != 0)
        points = 100;
    BoardHost::Get().AddScore(points, GetPosition());
}

void Chip::StartReshuffle() {
    if (free) return;
    // Written straight into the items, so the key counter keeps its value, and Release then finds
    // no key to subtract.
    items[kKey] = 0;
    current = reshuffle.get();
    current->Enter();
}

void Chip::Release() {
    // Read before free is set, to tell a chip leaving play from one already in the pool.
    const bool wasInPlay = !free;
    free = true;
    if (cell != nullptr) {
        cell->SetChip(nullptr);
        // SetChip with null does not reach this chip's pointer, so it is cleared here, after its
        // last use.
        cell = nullptr;
    }
    for (ChipState* state : States())
        state->Reset();
    for (size_t slot = 1; slot < layers.size(); ++slot)
        if (layers[slot]) layers[slot]->Reset();
    if (items[kKey] != 0) Lower(ChipManager::Instance()->keyCounter.onBoard);
    items[kKey] = 0;
    current = none.get();
    shown = false;
    RefreshLayers();
    // A second Release before TakeRelease finds wasInPlay false but keeps the pending flag, so the
    // chip is reported once, neither lost nor doubled.
    released = released || wasInPlay;
}

bool Chip::StartKeyGlow(float delay) {
    ChipItem* key = layers[2].get();
    if (key == nullptr || !key->IsVisible()) return false;
    key->StartGlow(delay);
    return true;
}

void Chip::SetHighlight(float alpha) {
    if (layers[1] && layers[1]->IsVisible()) layers[1]->RenderHighlight(alpha);
}

float Chip::GetAnimationTime() const {
    return layers[1] ? layers[1]->GetAnimationTime() : 0.0f;
}

void Chip::AddMatch(Link* link, int32_t count, const std::vector<Chip*>& /*chips*/) {
    // The sum grows on every call, the link list only for a new link: two calls with count 3 for
    // one link give a sum of 6 and one entry.
    matchSum += count;
    if (std::find(matchRuns.begin(), matchRuns.end(), link) == matchRuns.end()) matchRuns.push_back(link);
}

void Chip::ClearMatch() {
    matchSum = 0;
    matchRuns.clear();
}

bool Chip::PassedSecondMarker() const {
    const MovePath* path = move->GetPath();
    // Without a path there is nothing to wait for, so the answer is true; a path with fewer than
    // two events gives false.
    if (path == nullptr) return true;
    return path->events.size() > 1 && path->events[1].fired;
}

void Chip::UncountOnBoard() {
    // The items keep their values, so call this once per destroyed chip: a second call would
    // subtract again. Keys are left to Release.
    ChipManager* manager = ChipManager::Instance();
    if (items[kKind] == kStoneKind) Lower(manager->stoneCounter.onBoard);
    if (items[kIce] != 0) Lower(manager->iceCounter.onBoard);
    if (items[kTough] != 0) Lower(manager->toughCounter.onBoard);
}

std::array<ChipState*, 6> Chip::States() const {
    return {none.get(), swap.get(), unswap.get(), move.get(), score.get(), reshuffle.get()};
}

int32_t Chip::GetStateType() const {
    return current->GetType();
}

ChipItem* Chip::GetLayer(int layerSlot) const {
    return layerSlot == 0 ? keyLayer : layers[static_cast<size_t>(layerSlot)].get();
}
