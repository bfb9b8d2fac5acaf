/*
 * Builds binary files in memory and loads XML descriptions. Fields gather in one string, Finish
 * returns them behind a header, and Save writes the result to disk.
 */
#include "SourceFiles.h"
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

void Bytes::U32(uint32_t value) {
    // U8 keeps only the low byte, so 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        U8(value >> shift);
}

void Bytes::F32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    U32(bits);
}

void Bytes::Floats(const std::vector<float>& values) {
    for (const float value : values)
        F32(value);
}

void Bytes::Str(const std::string& text) {
    // The length counts bytes, and no terminator follows the text.
    U32(static_cast<uint32_t>(text.size()));
    m_body += text;
}

std::string Bytes::Finish(const char* magic, uint32_t version) const {
    Bytes header;
    // 4 length bytes, 5 magic and 4 version make 13, so an empty body gives 13.
    header.U32(static_cast<uint32_t>(13 + m_body.size()));
    // Five bytes are read whatever they hold, so magic must have that many.
    header.m_body.append(magic, 5);
    header.U32(version);
    return header.m_body + m_body;
}

void Save(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since stream errors stick.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Fail(const fs::path& path, const std::string& fault) {
    throw std::runtime_error(path.string() + ": " + fault);
}

// The returned node points into document, which the caller must keep alive while using it.
pugi::xml_node Root(const fs::path& path, pugi::xml_document& document, const char* name) {
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) Fail(path, parsed.description());
    const pugi::xml_node root = document.child(name);
    if (!root) Fail(path, std::string("no root <") + name + ">");
    return root;
}
