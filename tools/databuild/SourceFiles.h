#pragma once
// What the writers of binary formats share: little-endian fields, the
// 13-byte header, saving, and reading their readable descriptions.
#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

// Little-endian fields; Finish puts the 13-byte header in front.
class Bytes {
public:
    void U8(uint32_t value) { m_body.push_back(static_cast<char>(value & 0xFF)); }
    void U16(uint32_t value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(uint32_t value);
    void F32(float value);
    void Floats(const std::vector<float>& values);
    void Str(const std::string& text);
    // The 13-byte header (total length, magic, version), then the fields.
    [[nodiscard]] std::string Finish(const char* magic, uint32_t version) const;

private:
    std::string m_body;
};

// Writes the bytes, making the folders. Throws std::runtime_error on failure.
void Save(const std::filesystem::path& path, const std::string& bytes);

// Throws std::runtime_error naming the file and the fault.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& fault);

// The root element of that name of the XML file; fails for a file that does
// not parse or has no such root.
pugi::xml_node Root(const std::filesystem::path& path, pugi::xml_document& document, const char* name);
