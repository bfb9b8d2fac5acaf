#pragma once
#include "core/Color.h"
#include "core/Vector2.h"
#include "core/cSharedPtr.h"
#include "render/texture/TextureRef.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class cStream;

// Animation kinds of a shader stage, with the names descriptions give them.
enum ShaderAnimation : uint32_t {
    SSAT_NONE = 0,
    SSAT_NET = 1,                  // a grid of net width x net height frames in one texture
    SSAT_SEQUENCE = 2,             // frames of net width x net height pixels, row after row
    SSAT_ROTATORY_DIFFUSE_MAP = 3, // frame count texture slots, cycled
    SSAT_ROTATORY_OPACITY_MAP = 4,
    SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS = 5,
};

// The kind that descriptions name: "SSAT_NET" and so on; any other name is SSAT_NONE.
[[nodiscard]] uint32_t ShaderAnimationKind(std::string_view name);

// One texture stage of a shader.
struct ShaderStage {
    // Stage flags.
    static constexpr uint32_t kMipMap = 1;      // mip-mapped texture, filter mode 2 (else 1)
    static constexpr uint32_t kRandomStart = 2; // the animation starts at a random time
    static constexpr uint32_t kNoTexture = 4;   // the stage binds no texture of its own
    // The most frames a stage animates: as many 8 x 8 frames as the largest
    // texture the devices take (2048 x 2048) holds. A rotating stage has a
    // texture slot per frame, so a count read from a file is bounded before
    // anything is allocated for it; readers refuse a larger one as damage.
    static constexpr uint32_t kMaxFrameCount = (2048 / 8) * (2048 / 8);

    uint32_t flags = 0;
    uint32_t kind = SSAT_NONE;
    uint32_t netWidth = 1;   // kind 1: columns; kind 2: frame width in pixels
    uint32_t netHeight = 1;  // kind 1: rows; kind 2: frame height in pixels
    uint32_t frameCount = 0; // 0 for kind 0
    float speed = 0.0f;      // frames per second; kind 2: seconds for the whole sequence
    std::string diffuseName; // "texture" resources, lower case
    std::string opacityName;
    // Only in the descriptor that a shader instance owns; empty in copies.
    cSharedPtr<TextureRef> texture;
    uint32_t wrapU = 1; // 1 repeat, 0 clamp
    uint32_t wrapV = 1;
    Vector2 scale{1.0f, 1.0f}; // texture-coordinate scale (u, v)
    Vector2 offset{0.0f, 0.0f};
    uint32_t currentFrame = 0; // the texture slot bound (kinds 3 to 5)
};

// A shader's definition: alpha blending and its factors, and up to two
// texture stages. Stored as a QVSRF file (version 211). The four colours and
// two values are carried along with the shader; nothing draws with them.
class ShaderDescriptor {
public:
    // Descriptor flags.
    static constexpr uint32_t kAlphaBlend = 1; // blending on, with the two blend factors
    static constexpr uint32_t kRandom = 2;     // the description key "random"

    static constexpr uint32_t kMaxStages = 2;
    static constexpr uint32_t kVersion = 211;
    // The source file that the descriptor's log entries name.
    static constexpr const char* kSourceFile = ".\\source\\shaders\\ShaderDescriptor";

    // The defaults: white colours but for colour 4 (opaque black), values 0,
    // blend factors 0 and 0, no stages.
    explicit ShaderDescriptor(uint32_t flags = 0);
    // Everything but the stages' textures.
    ShaderDescriptor(const ShaderDescriptor& other);
    ShaderDescriptor& operator=(const ShaderDescriptor& other);
    // Reads a QVSRF file that the stream holds exactly; name is for messages.
    // A refused file is logged and leaves the defaults, without stages.
    ShaderDescriptor(const std::string& name, cStream& stream);
    // One still stage of the diffuse image when its name is not empty;
    // blending with factors 4 and 5 when there is an opacity image.
    ShaderDescriptor(bool mipMap, const std::string& diffuseName, const std::string& opacityName, bool clamp);
    // As above, but always with one stage, animated as given.
    ShaderDescriptor(bool mipMap, uint32_t kind, uint32_t netWidth, uint32_t netHeight, uint32_t frameCount,
                     float speed, const std::string& diffuseName, const std::string& opacityName, bool clamp);
    virtual ~ShaderDescriptor();

    // Appends a stage (names lower-cased, scale 1, offset 0, no texture);
    // returns its index. A third stage is a fatal error.
    uint32_t AddStage(uint32_t stageFlags, uint32_t kind, uint32_t netWidth, uint32_t netHeight,
                      uint32_t frameCount, float speed, const std::string& diffuseName,
                      const std::string& opacityName, uint32_t wrap);
    void AddFlags(uint32_t bits) { m_flags |= bits; }
    // Index 0 the blend source, 1 the blend destination.
    void SetBlendFactor(uint32_t index, int32_t value);
    // Writes the QVSRF file from the stream's position; true when every byte was written.
    bool Write(cStream& stream) const;

    [[nodiscard]] uint32_t GetFlags() const { return m_flags; }
    // Colours 0 to 3 (the file's colours 1 to 4).
    [[nodiscard]] const Color& GetColor(uint32_t index) const { return m_colors.at(index); }
    // Values 0 and 1.
    [[nodiscard]] float GetValue(uint32_t index) const { return m_values.at(index); }
    [[nodiscard]] int32_t GetBlendSource() const { return m_blendSource; }
    [[nodiscard]] int32_t GetBlendDestination() const { return m_blendDestination; }
    [[nodiscard]] uint32_t GetStageCount() const { return m_stageCount; }
    [[nodiscard]] ShaderStage& GetStage(uint32_t index) { return m_stages.at(index); }
    [[nodiscard]] const ShaderStage& GetStage(uint32_t index) const { return m_stages.at(index); }

private:
    // The file's content into this descriptor; false when the file is refused.
    bool Read(const std::string& name, cStream& stream);
    bool ReadBody(cStream& stream);
    void CopyFrom(const ShaderDescriptor& other);

    uint32_t m_flags = 0;
    std::array<Color, 4> m_colors{Color{}, Color{}, Color{}, Color{0.0f, 0.0f, 0.0f, 1.0f}};
    std::array<float, 2> m_values{0.0f, 0.0f};
    int32_t m_blendSource = 0;
    int32_t m_blendDestination = 0;
    uint32_t m_stageCount = 0;
    std::array<ShaderStage, kMaxStages> m_stages{};
};
