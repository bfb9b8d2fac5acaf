/*
 * Simulates a gauge of sand as a row of column heights from 0 to 1, and draws it as a triangle
 * strip. AddDust starts a visible grain and queues a deposit timed to its fall; Update lands the
 * due deposits, lets sand leak and slide, and limits the slope. When the mean height reaches the
 * top, the gauge pays out its bonus and drains, ignoring what lands, until it is empty and fills
 * again. The heights in columns drive the logic, while the strip shows the values in shown, which
 * follow at a limited speed.
 */
#include "board/Sand.h"
#include "board/BoardHost.h"
#include "board/ChipModelGroup.h"
#include "board/ParticleManager.h"
#include "core/Matrix4.h"
#include "core/cLog.h"
#include "gui/GUIWindow.h"
#include "render/RenderManager.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"
#include "render/shader/ShaderRef.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The strip's mesh flags: a triangle strip in system memory.
constexpr uint32_t kStripFlags = 0x100011;
constexpr float kNearZero = 0.00001f;
// A pair counts as too steep only beyond the limit by more than this, so
// rounding cannot keep the slope limit passing for ever.
constexpr float kSlopeTolerance = 1e-6f;
// Slightly below 1, because a mean of rounded column heights may fall just short of it.
constexpr float kFullLevel = 0.999999f;
constexpr size_t kReservedDeposits = 128;

Vector3 Point(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}

// An empty bounding box gives 0, which SetFull takes as a sign to lay no coins.
float TemplateWidth(const char* name) {
    const std::unique_ptr<ModelInstance> copy = MeasuredTemplateModel(name);
    return copy->bounds.IsEmpty() ? 0.0f : copy->bounds.GetSize().x;
}

} // namespace

// Solves dy = speed * t + acceleration * t * t / 2 for its positive root. With dy = 40, speed 10
// and acceleration 10 that is (sqrt(100 + 800) - 10) / 10 = 2. Near-zero acceleration would divide
// by almost nothing, so the fall is then taken as uniform; with no speed either, or a start below
// the target, the time is 0.
float DustFallTime(float dy, float speed, float acceleration) {
    if (dy < 0.0f) return 0.0f;
    if (std::fabs(acceleration) > kNearZero)
        return (std::sqrt(speed * speed + 2.0f * acceleration * dy) - speed) / acceleration;
    if (std::fabs(speed) > kNearZero) return dy / speed;
    return 0.0f;
}

// At least two columns are required because positions are scaled by column_count - 1, which is a
// divisor in WriteStrip.
BoardTuning CheckedSandFactors(const BoardTuning& tuning) {
    const BoardTuning defaults;
    BoardTuning checked = tuning;
    if (checked.column_count < 2) {
        LOG_WARNING("Sand factor column_count %d is below 2: %d used", static_cast<int>(checked.column_count),
                    static_cast<int>(defaults.column_count));
        checked.column_count = defaults.column_count;
    }
    const auto check = [](float& value, bool refused, const char* name, float fallback) {
        if (!refused) return;
        LOG_WARNING("Sand factor %s %g refused: %g used", name, static_cast<double>(value),
                    static_cast<double>(fallback));
        value = fallback;
    };
    // The conditions are written as a negated comparison so that NaN, which fails every
    // comparison, is refused along with the values out of range.
    check(checked.max_diff, !(checked.max_diff > 0.0f), "max_diff", defaults.max_diff);
    check(checked.dust_speed, !(checked.dust_speed >= 0.0f), "dust_speed", defaults.dust_speed);
    check(checked.dust_acceleration, !(checked.dust_acceleration >= 0.0f), "dust_acceleration",
          defaults.dust_acceleration);
    return checked;
}

DustParticle::DustParticle(const Vector2& from, const Vector2& to)
    : path(std::make_unique<MovePath>(false)),
      emitter(ParticleManager::Instance()->CopySystem(Sand::kDustSystem)) {
    // The path's mover is placed at the start by hand, because building a path leaves its position
    // alone and the first Update measures the heading from there.
    path->SetLine(Point(from), Point(to));
    path->position = Point(from);
    if (emitter) emitter->position = Point(from);
}

DustParticle::~DustParticle() = default;

