#pragma once
#include "platform/System.h"
#include <filesystem>
#include <string>
#include <system_error>

// An empty folder of this process under the temporary folder, named with the
// process id so that parallel runs never meet, removed with everything in it
// when it goes.
class ProcessFolder {
public:
    explicit ProcessFolder(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() /
                 (name + "-" + std::to_string(platform::GetCurrentProcessId()))) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        std::filesystem::create_directories(m_path);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
