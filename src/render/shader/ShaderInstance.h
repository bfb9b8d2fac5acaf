#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ShaderDescriptor;
class TextureRef;

// A shader descriptor joined to the textures of its stages, which it takes
// from the texture cache, and applied to the render system before a draw.
class ShaderInstance {
public:
    // Takes the descriptor and binds every stage.
    explicit ShaderInstance(std::unique_ptr<ShaderDescriptor> descriptor);
    // The shader of a font: blending when there is an opacity image; one stage
    // of frameCount frames laid out as a grid (2 x 1 for 2, 2 x 2 for 3 or 4,
    // 4 x 2 from 5 on) when the diffuse name is not empty.
    ShaderInstance(uint32_t frameCount, const std::string& diffuseName, const std::string& opacityName,
                   bool clamp);
    ShaderInstance(const ShaderInstance&) = delete;
    ShaderInstance& operator=(const ShaderInstance&) = delete;
    virtual ~ShaderInstance();

    // Sets blending and, for each stage of descriptor (the caller's animated
    // copy of this shader's), the texture of its current frame, filter,
    // addressing and texture matrix; a stage without a texture and every
    // stage after the last is unbound.
    void Apply(const ShaderDescriptor& descriptor) const;

    [[nodiscard]] const ShaderDescriptor& GetDescriptor() const { return *m_descriptor; }
    // The textures a stage can bind, by frame; not owned (the descriptor's stages hold them).
    [[nodiscard]] const std::vector<TextureRef*>& GetSlots(uint32_t stage) const { return m_slots.at(stage); }

private:
    void BindStages();
    void BindStage(uint32_t stage);

    std::vector<std::vector<TextureRef*>> m_slots;
    std::unique_ptr<ShaderDescriptor> m_descriptor;
};