// Advances by the speed at the start of the frame, so with acceleration the grain trails slightly
// behind the time computed by DustFallTime. On arrival the emitter only stops emitting; the grain
// is done when its last particle has died. Without an emitter, arrival alone ends it.
void DustParticle::Update(float speed, float acceleration, float dt) {
    if (done) return;
    if (emitter) emitter->Update();
    path->Update((speed + acceleration * elapsed) * dt);
    elapsed += dt;
    if (!emitter) {
        done = path->arrived;
        return;
    }
    emitter->position = path->position;
    if (path->arrived) emitter->emitting = false;
    if (!emitter->emitting && emitter->liveCount == 0) done = true;
}

Sand::Sand() {
    window = BoardHost::Get().GetSandAnchor();
    GUIWindow* back = window != nullptr ? window->GetParent() : nullptr;
    const ModelInstance* backModel = back != nullptr ? back->GetVisual().GetModel() : nullptr;
    if (backModel != nullptr) {
        const Vector3 position = backModel->bounds.GetWorldPosition();
        anchor = {position.x, position.y};
        size = {backModel->bounds.GetSize().x, backModel->bounds.GetSize().y};
    } else {
        LOG_WARNING("Sand: the panel has no sand anchor with a model above it: no sand is added");
    }
    if (window != nullptr) m_windowAlive = window->GetWeakReference();
    coin_width = TemplateWidth("chips\\chips\\i_coin");
    deposits.reserve(kReservedDeposits);
    // The factors and the shader name have to be set before Reset, which sizes the columns by
    // column_count and builds the model with the shader.
    const BoardTuning factors = CheckedSandFactors(BoardHost::Get().GetTuning());
    column_count = factors.column_count;
    max_diff = factors.max_diff;
    leak_speed = factors.leak_speed;
    mass_speed = factors.mass_speed;
    col_speed = factors.col_speed;
    m_dustSpeed = factors.dust_speed;
    m_dustAcceleration = factors.dust_acceleration;
    m_shader.SetByName("sand\\sand");
    Reset();
    bonus_sound.SetByName("audio\\game\\bonus_sand");
}

Sand::~Sand() {
    DropModel();
}

// The raw pointer is handed out only while the weak reference shows that the window still exists,
// so callers have to test for null.
GUIWindow* Sand::Window() const {
    return m_windowAlive.expired() ? nullptr : window;
}

void Sand::Reset() {
    dust.clear();
    state = kFilling;
    result = kNothing;
    columns.assign(static_cast<size_t>(column_count), 0.0f);
    shown.assign(static_cast<size_t>(column_count), 0.0f);
    level = 0.0f;
    deposits.clear();
    BuildModel();
}

// The window is told to detach before the model is destroyed, since after the reset there is no
// address left to detach by.
void Sand::DropModel() {
    if (!model) return;
    if (GUIWindow* anchorWindow = Window(); anchorWindow != nullptr)
        anchorWindow->GetVisual().DetachModel(model.get());
    model.reset();
}

// Each column gets two vertices, and the indices simply count up. The vertices start at zero;
// WriteStrip later fills in positions and texture coordinates only, so the normals written here
// have to last for the model's lifetime.
void Sand::BuildModel() {
    DropModel();
    const auto vertexCount = static_cast<uint32_t>(2 * column_count);
    auto* mesh = new Mesh("sand_model", vertexCount, vertexCount, kStripFlags);
    std::vector<uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0u);
    mesh->GetIndexBuffer()->SetIndices(0, vertexCount, sizeof(uint32_t), indices.data());
    model = std::make_unique<ModelInstance>(cModelRef(mesh), 0u);
    uint32_t start = 0;
    uint32_t count = vertexCount;
    auto* vertices = static_cast<platform::gpu::Vertex*>(model->GetVertexBuffer()->Lock(&start, &count));
    for (uint32_t i = 0; vertices != nullptr && i < count; ++i) {
        platform::gpu::Vertex& vertex = vertices[i];
        vertex.x = vertex.y = vertex.z = 0.0f;
        vertex.nx = vertex.ny = 0.0f;
        vertex.nz = 1.0f;
        vertex.u = vertex.v = 0.0f;
    }
    model->GetVertexBuffer()->Unlock();
    model->SetShader(ShaderRef(m_shader));
    model->SetMatrix(Matrix4::Identity);
    if (GUIWindow* anchorWindow = Window(); anchorWindow != nullptr)
        anchorWindow->GetVisual().AttachModel(model.get());
}

