/*
 * Gives a test its own folder, named from a counter that the instances in a process share, with
 * helpers that write and read whole files as raw bytes.
 */
#pragma once
#include "support/ProcessFolder.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class CoreTempFolder {
public:
    CoreTempFolder() : m_folder("core_test_" + std::to_string(++s_counter)) {}

    [[nodiscard]] const std::filesystem::path& Path() const { return m_folder.Path(); }
    [[nodiscard]] std::string operator/(const std::string& name) const { return (Path() / name).string(); }

    // The temporary stream closes at the end of the statement, so the file is complete on return.
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    [[nodiscard]] static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static inline int s_counter = 0;
    ProcessFolder m_folder;
};
