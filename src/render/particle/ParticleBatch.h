#pragma once
#include "core/Color.h"
#include "core/Matrix4.h"
#include "core/Vector3.h"
#include "platform/GpuTypes.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Mesh;
class ModelInstance;
class ShaderRef;

// 0xAARRGGBB; each channel 0 at or below 0 and for NaN, 255 at or above 1,
// rounded between.
[[nodiscard]] uint32_t PackColor(const Color& color);

struct ParticleSprite {
    bool dead = true;
    float depth = 0.0f;
    Vector3 position;
    float size = 0.0f;     // half the quad's width
    float rotation = 0.0f; // radians about the view axis
    Color color;
};

// The sprites of one particle system, drawn as one mesh of camera-facing
// quads: four vertices and six indices per sprite.
class ParticleBatch {
public:
    // A mesh of capacity quads, drawn through one instance with the shader.
    ParticleBatch(uint32_t capacity, const ShaderRef& shader);
    // A mesh of its own with the source's shader, free stack and depth-sort
    // flag; the source's sprites only when copySprites.
    ParticleBatch(const ParticleBatch& source, bool copySprites);
    ParticleBatch& operator=(const ParticleBatch&) = delete;
    virtual ~ParticleBatch();

    // Takes the free slot on top of the stack. The caller keeps to the
    // capacity (HasFreeSlot).
    uint32_t AddSprite(const Vector3& position, float size, const Color& color);
    void RemoveSprite(uint32_t index);
    [[nodiscard]] ParticleSprite& GetSprite(uint32_t index) { return m_sprites[index]; }
    // All capacity slots, dead ones included.
    [[nodiscard]] ParticleSprite* GetSprites() { return m_sprites.data(); }
    [[nodiscard]] bool HasFreeSlot() const { return !m_free.empty(); }
    [[nodiscard]] uint32_t GetCapacity() const { return m_capacity; }

    [[nodiscard]] bool GetDepthSort() const { return m_depthSort; }
    void SetDepthSort(bool on) { m_depthSort = on; }

    // Updates the instance, then rebuilds the quads in place for the camera
    // applied last (none applied yet: the identity axes at the origin).
    void Update();
    void Render();
    void SetShader(const ShaderRef& shader);
    [[nodiscard]] ModelInstance& GetInstance() const { return *m_instance; }
    [[nodiscard]] Mesh& GetMesh() const { return *m_mesh; }

    // The quads of the alive sprites, into 4 x capacity vertices: facing a
    // camera at cameraPosition with that view matrix, farthest first when
    // depth sorting is on. Returns how many sprites were written.
    uint32_t BuildQuads(const Vector3& cameraPosition, const Matrix4& view, platform::gpu::Vertex* out);

private:
    void BuildMesh();
    // The radix sort's digits: three of 11 bits, lowest first.
    static constexpr uint32_t kDigitBits = 11;
    static constexpr uint32_t kDigitValues = 1u << kDigitBits;
    using DigitCounts = std::array<std::array<uint32_t, kDigitValues>, 3>;
    // Sorts the first count entries; counts holds how often each digit
    // value occurs among their keys and is used up.
    void SortByDepth(uint32_t count, DigitCounts& counts);

    std::vector<uint32_t> m_free; // top at the back
    uint32_t m_capacity;
    std::vector<ParticleSprite> m_sprites;
    // The alive sprites with their depth keys, in draw order.
    struct DrawEntry {
        uint32_t key; // DepthKey of the sprite's depth, taken once
        uint32_t sprite;
    };
    std::vector<DrawEntry> m_drawList;
    std::vector<DrawEntry> m_sortScratch; // the radix sort's other half
    Mesh* m_mesh = nullptr;               // owned by the instance
    std::unique_ptr<ModelInstance> m_instance;
    bool m_depthSort = true;
};
