// The language table and the process locale a selected language sets, on
// locales built for the test.
#include "core/Singletone.h"
#include "framework/cLanguageManager.h"
#include "support/HeadlessTest.h"
#include "support/LocalePath.h"
#include "support/StderrCapture.h"
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class LanguageManagerTest : public HeadlessTest {
protected:
    // The manager and the process locale both outlive a test body, so both are undone here;
    // otherwise a language selected in one test would still be current, and its locale still set,
    // in the next.
    void TearDown() override {
        SingletoneBase::DestroyAll();
        std::setlocale(LC_ALL, "C");
        HeadlessTest::TearDown();
    }
    static cLanguageManager& Manager() { return *cLanguageManager::Instance(); }
};

TEST_F(LanguageManagerTest, TableAndCaseBlindFind) {
    struct Row {
        const char* code;
        uint32_t layout;
        const char* locale;
    };
    // The codes mix upper and lower case, so a case-sensitive look-up would fail on "RU", "Ge" and
    // "sP".
    for (const Row& row : {Row{"en", 0x409, "en_US.UTF-8"}, Row{"RU", 0x419, "ru_RU.UTF-8"},
                           Row{"Ge", 0x407, "de_DE.UTF-8"}, Row{"fr", 0x40C, "fr_FR.UTF-8"},
                           Row{"it", 0x410, "it_IT.UTF-8"}, Row{"sP", 0x40A, "es_ES.UTF-8"}}) {
        const sLanguage* language = Manager().Find(row.code);
        ASSERT_NE(language, nullptr) << row.code;
        EXPECT_EQ(language->layout_id, row.layout) << row.code;
        EXPECT_EQ(language->locale, row.locale) << row.code;
    }
    // German is entered as "ge", so "de" must give null rather than some default entry, and the
    // look-ups above must not have made any language current.
    EXPECT_EQ(Manager().Find("de"), nullptr);
    EXPECT_EQ(Manager().GetCurrent(), nullptr);
}

TEST_F(LanguageManagerTest, SelectFindsTheEntryOrAppendsAnEnglishOne) {
    StderrCapture capture; // this machine may lack the locales
    Manager().Select("EN");
    EXPECT_EQ(Manager().GetCurrent(), Manager().Find("en"));
    EXPECT_EQ(Manager().GetCurrent()->code, "en");

    // No entry matches "Pt", so Select must append one that takes the English layout and locale
    // but keeps the spelling it was given.
    Manager().Select("Pt");
    const sLanguage* added = Manager().GetCurrent();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->code, "Pt"); // as passed
    EXPECT_EQ(added->layout_id, 0x409u);
    EXPECT_EQ(added->locale, "en_US.UTF-8");
    Manager().Select("pt");
    EXPECT_EQ(Manager().GetCurrent(), added); // found again, not added twice
}

TEST_F(LanguageManagerTest, SelectDefaultSelectsRussianOnlyWhenNothingIsSelected) {
    StderrCapture capture;
    Manager().SelectDefault();
    EXPECT_EQ(Manager().GetCurrent(), Manager().Find("ru"));
    Manager().Select("fr");
    // With "fr" current, this call has to change nothing.
    Manager().SelectDefault();
    EXPECT_EQ(Manager().GetCurrent(), Manager().Find("fr"));
}

// en_US, ru_RU and de_DE built into a private folder that LOCPATH names.
class BuiltLocales : public LanguageManagerTest {
protected:
    void SetUp() override {
        LanguageManagerTest::SetUp();
        // Failed is empty when all three locales were built; a machine that cannot build them
        // skips the test instead of failing it.
        const std::string& failed = m_locales.emplace({"en_US", "ru_RU", "de_DE"}).Failed();
        if (!failed.empty()) GTEST_SKIP() << "localedef could not build " << failed;
    }
    void TearDown() override {
        // The base puts the locale back to "C" while the built folder still exists; only then is
        // the folder dropped.
        LanguageManagerTest::TearDown();
        m_locales.reset();
    }
    // A null locale only queries the category. The result is copied because a later setlocale may
    // overwrite the string it points to.
    static std::string Category(int category) { return std::setlocale(category, nullptr); }

private:
    std::optional<LocalePath> m_locales;
};

TEST_F(BuiltLocales, TheLanguageSetsCharacterTypesAndCollationWhileNumbersKeepTheirPoint) {
    for (const char* code : {"ru", "ge"}) {
        SCOPED_TRACE(code);
        StderrCapture capture;
        Manager().Select(code);
        EXPECT_EQ(capture.Text(), "");
        const std::string locale = Manager().GetCurrent()->locale;
        EXPECT_EQ(Category(LC_CTYPE), locale);
        EXPECT_EQ(Category(LC_COLLATE), locale);
        // Russian and German write a decimal comma. If LC_NUMERIC followed the language, strtod
        // would stop at the point and return 0, and "%f" would print "0,500000".
        EXPECT_EQ(Category(LC_NUMERIC), "C");
        EXPECT_EQ(Category(LC_MONETARY), "en_US.UTF-8");
        EXPECT_EQ(Category(LC_TIME), "en_US.UTF-8");
        EXPECT_DOUBLE_EQ(std::strtod("0.5", nullptr), 0.5);
        char text[32];
        std::snprintf(text, sizeof text, "%f", 0.5);
        EXPECT_STREQ(text, "0.500000");
    }
}

TEST_F(BuiltLocales, AnAbsentLocaleFallsBackWithOneWarningNamingIt) {
    StderrCapture capture;
    Manager().Select("it");
    const std::string log = capture.Text();
    EXPECT_NE(log.find("it_IT.UTF-8"), std::string::npos) << log;
    // First and last occurrence coincide when there is exactly one; the check above rules out npos
    // on both sides.
    EXPECT_EQ(log.find("it_IT.UTF-8"), log.rfind("it_IT.UTF-8")) << log;
    EXPECT_EQ(Category(LC_CTYPE), "C.UTF-8");
    EXPECT_EQ(Category(LC_COLLATE), "C.UTF-8");
    EXPECT_EQ(Category(LC_NUMERIC), "C");
    EXPECT_EQ(Category(LC_TIME), "en_US.UTF-8");
}

} // namespace
