#pragma once
#include "core/Singletone.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One known language: its code (also the name of its text resource), the
// language id its keyboard layout goes by, and the locale the program runs in.
struct sLanguage {
    std::string code;
    uint32_t layout_id = 0;
    std::string locale;
};

// The language table and the current language. The keyboard layout is the
// desktop's own: text input follows it, so selecting a language loads none.
class cLanguageManager : public Singletone<cLanguageManager> {
public:
    // The table: en, ru, ge, fr, it, sp with their Linux locales.
    cLanguageManager();

    // The first language whose code equals code, both lower-cased; else null.
    [[nodiscard]] sLanguage* Find(std::string_view code) const;
    // Makes the language current (a code outside the table is appended as
    // {code, 0x409, en_US.UTF-8}) and sets the process locale: every
    // category English, character types and collation the language's, and
    // numbers "C" so that they keep their point. A locale the system lacks
    // gives "C.UTF-8" for those two categories, with a warning.
    void Select(std::string_view code);
    // Selects "ru" while no language is selected.
    void SelectDefault();
    [[nodiscard]] sLanguage* GetCurrent() const { return m_current; }

private:
    static void SetLocale(const std::string& locale);

    std::vector<std::unique_ptr<sLanguage>> m_languages;
    sLanguage* m_current = nullptr; // into m_languages
};
