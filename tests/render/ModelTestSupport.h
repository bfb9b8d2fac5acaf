/*
 * Builds small model and particle files as byte vectors for the render tests. Layout appends the
 * fields and Finish puts a header in front; StreamOf then turns the bytes into a stream that
 * stands at its start, ready for a reader. The fields carry no tags, so the order of the calls is
 * the format, and a field moved or left out shifts all that follow. Parameters of the builders
 * change single fields, so a test can spoil one thing and keep the rest.
 */
#pragma once
#include "core/Color.h"
#include "core/Vector3.h"
#include "core/cMemoryStream.h"
#include "render/model/ModelFile.h"
#include "support/StderrCapture.h"
#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace model_test {

using Bytes = std::vector<uint8_t>;

// Lays out a file field by field, little-endian, the way the format tables
// read; Finish puts the 13-byte header in front, Body is the fields alone
// (for formats without a header).
class Layout {
public:
    Layout& U8(uint8_t value) {
        m_body.push_back(value);
        return *this;
    }
    Layout& U16(uint16_t value) {
        m_body.push_back(static_cast<uint8_t>(value & 0xFF));
        m_body.push_back(static_cast<uint8_t>(value >> 8));
        return *this;
    }
    // Lowest byte first, whatever the machine's own order: 202 goes out as CA 00 00 00.
    Layout& U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            m_body.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
        return *this;
    }
    // memcpy takes over the bit pattern without breaking the aliasing rules, as a pointer cast
    // would; 1.0f goes out as 00 00 80 3F.
    Layout& F32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        return U32(bits);
    }
    Layout& Floats(std::initializer_list<float> values) {
        for (const float value : values)
            F32(value);
        return *this;
    }
    // The length comes first and no terminator follows: "arm" takes 4 + 3 = 7 bytes.
    Layout& Str(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        m_body.insert(m_body.end(), text.begin(), text.end());
        return *this;
    }
    Layout& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    Layout& Raw(const Bytes& bytes) {
        m_body.insert(m_body.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // An embedded file: its u32 size, then its bytes.
    Layout& File(const Bytes& bytes) { return U32(static_cast<uint32_t>(bytes.size())).Raw(bytes); }
    [[nodiscard]] size_t BodySize() const { return m_body.size(); }
    [[nodiscard]] const Bytes& Body() const { return m_body; }

    // magic and version, then the body; the length field is the whole
    // size plus lengthDelta.
    [[nodiscard]] Bytes Finish(const char* magic, uint32_t version, int32_t lengthDelta = 0) const {
        Bytes out;
        // The length counts the header too: 4 for itself, 5 for the magic and 4 for the version.
        // The sum is signed and 64 bits wide, so a negative delta subtracts.
        const auto length = static_cast<uint32_t>(static_cast<int64_t>(13 + m_body.size()) + lengthDelta);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>((length >> shift) & 0xFF));
        // Copies exactly five characters and no terminator, so magic has to be five characters
        // long.
        out.insert(out.end(), magic, magic + 5);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>((version >> shift) & 0xFF));
        out.insert(out.end(), m_body.begin(), m_body.end());
        return out;
    }

private:
    Bytes m_body;
};

inline cMemoryStream StreamOf(const Bytes& bytes) {
    cMemoryStream stream;
    // An empty file skips the write, since data() of an empty vector may be null. Writing moves
    // the position to the end, hence the seek: a reader would otherwise find nothing left.
    if (!bytes.empty()) stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    stream.Seek(0, cStream::SeekBegin);
    return stream;
}

// u, v, normal, position.
inline void StaticVertex(Layout& file, float u, float v, float x, float y, float z) {
    file.Floats({u, v, 0.0f, 0.0f, 1.0f, x, y, z});
}

inline Bytes StaticQuad(uint32_t flags = model_file::kStatic | model_file::kTriangleList) {
    Layout file;
    // The index count comes before the vertex count, and the arrays follow in the same order. The
    // triangles 0 1 2 and 2 1 3 share the edge between vertices 1 and 2.
    file.U32(flags).U32(6).U32(4);
    for (const int index : {0, 1, 2, 2, 1, 3})
        file.U16(static_cast<uint16_t>(index));
    StaticVertex(file, 0, 0, 0, 0, 0);
    StaticVertex(file, 0, 1, 0, 1, 0);
    StaticVertex(file, 1, 0, 1, 0, 0);
    StaticVertex(file, 1, 1, 1, 1, 0);
    file.Floats({0, 0, 0, 1, 1, 0});
    return file.Finish("QVMLF", 202);
}

// Three frames of one triangle, each moved one unit further along x.
inline Bytes FramesModel() {
    Layout file;
    file.U32(model_file::kVertexFrames | model_file::kTriangleList).U32(3).U32(7).F32(0.0f);
    // The vertex count is that of a single frame: 3 frames of 3 vertices store 9, and the boxes
    // follow only after the last of them.
    file.U32(3).U32(3).U16(0).U16(1).U16(2);
    for (int f = 0; f < 3; ++f) {
        const auto x = static_cast<float>(f);
        StaticVertex(file, 0, 0, x, 0, 0);
        StaticVertex(file, 1, 0, x + 1, 0, 0);
        StaticVertex(file, 0, 1, x, 1, 0);
    }
    for (int f = 0; f < 3; ++f) {
        const auto x = static_cast<float>(f);
        file.Floats({x, 0, 0, x + 1, 1, 0});
    }
    return file.Finish("QVMLF", 202);
}

