#pragma once
#include "core/Directory.h"
#include "support/HeadlessTest.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// Bytes laid out by hand, field by field, as a file format describes them.
class Bytes {
public:
    Bytes& U32(uint32_t value) {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // A narrow string: u32 byte count, then the bytes.
    Bytes& Str(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        return Raw(text);
    }
    Bytes& Raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes)
            m_bytes.push_back(static_cast<char>(b));
        return *this;
    }
    [[nodiscard]] uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }
    [[nodiscard]] const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A headless test run inside a fresh folder, which is the working folder
// for the test and is removed afterwards.
class ResourceFolderTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("resources_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        m_previous = GetWorkingDirectory();
        SetWorkingDirectory(m_root.string());
    }
    void TearDown() override {
        HeadlessTest::TearDown(); // unmounts, so no file stays open
        SetWorkingDirectory(m_previous);
        std::error_code ignored;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        for (auto it = std::filesystem::recursive_directory_iterator(m_root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (!it->is_symlink()) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(m_root, ignored);
    }

    // Writes a file under the test folder, making its folders.
    void WriteFile(const std::string& relative, const std::string& bytes) const {
        const auto path = m_root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string ReadFile(const std::string& relative) const {
        std::ifstream in(m_root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::string m_previous;
};