// Turns x into a fractional column, 0 at the left end and column_count - 1 at the right. With 11
// columns, a width of 200 and x 50 to the right of the centre, that is 150 * 10 / 200 = 7.5,
// halfway between columns 7 and 8. A position outside the sand, or NaN, adds neither deposit nor
// grain.
void Sand::AddDust(const Vector3& position, float mass) {
    const float width = size.x;
    if (!(width > 0.0f)) return; // no sand to fall into
    const float column =
        (position.x - (anchor.x - 0.5f * width)) * static_cast<float>(column_count - 1) / width;
    if (!(column >= 0.0f && column <= static_cast<float>(column_count - 1))) return;
    const float time = DustFallTime(position.y - anchor.y, m_dustSpeed, m_dustAcceleration);
    deposits.push_back({time, column, mass});
    dust.push_back(
        std::make_unique<DustParticle>(Vector2{position.x, position.y}, Vector2{position.x, anchor.y}));
}

// amount is a share of the whole gauge, so it is cut to the free share and multiplied by the
// column count to get column heights. With 10 columns, 0.05 becomes 0.5; at column 7.25, column 7
// receives 0.75 * 0.5 = 0.375 and column 8 the other 0.125. What one of the two cannot hold goes
// to its neighbour, and what both cannot hold goes to Spread.
void Sand::AddSand(float amount, float column) {
    const int32_t n = column_count;
    const auto room = [this](int32_t i) { return 1.0f - columns[static_cast<size_t>(i)]; };
    const auto at = [this](int32_t i) -> float& { return columns[static_cast<size_t>(i)]; };
    const float a = std::max(std::min(amount, 1.0f - level), 0.0f) * static_cast<float>(n);
    if (column <= 0.0f || column >= static_cast<float>(n - 1)) {
        const int32_t edge = column <= 0.0f ? 0 : n - 1;
        const float r = a - room(edge);
        if (r > 0.0f) {
            at(edge) = 1.0f;
            Spread(r, edge, edge);
        } else {
            at(edge) += a;
        }
    } else {
        // The edge case above leaves column strictly between 0 and n - 1, so j is a valid index.
        const auto i = static_cast<int32_t>(column);
        const int32_t j = i + 1;
        const float f = column - static_cast<float>(i);
        const float roomI = room(i), roomJ = room(j);
        if (a > roomI + roomJ) {
            at(i) = at(j) = 1.0f;
            Spread(a - roomI - roomJ, i, j);
        } else if ((1.0f - f) * a > roomI) {
            at(i) = 1.0f;
            at(j) += a - roomI;
        } else if (f * a > roomJ) {
            at(j) = 1.0f;
            at(i) += a - roomJ;
        } else {
            at(i) += (1.0f - f) * a;
            at(j) += f * a;
        }
    }
    // level is refreshed here because the next deposit landing in the same frame uses it to find
    // the free share.
    Relax();
    level = MeanHeight();
}

// Expects the columns from first to last to be full already. Each round finds the nearest column
// with room on either side; if the two cannot take r, both are filled, the range widens and the
// search goes on. Every such round fills at least one column, so the loop ends.
void Sand::Spread(float r, int32_t first, int32_t last) {
    const int32_t n = column_count;
    while (r > 0.0f) {
        int32_t left = first - 1;
        while (left >= 0 && columns[static_cast<size_t>(left)] >= 1.0f)
            --left;
        int32_t right = last + 1;
        while (right < n && columns[static_cast<size_t>(right)] >= 1.0f)
            ++right;
        const bool hasLeft = left >= 0, hasRight = right < n;
        if (!hasLeft && !hasRight) return; // the sand is full: the rest is dropped
        float* leftColumn = hasLeft ? &columns[static_cast<size_t>(left)] : nullptr;
        float* rightColumn = hasRight ? &columns[static_cast<size_t>(right)] : nullptr;
        const float rl = hasLeft ? 1.0f - *leftColumn : 0.0f;
        const float rr = hasRight ? 1.0f - *rightColumn : 0.0f;
        if (rl + rr < r) {
            if (hasLeft) *leftColumn = 1.0f;
            if (hasRight) *rightColumn = 1.0f;
            r -= rl + rr;
            first = hasLeft ? left : 0;
            last = hasRight ? right : n - 1;
            continue;
        }
        // Each side is offered half, and what one cannot take goes to the other. With r = 0.6 and
        // room for 0.2 on the left and 0.7 on the right, the left gets 0.2 and the right 0.4. A
        // missing side has room 0, so the other one takes everything.
        float toLeft = r * 0.5f, toRight = r * 0.5f;
        if (r * 0.5f > rl) {
            toLeft = rl;
            toRight = r - rl;
        } else if (r * 0.5f > rr) {
            toRight = rr;
            toLeft = r - rr;
        }
        if (hasLeft) *leftColumn += toLeft;
        if (hasRight) *rightColumn += toRight;
        return;
    }
}

