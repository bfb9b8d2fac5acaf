/*
 * Animates the texture stages of a shader for one user and leaves the shared shader's description
 * alone. SetShader takes a private copy of that description and restarts one clock per stage.
 * Update advances the clocks by the frame time and writes the outcome, a texture offset or a slot
 * number, into the copy, which Apply then hands to the shader. A clock counts time within a cycle
 * for sequences, but cells or frames for nets and rotatory maps.
 */
#include "render/model/ShaderBinding.h"
#include "app/cTimerManager.h"
#include "core/Random.h"
#include "render/RenderManager.h"
#include "render/shader/ShaderInstance.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureRef.h"
#include <cmath>

namespace {

// A count of 0 in a description would loop for ever or divide by zero; it
// counts as 1.
uint32_t AtLeastOne(uint32_t value) {
    return value == 0 ? 1u : value;
}

// Saturates: a float at or beyond 2^32 has no unsigned value.
uint32_t WholePart(float value) {
    // Negated so that NaN gives 0 as well.
    if (!(value > 0.0f)) return 0u;
    return value < 4294967296.0f ? static_cast<uint32_t>(value) : 0xFFFFFFFFu;
}

// In 64 bits: a net of a file may be 65536 x 65536, whose 32-bit product is 0.
uint64_t GridCells(uint32_t columns, uint32_t rows) {
    return uint64_t{columns} * rows;
}

} // namespace

ShaderBinding::~ShaderBinding() = default;

void ShaderBinding::SetShader(const ShaderRef& shader) {
    m_copy.reset();
    m_shader = shader;
    if (m_shader) {
        m_copy = std::make_unique<ShaderDescriptor>(m_shader->GetDescriptor());
        ResetTimes();
    }
}

void ShaderBinding::ResetTimes() {
    m_times.fill(0.0f);
    for (uint32_t i = 0; i < m_copy->GetStageCount(); ++i) {
        const ShaderStage& stage = m_copy->GetStage(i);
        if ((stage.flags & ShaderStage::kRandomStart) != 0)
            m_times[i] = Random::Range(0.0f, static_cast<float>(stage.frameCount));
    }
}

void ShaderBinding::Update() {
    Step(cTimerManager::Instance()->GetFrameTime());
}

void ShaderBinding::Step(float dt) {
    if (!m_shader || !m_copy) return;
    for (uint32_t i = 0; i < m_copy->GetStageCount(); ++i)
        StepStage(i, dt);
}

void ShaderBinding::StepStage(uint32_t index, float dt) {
    ShaderStage& stage = m_copy->GetStage(index);
    float& time = m_times[index];
    switch (stage.kind) {
    case SSAT_SEQUENCE: {
        // speed is the length of a whole cycle here, not a rate: with 8 frames, a speed of 2 and a
        // clock of 0.5 the frame is 8 * 0.5 / 2 = 2. Close to 0 the clock stands still and its
        // value is itself the frame, which avoids the division.
        if (std::fabs(stage.speed) > 0.00001f) {
            float t = time + dt;
            if (t > stage.speed) t = std::fmod(t, stage.speed);
            time = t;
        }
        const uint32_t frame = std::fabs(stage.speed) < 0.00001f
                                   ? WholePart(time)
                                   : WholePart(static_cast<float>(stage.frameCount) * time / stage.speed);
        const std::vector<TextureRef*>& slots = m_shader->GetSlots(index);
        const Texture* texture = !slots.empty() && slots[0] != nullptr ? slots[0]->GetTexture() : nullptr;
        if (texture != nullptr && texture->GetWidth() != 0 && texture->GetHeight() != 0) {
            // In a sequence netWidth and netHeight are the size of a cell, in the texture's own
            // units. A width of 256 with cells of 64 gives 4 per row, so frame 5 is column 1, row
            // 1, and x becomes 64 / 256 = 0.25.
            const uint32_t netWidth = AtLeastOne(stage.netWidth);
            const uint32_t perRow = AtLeastOne(texture->GetWidth() / netWidth);
            const auto width = static_cast<float>(texture->GetWidth());
            const auto height = static_cast<float>(texture->GetHeight());
            stage.offset.x = static_cast<float>(netWidth * (frame % perRow)) / width;
            stage.offset.y = -(static_cast<float>(stage.netHeight * (frame / perRow)) / height);
        }
        stage.currentFrame = 0;
        break;
    }
    case SSAT_NET: {
        // For a net the same two fields count columns and rows, and speed is a rate in cells.
        const uint32_t columns = AtLeastOne(stage.netWidth);
        const uint32_t rows = AtLeastOne(stage.netHeight);
        const auto cells = static_cast<float>(GridCells(columns, rows));
        time += stage.speed * dt;
        if (time > cells) time = std::fmod(time, cells);
        PlaceGridFrame(index);
        break;
    }
    case SSAT_ROTATORY_DIFFUSE_MAP:
    case SSAT_ROTATORY_OPACITY_MAP:
    case SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS: {
        const uint32_t frames = AtLeastOne(stage.frameCount);
        time += stage.speed * dt;
        if (time > static_cast<float>(frames)) time = std::fmod(time, static_cast<float>(frames));
        uint32_t frame = WholePart(time);
        // The clock wraps only beyond frames, so it can equal it: with 4 frames a clock of 4.0
        // gives frame 4, which becomes 0 here.
        if (frame >= frames) frame %= frames;
        // The instance has as many slots as the stage has frames; keep within them.
        const size_t slots = m_shader->GetSlots(index).size();
        stage.currentFrame = slots != 0 && frame < slots ? frame : 0;
        break;
    }
    default:
        stage.currentFrame = 0;
        break;
    }
}

