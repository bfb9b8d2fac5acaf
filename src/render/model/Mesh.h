#pragma once
#include "core/BoundingVolume.h"
#include "core/cSharedPtr.h"
#include "render/buffer/IndexBuffer.h"
#include "render/buffer/VertexBuffer.h"
#include <cstdint>
#include <string>

// A named piece of geometry: its vertices and indices, how they make
// triangles, and the bounds of what they cover. The buffers are counted
// handles, so meshes and model instances can share them.
class Mesh {
public:
    // Creation flags. Strip wins when both primitive flags are set; flags 0
    // count as system memory (the buffers always live there; the flag is only
    // kept with them and handed on to their copies).
    static constexpr uint32_t kTriangleList = 8;
    static constexpr uint32_t kTriangleStrip = 16;
    static constexpr uint32_t kSystemMemory = 0x100000;

    // Buffers of those counts; every vertex is opaque magenta until filled in.
    Mesh(std::string name, uint32_t vertexCount, uint32_t indexCount, uint32_t flags);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    virtual ~Mesh();

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] uint32_t GetFlags() const { return m_flags; }
    void SetFlags(uint32_t flags) { m_flags = flags; }
    // 0 a triangle list, 1 a triangle strip: the draw calls' primitive kind.
    [[nodiscard]] uint32_t GetPrimitiveKind() const { return m_primitiveKind; }
    [[nodiscard]] uint32_t GetVertexCount() const { return m_vertexCount; }
    [[nodiscard]] uint32_t GetIndexCount() const { return m_indexCount; }
    [[nodiscard]] uint32_t GetFrameCount() const { return m_frameCount; }
    void SetFrameCount(uint32_t frames) { m_frameCount = frames; }
    [[nodiscard]] uint32_t GetFirstKeyFrame() const { return m_firstKeyFrame; }
    void SetFirstKeyFrame(uint32_t frame) { m_firstKeyFrame = frame; }

    [[nodiscard]] const cSharedPtr<VertexBuffer>& GetVertexBuffer() const { return m_vertexBuffer; }
    [[nodiscard]] const cSharedPtr<IndexBuffer>& GetIndexBuffer() const { return m_indexBuffer; }

    [[nodiscard]] BoundingVolume& GetBounds() { return m_bounds; }
    [[nodiscard]] const BoundingVolume& GetBounds() const { return m_bounds; }

private:
    std::string m_name;
    uint32_t m_flags;
    uint32_t m_primitiveKind;
    uint32_t m_vertexCount;
    uint32_t m_indexCount;
    uint32_t m_frameCount = 0;
    uint32_t m_firstKeyFrame = 0;
    cSharedPtr<IndexBuffer> m_indexBuffer;
    cSharedPtr<VertexBuffer> m_vertexBuffer;
    BoundingVolume m_bounds; // empty until the geometry is known
};