// Brings each pair that is too steep to a difference of exactly max_diff around its mean, which
// keeps their sum: with max_diff 0.1, heights 0.9 and 0.3 become 0.65 and 0.55. Correcting one
// pair can steepen the next, hence the repeated passes. The new heights lie between the old ones,
// so they stay within 0 and 1.
void Sand::Relax() {
    const float limit = max_diff + kSlopeTolerance;
    const float half = max_diff * 0.5f;
    const int32_t cap = 4 * column_count;
    for (int32_t pass = 0; pass < cap; ++pass) {
        ++m_relaxPasses;
        bool changed = false;
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            float& a = columns[i];
            float& b = columns[i + 1];
            if (!(std::fabs(a - b) > limit)) continue;
            const float mean = (a + b) * 0.5f;
            float& lower = a < b ? a : b;
            float& higher = a < b ? b : a;
            if (lower != mean - half || higher != mean + half) changed = true;
            lower = mean - half;
            higher = mean + half;
        }
        if (!changed) return;
    }
}

float Sand::MeanHeight() const {
    const float sum = std::accumulate(columns.begin(), columns.end(), 0.0f);
    return sum / static_cast<float>(column_count);
}

void Sand::Update(float dt) {
    m_relaxPasses = 0;
    if (state == kFilling)
        UpdateFilling(dt);
    else
        UpdateDraining(dt);
    // kEmpty counts only while draining, since a gauge that is filling also reports it whenever it
    // holds nothing. A kFull result is replaced by the next UpdateDraining, so the bonus is given
    // once per filling.
    if (result == kEmpty && state == kDraining)
        SetFull(false);
    else if (result == kFull)
        SetFull(true);
    WriteStrip();
    UpdateDust();
    if (GUIWindow* anchorWindow = Window(); anchorWindow != nullptr)
        anchorWindow->SetWorldMatrix(Matrix4::Translation(anchor.x, anchor.y, 0.0f));
}

// Deposits still falling are moved to the front in their old order, and the tail is then cut off.
// With apply false, the due ones vanish without adding sand.
void Sand::LandDeposits(float dt, bool apply) {
    size_t kept = 0;
    for (size_t i = 0; i < deposits.size(); ++i) {
        Deposit deposit = deposits[i];
        deposit.time -= dt;
        if (deposit.time <= 0.0f) {
            if (apply) AddSand(deposit.amount, deposit.column);
        } else {
            deposits[kept++] = deposit;
        }
    }
    deposits.resize(kept);
}

void Sand::UpdateFilling(float dt) {
    LandDeposits(dt, true);
    // Fullness is tested before Leak, which could otherwise pull the level under the threshold in
    // the very frame the gauge fills up.
    result = level > kFullLevel ? kFull : kNothing;
    Leak(dt);
    Slide(dt);
    Relax();
    level = MeanHeight();
    if (level == 0.0f) result = kEmpty;
    // shown moves towards columns by at most one step and stops at the target, so it cannot
    // overshoot and swing back and forth.
    const float step = col_speed * dt;
    for (size_t i = 0; i < shown.size(); ++i) {
        const float target = columns[i];
        shown[i] = shown[i] < target ? std::min(shown[i] + step, target) : std::max(shown[i] - step, target);
    }
}

void Sand::UpdateDraining(float dt) {
    LandDeposits(dt, false); // what falls while the gauge drains is lost
    // The lower bound makes the level reach exactly 0, which the comparison for kEmpty relies on.
    level = std::max(level - drain_speed * dt, 0.0f);
    Fill(level);
    result = level == 0.0f ? kEmpty : kNothing;
}

