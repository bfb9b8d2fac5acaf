/*
 * Draws and animates the parts a chip is built of: its body, its key crystal and the overlays that
 * one hit breaks. Prototypes of the body and overlays load their models by name, and Clone gives
 * each chip layers that read its item values through a borrowed pointer. A changed kind shows
 * after RefreshKind, which carries it into frames or groups. When a chip is scored, Explode lowers
 * the value of the key or overlay and clears the chip's mark where the chip is to survive.
 */
#include "board/ChipLayers.h"
#include "board/BoardHost.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ExplosionManager.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"

namespace {

std::unique_ptr<ModelInstance> CopyModel(const ModelInstance& model) {
    return std::make_unique<ModelInstance>(model);
}

void SetModelLoop(ModelInstance& model, const std::string& name, bool loop) {
    if (HasState(model, name)) model.animation.SetLoop(name, loop);
}

} // namespace

void PlayModelState(ModelInstance& model, const std::string& name) {
    if (!HasState(model, name)) return;
    if (model.animation.GetSequenceName() != name) model.animation.SetSequence(name);
    if (!model.animation.IsPlaying()) model.animation.Play();
}

// ChipMain

ChipMain::ChipMain() : ChipItem(nullptr), highlight(CopyTemplateModel("chips\\chips_2\\w_highlight_2")) {
    models.push_back(CopyTemplateModel("chips\\chips\\i_chip"));
    models.push_back(CopyTemplateModel("chips\\chips\\i_key_single"));
    currentModel = models[0].get();
}

ChipMain::ChipMain(const ChipMain& prototype, const ChipItemValues* values)
    : ChipItem(values), highlight(CopyModel(*prototype.highlight)) {
    for (const auto& model : prototype.models)
        models.push_back(CopyModel(*model));
    RefreshKind();
    currentModel = models[0].get();
}

// Defaulted here, where ModelInstance is complete: the header merely declares it, and the
// unique_ptr members must delete it.
ChipMain::~ChipMain() = default;

// Both models get the state, though Update steps just the current one; after RefreshKind switches,
// the other goes on from where it stood.
void ChipMain::PlayAnimation(const std::string& name) {
    for (const auto& model : models)
        PlayModelState(*model, name);
}

void ChipMain::SetAnimationLoop(const std::string& name, bool loop) {
    for (const auto& model : models)
        SetModelLoop(*model, name, loop);
}

void ChipMain::Update() {
    currentModel->Update();
    highlight->Update();
}

void ChipMain::Render(int /*layerSlot*/) {
    currentModel->Render();
}

void ChipMain::RenderHighlight(float alpha) {
    highlight->SetColor(Color{1.0f, 1.0f, 1.0f, alpha});
    highlight->Render();
}

// Any key value but 0 picks the second model. The frame is set on the picked model and the
// highlight alone, so a change of key or kind needs a new call.
void ChipMain::RefreshKind() {
    currentModel = Item(Chip::kKey) == 0 ? models.front().get() : models.back().get();
    const float frame = Chip::FrameOfKind(Item(Chip::kKind));
    currentModel->frame = frame;
    highlight->frame = frame;
}

// Position 15 at rate 30 gives 0.5; rate 0 gives 0 instead of a division by zero.
float ChipMain::GetAnimationTime() const {
    const ModelAnimation& animation = currentModel->animation;
    return animation.GetRate() != 0.0f ? animation.GetPosition() / animation.GetRate() : 0.0f;
}

void ChipMain::SetColor(float red, float green, float blue, float alpha) {
    currentModel->SetColor(Color{red, green, blue, alpha});
}

std::unique_ptr<ChipItem> ChipMain::Clone(const ChipItemValues* values) const {
    return std::unique_ptr<ChipItem>(new ChipMain(*this, values));
}

// ChipKey

ChipKey::ChipKey() : ChipItem(nullptr) {}

ChipKey::ChipKey(const ChipItemValues* values) : ChipItem(values) {}

// The crystal stands still until the delay drops below 0, and the frame that takes it there still
// returns early. The glow's wait is not counted down in that time either.
void ChipKey::Update() {
    const float dt = BoardHost::Get().GetFrameTime();
    if (delay >= 0.0f) {
        delay -= dt;
        return;
    }
    crystal.Update();
    if (!glowing) return;
    glowDelay -= dt;
    if (sparkle.IsPlaying()) {
        sparkle.Update();
        glowing = sparkle.IsPlaying();
    } else if (glowDelay < 0.0f) {
        sparkle.Play("working");
        // Read back from the group: if nothing plays, the glow ends here and StartGlow can begin
        // another.
        glowing = sparkle.IsPlaying();
    }
}

void ChipKey::Render(int layerSlot) {
    if (delay >= 0.0f || layerSlot == 0) return;
    if (sparkle.IsPlaying()) sparkle.Render();
    crystal.Render();
}

