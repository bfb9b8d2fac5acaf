/*
 * Flies items along their paths inside a window. Both ways of adding end in Append, which uses up
 * the pending delay; Update then moves the items, reports each arrival to the handler and removes
 * what is finished, and Render draws the items still held, waiting ones included. The handler runs
 * in the middle of the update pass and may add or clear items, so removal is put off until that
 * pass is over. An item with a trail outlives its arrival until the trail's last particle is gone.
 */
#include "game/GameItems.h"
#include "app/cTimerManager.h"
#include "board/ParticleManager.h"
#include "core/Matrix4.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"
#include <algorithm>
#include <limits>

GameItems::GameItems(GUIWindow* parent) : GUIWindow("items", parent) {}

GameItems::~GameItems() = default;

void GameItems::Add(int32_t kind, std::unique_ptr<MovePath> path, std::unique_ptr<ModelInstance> model,
                    float speed) {
    Append(kind, std::move(path), std::move(model), nullptr, speed);
}

void GameItems::AddWithParticles(int32_t kind, std::unique_ptr<MovePath> path,
                                 std::unique_ptr<ModelInstance> model, int32_t system, float speed) {
    std::unique_ptr<ParticleSystem> emitter = ParticleManager::Instance()->CopySystem(system);
    // The path is read without a null check here and in Append, so callers must pass one.
    if (emitter && !path->points.empty()) emitter->position = path->points.front();
    Append(kind, std::move(path), std::move(model), std::move(emitter), speed);
}

void GameItems::Append(int32_t kind, std::unique_ptr<MovePath> path, std::unique_ptr<ModelInstance> model,
                       std::unique_ptr<ParticleSystem> emitter, float speed) {
    auto item = std::make_unique<FlyingItem>();
    item->delay = m_pendingDelay;
    item->speed = speed;
    item->kind = kind;
    // Drawn at its start even in the frame it is added, before its first update.
    if (!path->points.empty()) path->position = path->points.front();
    item->path = std::move(path);
    item->model = std::move(model);
    item->emitter = std::move(emitter);
    if (item->model) item->model->Update();
    m_items.push_back(std::move(item));
    m_pendingDelay = 0.0f;
}

void GameItems::Clear() {
    // The item being updated must live until its pass ends; what is added
    // after the clear stays.
    if (m_updating)
        m_clearedCount = m_items.size();
    else
        m_items.clear();
}

bool GameItems::Update() {
    const float dt = cTimerManager::Instance()->GetFrameTime();
    // By index: an arrival handler may add items, which wait for the next pass.
    m_updating = true;
    const size_t count = m_items.size();
    // A clear by the handler ends the loop through m_clearedCount. Items are held by pointer, so
    // the one being updated stays in place even if an addition makes the vector move its contents.
    for (size_t i = 0; i < count && m_clearedCount == 0; ++i)
        UpdateItem(*m_items[i], dt);
    m_updating = false;
    // If five items are there at the clear and the handler then adds two, the first five go and
    // the two stay.
    m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_clearedCount));
    m_clearedCount = 0;
    std::erase_if(m_items, [](const std::unique_ptr<FlyingItem>& item) { return item->done; });
    return GUIWindow::Update();
}

void GameItems::UpdateItem(FlyingItem& item, float dt) {
    // The pass that uses up the delay moves the item by its full dt. With 0.05 s to wait and
    // frames of 0.02 s, it starts in the third pass.
    item.delay -= dt;
    if (item.delay > 0.0f) {
        item.path->Update(0.0f);
        return;
    }
    if (item.model) item.model->Update();
    if (item.emitter) item.emitter->Update();
    // Without a speed (a factor missing from the configuration) the item
    // lands at once instead of never.
    item.path->Update(item.speed > 0.0f ? item.speed * dt : std::numeric_limits<float>::max());
    if (!item.arrived && item.path->arrived) {
        // Set before the handler is called, so the arrival is reported once although the path
        // stays arrived in later passes.
        item.arrived = true;
        if (m_onArrived) m_onArrived->Invoke(item);
    }
    MoveTrail(item);
    // Comes after MoveTrail, which may just have dropped the emitter, so the item can finish in
    // the same pass.
    if (item.path->arrived && !item.emitter) item.done = true;
}

void GameItems::MoveTrail(FlyingItem& item) {
    if (!item.emitter) return;
    item.emitter->position = item.path->position;
    if (item.path->arrived) item.emitter->emitting = false;
    // A trail that stops by itself in flight is dropped too, and the item flies on without it.
    if (!item.emitter->emitting && item.emitter->liveCount == 0) item.emitter.reset();
}

bool GameItems::Render() {
    if (!GUIWindow::Render()) return false;
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    for (const auto& item : m_items) {
        if (item->model) {
            const Matrix4 place = Matrix4::TranslationFromVector(item->path->position);
            system.SetWorldTransform(&place);
            item->model->Render();
        }
        if (item->emitter) {
            // The emitter's position already follows the path, so a translation as for the model
            // would move the trail twice.
            system.SetWorldTransform(&Matrix4::Identity);
            item->emitter->Render();
        }
    }
    return true;
}
