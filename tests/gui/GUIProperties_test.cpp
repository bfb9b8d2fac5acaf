/*
 * Checks how window properties travel between text and values, in both directions. The first tests
 * call the conversion functions directly, and the later ones go through SetProperty and read the
 * result from the window's getters. Incomplete or malformed text is not refused: each type has its
 * own fallback, and the tables of cases pin those down.
 */
#include "gui/AlphaCurve.h"
#include "gui/GUIProperties.h"
#include "gui/GUIWindow.h"
#include "support/HeadlessTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using GUIProperties = HeadlessTest;

// The value starts out value-initialised, and whatever the text leaves out has to be filled in by
// PropertyTextTo.
template <class T> T FromText(const char* text) {
    T value{};
    PropertyTextTo(text, value);
    return value;
}

void ExpectMatrix(const Matrix4& seen, const float (&expected)[16]) {
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(seen[i], expected[i]) << "element " << i;
}

TEST_F(GUIProperties, TextsLeavingNumbersOutTakeTheIdentityOneOrZero) {
    // The text holds four rows of three numbers, so the fourth text number lands in element 4, not
    // 3. Elements 3, 7, 11 and 15 are never read and come from the identity.
    ExpectMatrix(FromText<Matrix4>("1 2 3 4 5 6 7 8 9 10 11 12"),
                 {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1});
    // With five numbers the last one, 3, is the second of the second row and so lands in element
    // 5.
    ExpectMatrix(FromText<Matrix4>("2 0 0 0 3"), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    ExpectMatrix(FromText<Matrix4>(""), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

    const Color half = FromText<Color>("0.5 0.25");
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.25f);
    EXPECT_FLOAT_EQ(half.b, 1.0f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);

    const Vector3 v = FromText<Vector3>("  -4.5\t7 junk 9");
    EXPECT_FLOAT_EQ(v.x, -4.5f);
    EXPECT_FLOAT_EQ(v.y, 7.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f) << "reading stops at the first text that is not a number";

    const Vector2 uv = FromText<Vector2>("3");
    EXPECT_FLOAT_EQ(uv.x, 3.0f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
}

TEST_F(GUIProperties, ValuesAreWrittenBackInTheirOwnFormat) {
    // Writing mirrors reading: twelve numbers without the fourth column, the translation last.
    EXPECT_EQ(PropertyText(Matrix4::Translation(5.0f, 6.0f, 7.0f)),
              "1.000000 0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 1.000000 "
              "5.000000 6.000000 7.000000");
    EXPECT_EQ(PropertyText(Color{0.5f, 1.0f, 0.0f, 0.25f}), "0.500000 1.000000 0.000000 0.250000");
    EXPECT_EQ(PropertyText(Vector3{1.0f, -2.0f, 3.5f}), "1.000000 -2.000000 3.500000");
    EXPECT_EQ(PropertyText(Vector2{2.0f, 3.0f}), "2.000000 3.000000");
}

TEST_F(GUIProperties, TheBasePropertiesSetTheWindowFromText) {
    GUIWindow parent("parent", nullptr);
    auto* window = new GUIWindow("window", &parent);

    window->SetProperty("size", "10 20 30");
    EXPECT_FLOAT_EQ(window->GetSize().x, 10.0f);
    EXPECT_FLOAT_EQ(window->GetSize().y, 20.0f);
    EXPECT_FLOAT_EQ(window->GetSize().z, 1.0f) << "depth is always 1";

    window->SetProperty("matrix", "1 0 0 0 2 0 0 0 3 7 8 9");
    ExpectMatrix(window->GetLocalMatrix(), {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 7, 8, 9, 1});
    // A shorter text starts from the identity again and not from the matrix set before: the 3 in
    // element 10 goes back to 1 and the translation 7 8 9 to 0.
    window->SetProperty("matrix", "2 0 0 0 2");
    ExpectMatrix(window->GetLocalMatrix(), {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

    window->SetProperty("visible", "0");
    EXPECT_FALSE(window->IsVisible());
    window->SetProperty("visible", "true");
    EXPECT_TRUE(window->IsVisible());
    window->SetProperty("enable", "yes");
    EXPECT_FALSE(window->IsEnabled()) << "only \"1\" and \"true\" are true";

    window->SetProperty("color", "0.5 0.5 0.5 0.5");
    EXPECT_FLOAT_EQ(window->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(window->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(window->GetVisual().GetColor().a, 0.5f) << "the window's \"color\" reaches the visual";
}

TEST_F(GUIProperties, AlphaTextsAddKeysInPercent) {
    // The text is a position and a percentage, so "5,50" gives 50 / 100 = 0.5 at position 5. A
    // part that is absent or no number counts as 0, and a third part is ignored.
    const struct {
        const char* text;
        float position, value;
    } cases[] = {
        {"5,50", 5.0f, 0.5f},      {"5", 5.0f, 0.0f},   {",100", 0.0f, 1.0f},
        {"2.5,25,7", 2.5f, 0.25f}, {"x,y", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs a new window, since every "alpha" text adds a key and the count below
        // has to be 1.
        GUIWindow window("window", nullptr);
        EXPECT_EQ(window.GetAlphaCurve(), nullptr);
        window.SetProperty("alpha", c.text);
        ASSERT_NE(window.GetAlphaCurve(), nullptr);
        ASSERT_EQ(window.GetAlphaCurve()->GetKeys().size(), 1u);
        EXPECT_FLOAT_EQ(window.GetAlphaCurve()->GetKeys()[0].position, c.position);
        EXPECT_FLOAT_EQ(window.GetAlphaCurve()->GetKeys()[0].value, c.value);
    }
}

TEST_F(GUIProperties, AlignmentLettersChooseTheRules) {
    // The first letter sets the low four bits (l 1, c 2, r 3) and the second the high four (t 1, c
    // 2, b 3), so "lb" is 0x31. Unknown and capital letters end up as 3, letters after the second
    // are ignored, and fewer than two letters give 0.
    const struct {
        const char* text;
        uint32_t flags;
    } cases[] = {
        {"lt", 0x11}, {"cc", 0x22}, {"rb", 0x33},  {"lb", 0x31}, {"ct", 0x12},
        {"xz", 0x33}, {"LT", 0x33}, {"ccc", 0x22}, {"c", 0x00},  {"", 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        GUIWindow window("window", nullptr);
        window.SetProperty("alignment", c.text);
        EXPECT_EQ(window.GetAlignment(), c.flags);
    }
}

TEST_F(GUIProperties, UnknownNamesBecomeTextThatReadsBack) {
    GUIWindow window("window", nullptr);
    // Reading a name that was not set gives an empty text and no error, before and after other
    // names are stored.
    EXPECT_EQ(window.GetProperty("last"), "");
    window.SetProperty("last", "next_page");
    EXPECT_EQ(window.GetProperty("last"), "next_page");
    window.SetProperty("model", "scene\\frame");
    EXPECT_EQ(window.GetProperty("model"), "scene\\frame") << "the visual's name, even when not found";
    EXPECT_EQ(window.GetProperty("never set"), "");
}

} // namespace
