#pragma once
#include "core/BoundingVolume.h"
#include "platform/GpuTypes.h"
#include "render/model/AnimTrack.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cStream;

// Model file QVMLF, version 202, in memory: what MlfLoader hands to a Mesh.
namespace model_file {

inline constexpr char kMagic[5] = {'Q', 'V', 'M', 'L', 'F'};
inline constexpr uint32_t kVersion = 202;
inline constexpr uint32_t kHeaderSize = 13;

// The flags word.
inline constexpr uint32_t kStatic = 0x1;
inline constexpr uint32_t kVertexFrames = 0x2;
inline constexpr uint32_t kSkinned = 0x4;
inline constexpr uint32_t kTriangleList = 0x8;
inline constexpr uint32_t kSystemMemory = 0x100000;
inline constexpr uint32_t kTransformOnly = 0x10000000;
inline constexpr uint32_t kColorTrack = 0x20000000;
inline constexpr uint32_t kAnimated = kVertexFrames | kSkinned | kTransformOnly | kColorTrack;

} // namespace model_file

struct ModelData {
    uint32_t flags = 0;
    uint32_t frameCount = 1;
    uint32_t firstKeyFrame = 0;
    uint32_t vertexCount = 0;
    std::vector<uint16_t> indices;
    // vertexCount vertices; the diffuse colour is left to the vertex buffer.
    std::vector<platform::gpu::Vertex> vertices;
    BoundingVolume bounds;
    // Skin, vertex frame or transform track, then the colour track.
    std::vector<std::unique_ptr<AnimTrack>> tracks;
};

enum class ModelReadResult {
    Ok,
    NotThisFormat, // magic, length or version: another loader may know it
    Damaged,       // a QVMLF file whose content cannot be used; see the problem text
};

// Reads a whole model file from the stream's current position. A damaged
// file is refused as a whole: counts beyond the file, more than four
// influences, node or vertex indices out of range, a frame count of 0.
[[nodiscard]] ModelReadResult ReadModelFile(cStream& in, ModelData& out, std::string& problem);
