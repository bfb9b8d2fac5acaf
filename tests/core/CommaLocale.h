#pragma once
#include "CoreTempFolder.h"
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

// A locale that writes a comma for the decimal point, in force while it
// lives. An installed one is taken; otherwise it is made on the spot from the
// locale sources (scripts/install-deps installs them), so that the tests of
// locale-free numbers run on a machine that has only the C locale.
class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                m_name = name;
                return;
            }
        }
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (m_folder / "de_DE.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        if (const char* old = std::getenv("LOCPATH")) m_oldPath = old;
        setenv("LOCPATH", m_folder.Path().c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) m_name = "de_DE.UTF-8";
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        if (m_oldPath)
            setenv("LOCPATH", m_oldPath->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    [[nodiscard]] bool Active() const { return !m_name.empty(); }
    // The locale's name; empty when none could be had.
    [[nodiscard]] const std::string& Name() const { return m_name; }

    static constexpr const char* kMissing =
        "no locale with a decimal comma is installed and none could be made (localedef and the "
        "locale sources of the package \"locales\"; scripts/install-deps installs them)";

private:
    CoreTempFolder m_folder;
    std::optional<std::string> m_oldPath;
    std::string m_name;
};
