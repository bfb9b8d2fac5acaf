// Profile file names: one per name, and back to the name.
#include "framework/ProfileBase.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A name whose units all lie in 32 to 255 is written as their decimal numbers without separators.
// Any other unit switches the whole name to "u" and four hex digits per unit. Decimal needs no
// separators because two-digit units start with 3 to 9 and three-digit ones with 1 or 2:
// "65110110" splits only as 65, 110, 110.
TEST(ProfileFileName, EveryNameHasItsOwnFileAndTheFileGivesTheNameBack) {
    const struct {
        const char* why;
        std::u16string name;
        std::string file;
    } cases[] = {
        {"decimal units", u"Ann", "65110110.prf"},
        {"lower case", u"a", "97.prf"},
        {"upper case", u"A", "65.prf"},
        {"a unit above 255", u"hь", "u0068044c.prf"},
        {"the same digits in decimal", u"Бd", "u04110064.prf"},
        {"a surrogate pair", u"\U0001F600", "ud83dde00.prf"},
        {"a unit below 32", u"a\tb",
         "u00610009"
         "0062.prf"},
        {"the access code", u"20406080", "5048524854485648.prf"},
        {"the highest decimal unit", u"\u00ff ", "25532.prf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ProfileBase::FileNameOf(c.name), c.file);
        EXPECT_EQ(ProfileBase::NameOfFile(c.file), c.name);
    }
    ProfileBase profile("ZWPRF", 102);
    profile.base_folder = "home";
    profile.SetName(u"Ann");
    EXPECT_EQ(profile.GetPath(), "home\\usersdata\\profiles\\65110110.prf");
}

// A file must be exactly what its name would produce. "u0041" would decode to "A", which is stored
// as "65.prf"; "651" leaves a lone 1; 31 is below the decimal range.
TEST(ProfileFileName, FileNamesNoNameHasAreNotTakenForProfiles) {
    for (const char* file : {"u0041.prf", "651.prf", "6.prf", "abc.prf", "65110110.txt", ".prf", "u.prf",
                             "u00g1.prf", "65110110.PRF", "31.prf"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(ProfileBase::NameOfFile(file).has_value());
    }
}

} // namespace