// A key value of 2 takes two hits. The first makes it 1 and clears the mark, so the chip stays;
// the second makes it 0 and leaves the mark, so the chip goes on being scored. Each hit calls
// UpdateKeys once.
bool ChipKey::Explode(bool marked, Chip& chip) {
    if (!marked) return false;
    const int32_t key = chip.GetItemValue(Chip::kKey);
    if (key != 1 && key != 2) return false;
    const Vector3 position = chip.GetPosition();
    BoardHost::Get().UpdateKeys(chip.GetKind(), Vector2{position.x, position.y});
    if (key == 1) {
        chip.SetItemValue(Chip::kKey, 0);
        return true;
    }
    chip.marked = false;
    chip.SetItemValue(Chip::kKey, 1);
    ExplosionManager::Instance()->AddExplosion(position, 3, chip.GetKind());
    return true;
}

void ChipKey::RefreshKind() {
    const int32_t kind = Item(Chip::kKind);
    // GetKeyGroup does not check its index, so a kind outside 0 to 4, such as the stone, must stop
    // here; the crystal then keeps its former look.
    if (kind >= 0 && kind < 5) crystal.CopyFrom(ChipManager::Instance()->GetKeyGroup(kind));
}

void ChipKey::SetColor(float red, float green, float blue, float alpha) {
    crystal.SetColor(red, green, blue, alpha);
}

// A call during a glow is dropped, so the first wait stands.
void ChipKey::StartGlow(float wait) {
    if (glowing) return;
    glowing = true;
    glowDelay = wait;
}

// The prototype's own groups are empty, so both come from the manager, which must exist by now.
std::unique_ptr<ChipItem> ChipKey::Clone(const ChipItemValues* values) const {
    auto clone = std::unique_ptr<ChipKey>(new ChipKey(values));
    const ChipManager* manager = ChipManager::Instance();
    clone->sparkle.CopyFrom(manager->GetSparkleGroup());
    const int32_t kind = clone->Item(Chip::kKind);
    if (kind >= 0 && kind < 5) clone->crystal.CopyFrom(manager->GetKeyGroup(kind));
    // 0 to 0.499, drawn anew for each clone, so crystals made together do not all start in step.
    clone->delay = static_cast<float>(Random::Next() % 500) * 0.001f;
    clone->glowing = false;
    return clone;
}

// ChipOverlay

ChipOverlay::ChipOverlay(int slot, int type, const std::string& modelName, const std::string& soundName)
    : ChipItem(nullptr), model(CopyTemplateModel(modelName)), itemSlot(slot), explosionType(type) {
    sound.SetByName(soundName);
}

ChipOverlay::ChipOverlay(const ChipOverlay& prototype, const ChipItemValues* values)
    : ChipItem(values), model(CopyModel(*prototype.model)), sound(prototype.sound),
      itemSlot(prototype.itemSlot), explosionType(prototype.explosionType) {
    // The kind is the frame number itself, without the Chip::FrameOfKind that ChipMain uses.
    model->frame = static_cast<float>(Item(Chip::kKind));
}

ChipOverlay::~ChipOverlay() = default;

void ChipOverlay::Update() {
    model->Update();
}

void ChipOverlay::Render(int /*layerSlot*/) {
    model->Render();
}

bool ChipOverlay::Explode(bool /*marked*/, Chip& chip) {
    // Only the bomb spell breaks the overlay and the chip at once.
    if (chip.reason != 4) chip.marked = false;
    // Zeroing the item takes the overlay off; a chip whose mark was just cleared needs another
    // hit.
    chip.SetItemValue(itemSlot, 0);
    ExplosionManager::Instance()->AddExplosion(chip.GetPosition(), explosionType, chip.GetKind());
    BoardHost::Get().PlaySound(sound, false);
    return true;
}

void ChipOverlay::RefreshKind() {
    model->frame = static_cast<float>(Item(Chip::kKind));
}

void ChipOverlay::SetColor(float red, float green, float blue, float alpha) {
    model->SetColor(Color{red, green, blue, alpha});
}

ChipIce::ChipIce() : ChipOverlay(Chip::kIce, 1, "chips\\chips\\i_ice", "audio\\game\\chip_ice_destroy") {}

std::unique_ptr<ChipItem> ChipIce::Clone(const ChipItemValues* values) const {
    return std::unique_ptr<ChipItem>(new ChipIce(*this, values));
}

ChipTough::ChipTough()
    : ChipOverlay(Chip::kTough, 2, "chips\\chips\\i_tough", "audio\\game\\chip_tough_destroy") {}

void ChipTough::PlayAnimation(const std::string& name) {
    PlayModelState(*model, name);
}

void ChipTough::SetAnimationLoop(const std::string& name, bool loop) {
    SetModelLoop(*model, name, loop);
}

std::unique_ptr<ChipItem> ChipTough::Clone(const ChipItemValues* values) const {
    return std::unique_ptr<ChipItem>(new ChipTough(*this, values));
}
