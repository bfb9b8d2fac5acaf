// The QVSRF shader file: a 13-byte header (u32 total length, "QVSRF", u32
// version 211), the descriptor's fields and its stages. Numbers are 4-byte
// little-endian, strings a u32 byte count and the bytes.
#include "core/CheckedReader.h"
#include "core/FilePath.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "render/shader/ShaderDescriptor.h"

namespace {

constexpr char kMagic[5] = {'Q', 'V', 'S', 'R', 'F'};

bool WriteHeader(cStream& out, uint32_t length) {
    bool written = WriteU32(out, length);
    written = out.Write(kMagic, sizeof kMagic) == sizeof kMagic && written;
    return WriteU32(out, ShaderDescriptor::kVersion) && written;
}

bool ReadColor(cStream& in, Color& color) {
    return ReadFloat(in, color.r) && ReadFloat(in, color.g) && ReadFloat(in, color.b) &&
           ReadFloat(in, color.a);
}

bool WriteColor(cStream& out, const Color& color) {
    bool written = WriteFloat(out, color.r);
    written = WriteFloat(out, color.g) && written;
    written = WriteFloat(out, color.b) && written;
    return WriteFloat(out, color.a) && written;
}

// A string of the file: the count must not pass the end of the data.
bool ReadName(cStream& in, std::string& name) {
    return CheckedReader(in).Text(name);
}

bool WriteName(cStream& out, const std::string& name) {
    return WriteString(out, name) == name.size();
}

// A texture name as the engine looks it up: the folder, "\" and the name,
// without the extension; so an empty name becomes "\".
std::string TextureName(const std::string& stored) {
    return FilePath(stored).folderAndName;
}

} // namespace

ShaderDescriptor::ShaderDescriptor(const std::string& name, cStream& stream) {
    // Parsed apart, so that a file refused halfway leaves the defaults.
    ShaderDescriptor parsed;
    if (parsed.Read(name, stream)) *this = parsed;
}

bool ShaderDescriptor::Read(const std::string& name, cStream& in) {
    uint32_t version = 0;
    if (!ReadFileHeader(in, kMagic, version)) {
        LOG_AT(cLog::Error, kSourceFile, 91, "Incorrect \"%s\" file format", name.c_str());
        return false;
    }
    if (version != kVersion) {
        LOG_AT(cLog::Error, kSourceFile, 97, "Incorrect \"%s\" version, current is %u", name.c_str(),
               kVersion);
        return false;
    }
    if (!ReadBody(in)) {
        // The length agreed with the data, but the fields do not fit it.
        LOG_AT(cLog::Error, kSourceFile, 91, "Incorrect \"%s\" file format", name.c_str());
        return false;
    }
    return true;
}

bool ShaderDescriptor::ReadBody(cStream& in) {
    uint32_t count = 0;
    if (!ReadU32(in, m_flags)) return false;
    for (Color& color : m_colors)
        if (!ReadColor(in, color)) return false;
    if (!ReadFloat(in, m_values[0]) || !ReadFloat(in, m_values[1]) || !ReadI32(in, m_blendSource) ||
        !ReadI32(in, m_blendDestination) || !ReadU32(in, count))
        return false;
    // More stages than a descriptor holds is damage, not a program fault.
    if (count > kMaxStages) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t flags = 0, kind = 0, frameCount = 1, netWidth = 1, netHeight = 1;
        float speed = 0.0f;
        std::string diffuse, opacity;
        if (!ReadU32(in, flags) || !ReadU32(in, kind)) return false;
        if (kind != SSAT_NONE && (!ReadU32(in, frameCount) || !ReadFloat(in, speed))) return false;
        if (frameCount > ShaderStage::kMaxFrameCount) return false;
        if ((kind == SSAT_NET || kind == SSAT_SEQUENCE) &&
            (!ReadU32(in, netWidth) || !ReadU32(in, netHeight)))
            return false;
        if (!ReadName(in, diffuse) || !ReadName(in, opacity)) return false;
        ShaderStage& stage = m_stages[AddStage(flags, kind, netWidth, netHeight, frameCount, speed,
                                               TextureName(diffuse), TextureName(opacity), 0)];
        if (!ReadU32(in, stage.wrapU) || !ReadU32(in, stage.wrapV) || !ReadFloat(in, stage.scale.x) ||
            !ReadFloat(in, stage.scale.y) || !ReadFloat(in, stage.offset.x) || !ReadFloat(in, stage.offset.y))
            return false;
    }
    return true;
}

bool ShaderDescriptor::Write(cStream& out) const {
    const uint32_t start = out.GetPosition();
    // The length is known only at the end; the header is written again then.
    bool written = WriteHeader(out, 0);
    written = WriteU32(out, m_flags) && written;
    for (const Color& color : m_colors)
        written = WriteColor(out, color) && written;
    written = WriteFloat(out, m_values[0]) && written;
    written = WriteFloat(out, m_values[1]) && written;
    written = WriteI32(out, m_blendSource) && written;
    written = WriteI32(out, m_blendDestination) && written;
    written = WriteU32(out, m_stageCount) && written;
    for (uint32_t i = 0; i < m_stageCount; ++i) {
        const ShaderStage& stage = m_stages[i];
        written = WriteU32(out, stage.flags) && written;
        written = WriteU32(out, stage.kind) && written;
        if (stage.kind != SSAT_NONE) {
            written = WriteU32(out, stage.frameCount) && written;
            written = WriteFloat(out, stage.speed) && written;
        }
        if (stage.kind == SSAT_NET || stage.kind == SSAT_SEQUENCE) {
            written = WriteU32(out, stage.netWidth) && written;
            written = WriteU32(out, stage.netHeight) && written;
        }
        written = WriteName(out, stage.diffuseName) && written;
        written = WriteName(out, stage.opacityName) && written;
        written = WriteU32(out, stage.wrapU) && written;
        written = WriteU32(out, stage.wrapV) && written;
        written = WriteFloat(out, stage.scale.x) && written;
        written = WriteFloat(out, stage.scale.y) && written;
        written = WriteFloat(out, stage.offset.x) && written;
        written = WriteFloat(out, stage.offset.y) && written;
    }
    const uint32_t end = out.GetPosition();
    out.Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    written = WriteHeader(out, end - start) && written;
    out.Seek(static_cast<int32_t>(end), cStream::SeekBegin);
    return written;
}
