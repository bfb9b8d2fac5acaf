/*
 * Decodes a particle-system stream into a description in three stages: a header check, a
 * field-by-field body read and a capacity check. The body is read without tags or offsets, so the
 * order of the reader calls is the file layout, and the version decides which optional key blocks
 * are expected. The caller's description is written only after all three stages pass, so a refused
 * file leaves it untouched.
 */
#include "render/particle/ParticleFile.h"
#include "core/cLog.h"
#include "core/cStream.h"

namespace {

constexpr const char* kSourceFile = ".\\source\\particle\\ParticleSystem";

using namespace particle_file;

// Failure is sticky: once a read fails, m_ok stays false and the short-circuit in each method
// keeps later calls off the stream. This lets the body be read straight through and tested once at
// the end.
class Reader {
public:
    explicit Reader(cStream& in) : m_in(in) {}
    [[nodiscard]] bool Ok() const { return m_ok; }

    void Byte(bool& value) {
        uint8_t byte = 0;
        m_ok = m_ok && ReadU8(m_in, byte);
        // After a failure the local byte is still 0, so the flag becomes false.
        value = byte != 0;
    }
    void U32(uint32_t& value) { m_ok = m_ok && ReadU32(m_in, value); }
    void F32(float& value) { m_ok = m_ok && ReadFloat(m_in, value); }
    void Vec(Vector3& v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    void Keys(ParticleSystemDesc::Keys<float>& keys) {
        for (float& key : keys)
            F32(key);
    }
    void Keys(ParticleSystemDesc::Keys<Vector3>& keys) {
        for (Vector3& key : keys)
            Vec(key);
    }
    // Colours are stored key by key, r, g, b, a together, not as one channel track after another.
    void Keys(ParticleSystemDesc::Keys<Color>& keys) {
        for (Color& key : keys) {
            F32(key.r);
            F32(key.g);
            F32(key.b);
            F32(key.a);
        }
    }

private:
    cStream& m_in;
    bool m_ok = true;
};

} // namespace

bool ReadParticleFile(const std::string& name, cStream& in, ParticleSystemDesc& out) {
    uint32_t version = 0;
    if (!ReadFileHeader(in, kMagic, version)) {
        LOG_AT(cLog::Error, kSourceFile, 65, "Incorrect \"%s\" file format", name.c_str());
        return false;
    }
    if (version < kFirstVersion) {
        LOG_AT(cLog::Error, kSourceFile, 71, "Incorrect \"%s\" format version, current is %i\n", name.c_str(),
               int{kCurrentVersion});
        return false;
    }

    ParticleSystemDesc desc;
    desc.version = version;
    Reader reader(in);
    reader.U32(desc.capacity);
    reader.F32(desc.period);
    reader.Byte(desc.gravityOn);
    reader.F32(desc.gravity);
    reader.Byte(desc.floorOn);
    reader.F32(desc.floorHeight);
    reader.F32(desc.bounceFactor);
    reader.Byte(desc.killSlow);
    reader.F32(desc.minSpeedFactor);
    reader.Byte(desc.interpolate);
    reader.Keys(desc.rate);
    reader.Keys(desc.life);
    reader.Keys(desc.lifeVariation);
    reader.Keys(desc.direction);
    reader.Keys(desc.directionVariation);
    reader.Keys(desc.color);
    reader.Keys(desc.size);
    reader.Keys(desc.speed);
    // For version 203 nothing is consumed here and the keys keep their zero initialisers; reading
    // them anyway would shift every later field.
    if (version >= 204) reader.Keys(desc.speedVariation);
    reader.U32(desc.shape);
    Vector3 low;
    Vector3 high;
    reader.Vec(low);
    reader.Vec(high);
    desc.box.SetLimits(low, high);
    if (version == 205) {
        reader.Keys(desc.rotation);
        reader.Keys(desc.rotationVariation);
    }
    // The length field matched, so a short body means the version's layout
    // and the file disagree.
    if (!reader.Ok()) {
        LOG_ERROR("Particle system \"%s\" is cut short for version %u", name.c_str(), version);
        return false;
    }
    // The limit is 65536 / 4 = 16384: that capacity passes and 16385 is refused, before the caller
    // sizes its particle and batch storage by it.
    if (desc.capacity > kMaxCapacity) {
        LOG_ERROR("Particle system \"%s\" asks for %u particles; at most %u can be drawn", name.c_str(),
                  desc.capacity, kMaxCapacity);
        return false;
    }
    out = desc;
    return true;
}