// Each field changes one thing in SkinModel. A readable file has at most 4 influences, node 0 or 1
// and index 0 to 2.
struct SkinOptions {
    uint16_t influences = 1;
    uint16_t node = 1;
    uint16_t index = 2;
    uint32_t frames = 2;
};

// Two nodes over two frames; node 1 moves from x 0 to x 10.
inline Bytes SkinModel(const SkinOptions& options = {}) {
    Layout file;
    file.U32(model_file::kSkinned | model_file::kTriangleList).U32(options.frames).U32(0).F32(0.0f);
    file.U16(2);
    for (const char* name : {"root", "arm"}) {
        file.U8(0).Str(name).Floats({-1, -1, -1, 1, 1, 1}).U16(7).U16(9);
    }
    for (uint32_t f = 0; f < options.frames; ++f) {
        for (int n = 0; n < 2; ++n) {
            const float x = n == 1 ? 10.0f * static_cast<float>(f) : 0.0f;
            file.Floats({x, 0, 0, 0, 0, 0, 1, 1, 1, 1});
        }
    }
    file.U32(3).U32(3).U16(0).U16(1).U16(options.index);
    // Normal and position are stored with each influence, in the space of its node, instead of
    // once per vertex. Influences after the first name node 0, which exists, so with 5 of them the
    // count is the only thing wrong.
    for (int v = 0; v < 3; ++v) {
        file.F32(static_cast<float>(v)).F32(0.5f).U16(options.influences);
        for (uint16_t i = 0; i < options.influences; ++i)
            file.U16(i == 0 ? options.node : 0).F32(1.0f).Floats({0, 0, 1, static_cast<float>(v), 0, 0});
    }
    // The maximum of 12 is node 1 at x 10 plus vertex 2 at x 2 in its space.
    file.Floats({-1, -1, -1, 12, 2, 1});
    return file.Finish("QVMLF", 202);
}

// The fields of a particle-system file in the order of the format table.
struct ParticleFields {
    uint32_t capacity = 100;
    float period = 2.0f;
    uint8_t gravityOn = 0;
    float gravity = 0.0f;
    uint8_t floorOn = 0;
    float floorHeight = 0.0f;
    float bounce = 0.0f;
    uint8_t killSlow = 0;
    float minSpeedFactor = 0.0f;
    uint8_t interpolate = 0;
    // Each curve has six keys. An array left at {} holds zeros, so a test that wants particles
    // sets rate itself.
    std::array<float, 6> rate{};
    std::array<float, 6> life{100, 100, 100, 100, 100, 100};
    std::array<float, 6> lifeVariation{};
    std::array<Vector3, 6> direction{};
    std::array<Vector3, 6> directionVariation{};
    std::array<Color, 6> color{};
    std::array<float, 6> size{1, 1, 1, 1, 1, 1};
    std::array<float, 6> speed{};
    std::array<float, 6> speedVariation{};
    uint32_t shape = 0;
    Vector3 boxMin;
    Vector3 boxMax;
    std::array<float, 6> rotation{};
    std::array<float, 6> rotationVariation{};
};

// Six floats with no count in front, since the number of keys is fixed.
inline Layout& Keys(Layout& file, const std::array<float, 6>& keys) {
    for (const float key : keys)
        file.F32(key);
    return file;
}

inline Bytes ParticleFile(const ParticleFields& p, uint32_t version = 205, int32_t lengthDelta = 0) {
    Layout file;
    file.U32(p.capacity).F32(p.period).U8(p.gravityOn).F32(p.gravity).U8(p.floorOn).F32(p.floorHeight);
    file.F32(p.bounce).U8(p.killSlow).F32(p.minSpeedFactor).U8(p.interpolate);
    Keys(file, p.rate);
    Keys(file, p.life);
    Keys(file, p.lifeVariation);
    for (const Vector3& v : p.direction)
        file.Floats({v.x, v.y, v.z});
    for (const Vector3& v : p.directionVariation)
        file.Floats({v.x, v.y, v.z});
    for (const Color& c : p.color)
        file.Floats({c.r, c.g, c.b, c.a});
    Keys(file, p.size);
    Keys(file, p.speed);
    // Present from version 204 on, as the two rotation curves are from 205. A file of version 203
    // is 24 bytes shorter here and 48 at the end, so a reader that ignored the version would take
    // the wrong bytes for the shape.
    if (version >= 204) Keys(file, p.speedVariation);
    file.U32(p.shape).Floats({p.boxMin.x, p.boxMin.y, p.boxMin.z, p.boxMax.x, p.boxMax.y, p.boxMax.z});
    if (version >= 205) {
        Keys(file, p.rotation);
        Keys(file, p.rotationVariation);
    }
    return file.Finish("QVPSF", version, lengthDelta);
}

} // namespace model_test
