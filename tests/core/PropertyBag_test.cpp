/*
 * Checks that text put into a named slot reaches the variable or setter behind it, and that
 * reading the slot gives the text of the current value. The tests go from slots bound to a plain
 * variable, through slots that hold only text, to values that call a getter and a setter on an
 * owner. The earlier tests drive everything through the bag by name, while the last two build the
 * value objects directly. Bindings point at locals of the test, so a name may be read or written
 * only while its variable or owner is alive.
 */
#include "core/PropertyBag.h"
#include "core/cDelegate.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A name that was never set reads as empty text, so a misspelt name shows up here as a failed
// comparison.
std::string Read(PropertyBag& bag, const char* name) {
    return bag[name].GetText();
}

// An owner with a value behind a getter and a setter, as windows bind theirs.
struct Owner {
    // Getters hand their result over through the out parameter. If no getter is called, the
    // caller's variable keeps what it held before, which is what the last test is about.
    void GetNumber(int32_t& out) { out = number; }
    void SetNumber(const int32_t& in) { number = in; }
    void GetName(std::string& out) { out = name; }
    void SetName(const std::string& in) { name = in; }
    void GetFlag(bool& out) { out = flag; }
    void SetFlag(const bool& in) { flag = in; }
    void GetTitle(std::u16string& out) { out = title; }
    void SetTitle(const std::u16string& in) { title = in; }
    void GetKey(char16_t& out) { out = key; }
    void SetKey(const char16_t& in) { key = in; }
    void SetRatio(const float& in) { ratio = in; }

    int32_t number = 0;
    std::string name;
    bool flag = false;
    std::u16string title;
    char16_t key = 0;
    float ratio = 0.0f;
};

} // namespace

