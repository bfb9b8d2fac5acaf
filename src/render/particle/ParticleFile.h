#pragma once
#include "core/BoundingVolume.h"
#include "core/Color.h"
#include "core/Vector3.h"
#include <array>
#include <cstdint>
#include <string>

class cStream;

// Particle-system file QVPSF: read from version 203 on; the speed variation
// came with 204 and the rotation keys with 205.
namespace particle_file {

inline constexpr char kMagic[5] = {'Q', 'V', 'P', 'S', 'F'};
inline constexpr uint32_t kFirstVersion = 203;
inline constexpr uint32_t kCurrentVersion = 205;
inline constexpr uint32_t kKeys = 6;
// Four vertices per particle must stay within reach of 16-bit indices.
inline constexpr uint32_t kMaxCapacity = 0x10000 / 4;

} // namespace particle_file

// The emitter shapes.
enum class EmitterShape : uint32_t { Point = 0, Box = 1, PointList = 2 };

// Every value of the file. Values an older version lacks are 0.
struct ParticleSystemDesc {
    template <class T> using Keys = std::array<T, particle_file::kKeys>;

    uint32_t version = particle_file::kCurrentVersion;
    uint32_t capacity = 0; // the most particles alive at once
    float period = 0.0f;   // seconds of one emission period
    bool gravityOn = false;
    float gravity = 0.0f;
    bool floorOn = false;
    float floorHeight = 0.0f; // z
    float bounceFactor = 0.0f;
    bool killSlow = false;
    float minSpeedFactor = 0.0f;
    bool interpolate = false; // emission keys blended rather than burst
    Keys<float> rate{};       // over the emission period
    Keys<float> life{};       // seconds
    Keys<float> lifeVariation{};
    Keys<Vector3> direction{}; // over each particle's life
    Keys<Vector3> directionVariation{};
    Keys<Color> color{};
    Keys<float> size{}; // half the quad's width
    Keys<float> speed{};
    Keys<float> speedVariation{};
    uint32_t shape = 0; // EmitterShape; others count as a point
    BoundingVolume box;
    Keys<float> rotation{}; // radians per update
    Keys<float> rotationVariation{};
};

// Reads a particle-system file that the stream holds from its start. A bad
// magic or length logs "Incorrect "<name>" file format", a version before
// 203 the format-version error; both return false. A body cut short or a
// capacity beyond kMaxCapacity is refused with its own error entry.
[[nodiscard]] bool ReadParticleFile(const std::string& name, cStream& in, ParticleSystemDesc& out);
