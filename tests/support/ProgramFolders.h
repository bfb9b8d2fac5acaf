#pragma once
#include "support/ProcessFolder.h"
#include <cstdlib>
#include <filesystem>
#include <string>

// The per-user folder (settings, log) and the runtime folder (the
// single-instance lock) of a program started in this process, its own and
// removed afterwards.
class ProgramFolders {
public:
    explicit ProgramFolders(const std::string& name) : m_folder(name) {
        std::filesystem::create_directories(m_folder.Path() / "runtime");
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_folder.Path() / "runtime").c_str(), 1);
    }

private:
    ProcessFolder m_folder;
};