// Numbers are read from the start of the text up to the first character that does not fit: "12abc"
// gives 12, and "0.5" gives 0 as an integer because reading stops at the dot. A truth value is
// true for exactly "1" and "true". An integer that is too large stops at INT32_MAX, while the
// float takes the nearest value it can hold, 99999997952.
TEST(PropertyValueModifier, ParsesAndWritesTheVariable) {
    const struct {
        const char* text;
        int32_t number;
        const char* numberText;
        float ratio;
        const char* ratioText;
        bool flag;
    } cases[] = {
        {"12abc", 12, "12", 12.0f, "12.000000", false},
        {"abc", 0, "0", 0.0f, "0.000000", false},
        {"  -7", -7, "-7", -7.0f, "-7.000000", false},
        {"0.5", 0, "0", 0.5f, "0.500000", false},
        {"1", 1, "1", 1.0f, "1.000000", true},
        {"true", 0, "0", 0.0f, "0.000000", true},
        {"TRUE", 0, "0", 0.0f, "0.000000", false},
        {"True", 0, "0", 0.0f, "0.000000", false},
        {"", 0, "0", 0.0f, "0.000000", false},
        {"99999999999", INT32_MAX, "2147483647", 99999999999.0f, "99999997952.000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 42 is expected in no row, so a number that is not written fails the test. The flag
        // starts as true, so the rows that expect false prove a write.
        int32_t number = 42;
        float ratio = 42.0f;
        bool flag = true;
        // The bag is new for each row. In a used one, the text of the row before would be passed
        // on to the variables when they are registered.
        PropertyBag bag;
        RegisterIntProperty(bag, "number", &number);
        RegisterFloatProperty(bag, "ratio", &ratio);
        RegisterBoolProperty(bag, "flag", &flag);
        for (const char* name : {"number", "ratio", "flag"})
            bag[name].SetText(c.text);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(ratio, c.ratio);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(Read(bag, "number"), c.numberText);
        EXPECT_EQ(Read(bag, "ratio"), c.ratioText);
        EXPECT_EQ(Read(bag, "flag"), c.flag ? "true" : "false");
    }
}

// Whether the slot already holds something decides which way the first value travels. An existing
// text or binding overwrites the variable, while a new name leaves the variable alone and takes
// its value from it.
TEST(PropertyBag, BindingTakesOverTextSetBeforeIt) {
    PropertyBag bag;
    bag["volume"].SetText("7");
    int32_t volume = 100;
    RegisterIntProperty(bag, "volume", &volume);
    EXPECT_EQ(volume, 7) << "the waiting text reaches the variable at once";

    int32_t fresh = 100;
    RegisterIntProperty(bag, "fresh", &fresh);
    EXPECT_EQ(fresh, 100) << "a new name leaves the variable as it was";
    EXPECT_EQ(Read(bag, "fresh"), "100");
    fresh = 55;
    EXPECT_EQ(Read(bag, "fresh"), "55") << "reading asks the variable each time";

    // The slot reads 55 from the first variable and hands it to the second, which started at 0.
    // From then on only the second one follows the slot.
    int32_t second = 0;
    RegisterIntProperty(bag, "fresh", &second);
    EXPECT_EQ(second, 55) << "a second binding receives the first one's value";
    bag["fresh"].SetText("3");
    EXPECT_EQ(second, 3);
    EXPECT_EQ(fresh, 55) << "the first binding is released";
}

TEST(PropertyBag, SlotsWithoutAVariableKeepText) {
    PropertyBag bag;
    EXPECT_EQ(Read(bag, "never set"), "");
    bag["plain"].SetText("some text");
    EXPECT_EQ(Read(bag, "plain"), "some text");

    // Binding an empty value turns the old value into a text store of its text.
    bool flag = true;
    RegisterBoolProperty(bag, "flag", &flag);
    PropertyBag::Bind(bag["flag"], cSharedPtr<PropertyValue>());
    // The text was taken while the flag was true. Changing the variable afterwards must not show,
    // because the slot no longer looks at it.
    flag = false;
    EXPECT_EQ(Read(bag, "flag"), "true");
}

// The delegates keep the address of the owner, so it is declared before the bag and destroyed
// after it.
TEST(PropertyFunctions, ForwardToGetterAndSetter) {
    Owner owner;
    PropertyBag bag;
    bag["number"].SetText("9");
    bag.BindInt("number", MakeDelegate(&owner, &Owner::GetNumber), MakeDelegate(&owner, &Owner::SetNumber));
    EXPECT_EQ(owner.number, 9) << "the waiting text reaches the setter at once";
    bag["number"].SetText("12abc");
    EXPECT_EQ(owner.number, 12);
    owner.number = -3;
    EXPECT_EQ(Read(bag, "number"), "-3");

    bag.BindString("name", MakeDelegate(&owner, &Owner::GetName), MakeDelegate(&owner, &Owner::SetName));
    bag["name"].SetText("Main Menu");
    EXPECT_EQ(owner.name, "Main Menu");
    owner.name = "other";
    EXPECT_EQ(Read(bag, "name"), "other");

    bag.BindBool("flag", MakeDelegate(&owner, &Owner::GetFlag), MakeDelegate(&owner, &Owner::SetFlag));
    bag["flag"].SetText("1");
    EXPECT_TRUE(owner.flag);
    // "yes" is neither "1" nor "true", so the setter receives false. The flag was true from the
    // step before, which makes the call visible.
    bag["flag"].SetText("yes");
    EXPECT_FALSE(owner.flag);
    owner.flag = true;
    EXPECT_EQ(Read(bag, "flag"), "true");
}

TEST(PropertyFunctions, WideTextsTravelAsUtf8) {
    Owner owner;
    PropertyFunctions<std::u16string> title(MakeDelegate(&owner, &Owner::GetTitle),
                                            MakeDelegate(&owner, &Owner::SetTitle));
    // The text holds a backslash and the letter n as two characters, not a line break. The two
    // bytes C3 A9 are one e acute.
    title.Set("Caf\xC3\xA9\\nBar");
    EXPECT_EQ(owner.title, u"Caf\u00e9\nBar") << "a backslash and n become a line break";
    owner.title = u"\u20ac";
    std::string text;
    title.Get(text);
    EXPECT_EQ(text, "\xE2\x82\xAC");

    PropertyFunctions<char16_t> key(MakeDelegate(&owner, &Owner::GetKey),
                                    MakeDelegate(&owner, &Owner::SetKey));
    // Two bytes become the single unit 00E9, and the z after it is dropped. A character value
    // keeps one unit however long the text is.
    key.Set("\xC3\xA9z");
    EXPECT_EQ(owner.key, u'\u00e9') << "the first UTF-16 unit";
    key.Set("");
    EXPECT_EQ(owner.key, u'\0');
    owner.key = u'A';
    key.Get(text);
    EXPECT_EQ(text, "A");
}

// A value without getter still has to give a defined text. Numbers and truth values write their
// zero, and wide text and characters write nothing, which replaces the old content. Narrow text
// leaves the caller's string untouched.
TEST(PropertyFunctions, AMissingGetterOrSetterIsHarmless) {
    Owner owner;
    // Without getter a number or truth value reads as 0 or false, never as
    // whatever a local happened to hold.
    PropertyFunctions<int32_t> number({}, MakeDelegate(&owner, &Owner::SetNumber));
    PropertyFunctions<float> ratio({}, MakeDelegate(&owner, &Owner::SetRatio));
    PropertyFunctions<bool> flag({}, {});
    PropertyFunctions<std::u16string> title({}, {});
    PropertyFunctions<char16_t> key({}, {});
    PropertyFunctions<std::string> name({}, {});
    const struct {
        const char* why;
        // References to the common base let one loop call Get and Set on all six kinds.
        PropertyValue& value;
        const char* expected;
    } cases[] = {
        {"int", number, "0"},    {"float", ratio, "0.000000"},
        {"bool", flag, "false"}, {"wide text", title, ""},
        {"character", key, ""},  {"narrow text is left as it was", name, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The old content is put back for each row, so a Get that writes nothing is told apart
        // from one that writes empty text.
        std::string text = "before";
        c.value.Get(text);
        EXPECT_EQ(text, c.expected);
        c.value.Set("1"); // no setter: nothing happens, nothing breaks
    }
    // These two do have setters, and the loop has already sent them 1. The new values 77 and 0.25
    // show that writing works without a getter.
    number.Set("77");
    ratio.Set("0.25");
    EXPECT_EQ(owner.number, 77);
    EXPECT_EQ(owner.ratio, 0.25f);
}
