#pragma once
// Locales built with localedef into a private folder that LOCPATH names
// while the object lives, so tests see them whatever the machine has.
#include "support/ProcessFolder.h"
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

class LocalePath {
public:
    // Builds each "<name>.UTF-8" from the names' sources; stops at the first
    // that localedef cannot build (see Failed).
    explicit LocalePath(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string command = "localedef -i " + std::string(name) + " -f UTF-8 '" +
                                        (m_folder.Path() / (std::string(name) + ".UTF-8")).string() +
                                        "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0) {
                m_failed = name;
                return;
            }
        }
        if (const char* old = std::getenv("LOCPATH")) m_oldPath = old;
        setenv("LOCPATH", m_folder.Path().c_str(), 1);
    }
    ~LocalePath() {
        if (!m_failed.empty()) return;
        if (m_oldPath)
            setenv("LOCPATH", m_oldPath->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    LocalePath(const LocalePath&) = delete;
    LocalePath& operator=(const LocalePath&) = delete;

    // The locale that could not be built; empty when all were.
    [[nodiscard]] const std::string& Failed() const { return m_failed; }

private:
    // A folder of its own, also beside another object of this process.
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }

    ProcessFolder m_folder{"built_locales_" + std::to_string(NextNumber())};
    std::string m_failed;
    std::optional<std::string> m_oldPath;
};