// Takes sand from the left end, emptying one column after another. With 10 columns and a leak of
// 0.01 of the gauge, 0.1 has to go: a first column of 0.04 is emptied and the second loses 0.06.
void Sand::Leak(float dt) {
    float rest = static_cast<float>(column_count) * std::min(leak_speed * dt, level);
    for (float& column : columns) {
        if (rest <= 0.0f) return;
        if (column >= rest) {
            column -= rest;
            return;
        }
        rest -= column;
        column = 0.0f;
    }
}

// Shifts a share of each column into its left neighbour, towards the end where Leak drains. Each
// column gives before it receives, so sand moves at most one column per call. With m = 0.5 and
// heights 0.9 and 0.4, the share is 0.2 but only 0.1 fits. Capping m at 1 keeps a long frame from
// taking more than a column holds.
void Sand::Slide(float dt) {
    const float m = std::min(mass_speed * dt, 1.0f);
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        const float moved = std::min(m * columns[i + 1], 1.0f - columns[i]);
        columns[i] += moved;
        columns[i + 1] -= moved;
    }
}

// Sets shown as well, so the strip jumps to the new height instead of creeping there at col_speed.
void Sand::Fill(float height) {
    std::fill(columns.begin(), columns.end(), height);
    std::fill(shown.begin(), shown.end(), height);
}

void Sand::SetFull(bool full) {
    if (!full) {
        state = kFilling;
        Fill(0.0f);
        level = 0.0f;
        return;
    }
    // State, columns and level are already those of a full, draining gauge when the host is called
    // below.
    state = kDraining;
    Fill(1.0f);
    level = 1.0f;
    model->SetMatrix(Matrix4::Identity);
    BoardHost& host = BoardHost::Get();
    host.PlaySound(bonus_sound, false);
    host.SandBonus();
    if (!(coin_width > 0.0f)) return; // a coin without width would never fill the row
    // Only whole coins are laid: a width of 200 and coins of 30 give 6, centred at 15, 45 and so
    // on up to 165 from the left end.
    const auto coins = static_cast<int32_t>(std::max(size.x / coin_width, 0.0f));
    // The row spans the sand's own width from its left end.
    const float left = anchor.x - 0.5f * size.x;
    for (int32_t j = 0; j < coins; ++j)
        host.AddCoins({left + (static_cast<float>(j) + 0.5f) * coin_width, anchor.y}, 1,
                      1.0f + 0.1f * static_cast<float>(j), false);
}

// Vertices alternate between bottom and top, column by column, as a triangle strip needs.
// Coordinates are relative to the centre of the sand; Update moves the window to the anchor. Since
// v equals the column's height, a low column shows the lower part of the texture, not a squeezed
// whole.
void Sand::WriteStrip() {
    uint32_t start = 0;
    auto count = static_cast<uint32_t>(2 * column_count);
    auto* vertices = static_cast<platform::gpu::Vertex*>(model->GetVertexBuffer()->Lock(&start, &count));
    if (vertices != nullptr) {
        const float width = size.x, height = size.y;
        const float bottom = -0.5f * height;
        for (int32_t i = 0; i < column_count; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(column_count - 1);
            const float x = width * u - 0.5f * width;
            const float top = shown[static_cast<size_t>(i)];
            platform::gpu::Vertex& low = vertices[2 * i];
            platform::gpu::Vertex& high = vertices[2 * i + 1];
            low.x = high.x = x;
            low.y = bottom;
            high.y = bottom + height * top;
            low.z = high.z = 0.0f;
            low.u = high.u = u;
            low.v = 0.0f;
            high.v = top;
        }
    }
    model->GetVertexBuffer()->Unlock();
}

// The grains run on the host's frame time, while the deposits count down by the dt given to
// Update.
void Sand::UpdateDust() {
    const float dt = BoardHost::Get().GetFrameTime();
    for (const auto& grain : dust)
        grain->Update(m_dustSpeed, m_dustAcceleration, dt);
    dust.erase(std::remove_if(dust.begin(), dust.end(), [](const auto& grain) { return grain->done; }),
               dust.end());
}

// Draws the dust alone; the strip was attached to the anchor window's visual in BuildModel. The
// identity transform fits because the grains hold board positions, not ones relative to the
// anchor.
void Sand::Render() {
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    system.SetWorldTransform(&Matrix4::Identity);
    for (const auto& grain : dust)
        if (!grain->done && grain->emitter) grain->emitter->Render();
}
