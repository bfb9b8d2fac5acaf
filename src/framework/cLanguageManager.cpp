/*
 * Keeps a table of languages and turns the selected one into the process locale. Select looks the
 * code up without regard to case, appends an entry when there is none, and passes the entry's
 * locale to SetLocale. The constructor only fills the table; the locale stays untouched until
 * Select or SelectDefault runs.
 */
#include "framework/cLanguageManager.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include <clocale>

namespace {

constexpr const char* kEnglishLocale = "en_US.UTF-8";
constexpr const char* kFallbackLocale = "C.UTF-8";

// Sets one category; a locale the system lacks gives the fallback, with a
// warning. True when the locale itself was set.
bool SetCategory(int category, const std::string& locale) {
    if (std::setlocale(category, locale.c_str()) != nullptr) return true;
    std::setlocale(category, kFallbackLocale);
    return false;
}

} // namespace

cLanguageManager::cLanguageManager() {
    const sLanguage table[] = {
        {"en", 0x409, "en_US.UTF-8"}, {"ru", 0x419, "ru_RU.UTF-8"}, {"ge", 0x407, "de_DE.UTF-8"},
        {"fr", 0x40C, "fr_FR.UTF-8"}, {"it", 0x410, "it_IT.UTF-8"}, {"sp", 0x40A, "es_ES.UTF-8"},
    };
    for (const sLanguage& language : table)
        m_languages.push_back(std::make_unique<sLanguage>(language));
}

sLanguage* cLanguageManager::Find(std::string_view code) const {
    const std::string wanted = LowerCased(code);
    for (const auto& language : m_languages)
        if (LowerCased(language->code) == wanted) return language.get();
    return nullptr;
}

void cLanguageManager::Select(std::string_view code) {
    m_current = Find(code);
    if (m_current == nullptr) {
        // Entries are held by pointer, so growing the vector does not move them and pointers given
        // out by Find or GetCurrent stay valid.
        m_languages.push_back(
            std::make_unique<sLanguage>(sLanguage{std::string(code), 0x409, kEnglishLocale}));
        m_current = m_languages.back().get();
    }
    SetLocale(m_current->locale);
}

void cLanguageManager::SelectDefault() {
    if (m_current == nullptr) Select("ru");
}

void cLanguageManager::SetLocale(const std::string& locale) {
    // LC_ALL overwrites every category, so it must come before the single ones.
    bool found = SetCategory(LC_ALL, kEnglishLocale);
    if (!found) LOG_WARNING("Locale %s is not installed; %s is used", kEnglishLocale, kFallbackLocale);
    if (locale != kEnglishLocale) {
        found = SetCategory(LC_CTYPE, locale);
        // The call stands left of && so that collation is set even when character types failed.
        found = SetCategory(LC_COLLATE, locale) && found;
        if (!found) LOG_WARNING("Locale %s is not installed; %s is used", locale.c_str(), kFallbackLocale);
    }
    std::setlocale(LC_NUMERIC, "C");
}
