#pragma once
#include "render/DeviceObject.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderRef.h"
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

// A model instance's shader with a private copy of its descriptor, whose
// stage animations it steps, so that instances of one shader animate apart.
class ShaderBinding : public DeviceObject {
public:
    ShaderBinding() = default;
    ShaderBinding(const ShaderBinding&) = delete;
    ShaderBinding& operator=(const ShaderBinding&) = delete;
    ~ShaderBinding() override;

    // A fresh copy of the shader's descriptor; stages with the random-start
    // flag start at a random time, the others at 0.
    void SetShader(const ShaderRef& shader);
    // Steps every stage of the copy by the timer manager's frame time.
    void Update() override;
    // The step of Update for dt seconds.
    void Step(float dt);
    // Applies the shader with the animated copy; without one, unbinds every stage.
    void Apply() const;

    // The cell that every "SSAT_NET" grid stage shows is its animated cell
    // moved on by the index's whole part, wrapped to the grid: with a still
    // grid, the index alone picks the cell (a chip's colour, a picture).
    void SetFrameIndex(float index);
    // Every stage of the copy becomes an "SSAT_NET" grid of that size.
    void SetNetSize(uint32_t columns, uint32_t rows);
    // Columns and rows of stage 0 of the copy; (0, 0) without one.
    [[nodiscard]] std::pair<uint32_t, uint32_t> GetNetSize() const;

    [[nodiscard]] const ShaderRef& GetShader() const { return m_shader; }
    // Null without a shader.
    [[nodiscard]] const ShaderDescriptor* GetCopy() const { return m_copy.get(); }
    [[nodiscard]] float GetTime(uint32_t stage) const { return m_times.at(stage); }
    // Sets a stage's animation time, which its next step turns into the
    // frame shown; nothing for a stage the copy does not have.
    void SetTime(uint32_t stage, float time);

private:
    void ResetTimes();
    void StepStage(uint32_t stage, float dt);
    // The texture offset of a grid stage from its time and the frame index.
    void PlaceGridFrame(uint32_t stage);

    ShaderRef m_shader;
    std::unique_ptr<ShaderDescriptor> m_copy;
    std::array<float, ShaderDescriptor::kMaxStages> m_times{};
    float m_frameIndex = 0.0f;
};
