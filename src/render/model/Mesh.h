#pragma once
#include "core/BoundingVolume.h"
#include "core/cSharedPtr.h"
#include "render/buffer/IndexBuffer.h"
#include "render/buffer/VertexBuffer.h"
#include "render/model/AnimTrack.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cStream;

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
    // A model read from the stream by the model loaders; a file no loader
    // takes leaves flags 0, no buffers and no tracks.
    Mesh(std::string name, cStream& source);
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

    // The loader's: the geometry read from a model file.
    void SetGeometry(cSharedPtr<VertexBuffer> vertices, cSharedPtr<IndexBuffer> indices, uint32_t vertexCount,
                     uint32_t indexCount, uint32_t primitiveKind);
    // How many indices are drawn; the particle batch rebuilds its quads each update.
    void SetIndexCount(uint32_t indices) { m_indexCount = indices; }

    // The model's animation tracks, owned. They never run: instances clone them.
    [[nodiscard]] std::vector<std::unique_ptr<AnimTrack>>& GetTracks() { return m_tracks; }
    [[nodiscard]] const std::vector<std::unique_ptr<AnimTrack>>& GetTracks() const { return m_tracks; }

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
    std::vector<std::unique_ptr<AnimTrack>> m_tracks; // destroyed before the buffers
    BoundingVolume m_bounds; // empty until the geometry is known
};