void ShaderBinding::PlaceGridFrame(uint32_t index) {
    ShaderStage& stage = m_copy->GetStage(index);
    const uint32_t columns = AtLeastOne(stage.netWidth);
    const uint32_t rows = AtLeastOne(stage.netHeight);
    // Clock and index lose their fractions separately and are added in 64 bits, so the sum cannot
    // wrap. With 4 columns, 2 rows, a clock of 2.7 and an index of 3 the cell is 5: column 1, row
    // 1, hence x = 0.25 and y = -0.5.
    const uint64_t frame =
        (uint64_t{WholePart(m_times[index])} + WholePart(m_frameIndex)) % GridCells(columns, rows);
    stage.offset.x = static_cast<float>(frame % columns) * (1.0f / static_cast<float>(columns));
    stage.offset.y = -(static_cast<float>(frame / columns) * (1.0f / static_cast<float>(rows)));
    stage.currentFrame = 0;
}

void ShaderBinding::SetFrameIndex(float index) {
    // Placed again even for the same index: a shader set since then starts
    // its grids at their first cell.
    m_frameIndex = index;
    if (!m_copy) return;
    for (uint32_t i = 0; i < m_copy->GetStageCount(); ++i) {
        if (m_copy->GetStage(i).kind == SSAT_NET) PlaceGridFrame(i);
    }
}

// Without a shader the eight texture stages are reset, so that an earlier draw's textures do not
// carry over.
void ShaderBinding::Apply() const {
    if (m_shader && m_copy) {
        m_shader->Apply(*m_copy);
        return;
    }
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    for (int32_t stage = 0; stage < 8; ++stage)
        system.ResetTexture(stage);
}

void ShaderBinding::SetTime(uint32_t stage, float time) {
    if (m_copy && stage < m_copy->GetStageCount()) m_times.at(stage) = time;
}

// Makes every stage of the private copy a net, whatever it was; setting a shader again brings back
// that shader's kinds and sizes. A 0 is stored as given and counts as 1 when a cell is placed.
void ShaderBinding::SetNetSize(uint32_t columns, uint32_t rows) {
    if (!m_copy) return;
    for (uint32_t i = 0; i < m_copy->GetStageCount(); ++i) {
        ShaderStage& stage = m_copy->GetStage(i);
        stage.kind = SSAT_NET;
        stage.netWidth = columns;
        stage.netHeight = rows;
    }
}

std::pair<uint32_t, uint32_t> ShaderBinding::GetNetSize() const {
    if (!m_copy) return {0, 0};
    const ShaderStage& stage = m_copy->GetStage(0);
    return {stage.netWidth, stage.netHeight};
}
