#pragma once
#include "support/LocalePath.h"
#include <clocale>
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
        if (m_built.emplace({"de_DE"}).Failed().empty() && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
            m_name = "de_DE.UTF-8";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    [[nodiscard]] bool Active() const { return !m_name.empty(); }
    // The locale's name; empty when none could be had.
    [[nodiscard]] const std::string& Name() const { return m_name; }

    static constexpr const char* kMissing =
        "no locale with a decimal comma is installed and none could be made (localedef and the "
        "locale sources of the package \"locales\"; scripts/install-deps installs them)";

private:
    std::optional<LocalePath> m_built; // when none is installed
    std::string m_name;
};
