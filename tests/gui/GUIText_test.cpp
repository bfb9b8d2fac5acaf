#include "ControlTestSupport.h"
#include "gui/GUIText.h"
#include "render/model/ModelInstance.h"
#include "support/StderrCapture.h"
#include <cmath>
#include <gtest/gtest.h>

namespace control_test {
namespace {

// The scene's "box" spans x 100 to 200 and y 100 to 200, so the layout box
// is 100 x 100 about the origin: the text is laid out from (-50, -50).
constexpr float kX0 = -50.0f, kY0 = -50.0f;

class TextTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // "grow" starts at 50 x 20 and ends at 100 x 100, and "flat" has no width in either frame,
        // so it offers no room for text.
        LoadScene({{"box", PlacedQuad(100, 100, 100, 100), ""},
                   {"grow", GrowingQuad(300, 300, 50, 20, 100, 100),
                    R"(<state name="appear" frames="0 1" speed="1"/>)"},
                   {"flat", GrowingQuad(500, 500, 0, 10, 0, 20), ""}});
    }

    // The model is set before Update, as the layout box comes from it. Tests that make one window
    // for each case delete it again before the next.
    GUIText& MakeText(const std::u16string& text, const char* alignment = "lt", bool borderFix = false) {
        auto* made = new GUIText("text", user);
        made->SetProperty("model", "gui\\c\\box");
        made->SetProperty("alignment", alignment);
        made->SetProperty("border_fix", borderFix ? "true" : "false");
        made->SetText(text);
        made->Update();
        return *made;
    }
    // The quads' lower left corners, relative to the layout box's corner.
    static std::vector<Vector2> Laid(GUIText& text) {
        // Positions count from the lower left corner of the box with y upwards, so the first line
        // of 20 in a box of 100 has its corner at 100 - 20 = 80.
        std::vector<Vector2> corners = QuadCorners(*text.GetTextModel());
        for (Vector2& corner : corners)
            corner = {corner.x - kX0, corner.y - kY0};
        return corners;
    }
    static std::vector<float> Xs(const std::vector<Vector2>& corners) {
        std::vector<float> xs;
        for (const Vector2& corner : corners)
            xs.push_back(std::round(corner.x * 100.0f) / 100.0f);
        return xs;
    }
};

TEST(TextTokens, CutBlanksBreaksAndWords) {
    struct Token {
        std::u16string text;
        bool lineBreak, blank;
        bool operator==(const Token&) const = default;
    };
    // CR and LF in either order make one break, two of the same kind make two. A break token
    // carries no text.
    const struct {
        const char* why;
        std::u16string text;
        std::vector<Token> tokens;
    } cases[] = {
        {"words and a run of blanks",
         u"ab  cd",
         {{u"ab", false, false}, {u"  ", false, true}, {u"cd", false, false}}},
        {"CR LF is one break", u"a\r\nb", {{u"a", false, false}, {u"", true, false}, {u"b", false, false}}},
        {"LF CR is one break", u"a\n\rb", {{u"a", false, false}, {u"", true, false}, {u"b", false, false}}},
        {"two LF are two breaks",
         u"a\n\nb",
         {{u"a", false, false}, {u"", true, false}, {u"", true, false}, {u"b", false, false}}},
        {"a lone CR breaks", u"a\rb", {{u"a", false, false}, {u"", true, false}, {u"b", false, false}}},
        {"CR CR are two breaks", u"\r\r", {{u"", true, false}, {u"", true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::u16string rest = c.text;
        std::vector<Token> tokens;
        while (!rest.empty()) {
            const TextToken token = TakeToken(rest);
            tokens.push_back({token.text, token.lineBreak, token.blank});
        }
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST_F(TextTest, WrapsBeforeTheWordThatOverflowsAndDropsTheBlanksAfterAWrap) {
    // In the first case "aaa bbb" ends at 70; a blank and "ccc" would reach 110, past the width of
    // 100, so "ccc" starts the next line at x 0 and y 60. Blanks advance by 10 but make no quad. A
    // word that fits no line is not split: twelve letters run on to 120.
    const struct {
        const char* why;
        std::u16string text;
        std::vector<float> xs;
        std::vector<float> ys;
    } cases[] = {
        {"the third word wraps",
         u"aaa bbb ccc",
         {0, 10, 20, 40, 50, 60, 0, 10, 20},
         {80, 80, 80, 80, 80, 80, 60, 60, 60}},
        {"blanks after the wrap go",
         u"aaaaaaaa   bb",
         {0, 10, 20, 30, 40, 50, 60, 70, 0, 10},
         {80, 80, 80, 80, 80, 80, 80, 80, 60, 60}},
        {"a word wider than the box stands alone",
         u"a bbbbbbbbbbbb",
         {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110},
         {80, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}},
        {"a backslash-n pair breaks the paragraph", u"ab\\ncd", {0, 10, 0, 10}, {80, 80, 60, 60}},
        {"two line feeds leave an empty line", u"a\n\nb", {0, 0}, {80, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GUIText& text = MakeText(c.text);
        const std::vector<Vector2> corners = Laid(text);
        EXPECT_EQ(Xs(corners), c.xs);
        std::vector<float> ys;
        for (const Vector2& corner : corners)
            ys.push_back(corner.y);
        EXPECT_EQ(ys, c.ys);
        delete &text;
    }
}

TEST_F(TextTest, AlignsEachLineOnItsOwnWidthAndPlacesTheLinesInTheBox) {
    // Blanks at both ends of a line are left out of its width: "ab" counts 20, so it starts at
    // (100 - 20) / 2 = 40 when centred and at 80 on the right, and "c" at 45 and 90. Centred
    // vertically, two lines of 20 leave 30 above them, which puts the first corner at 100 - 30 -
    // 20 = 50.
    const struct {
        const char* alignment;
        std::vector<float> xs;
        float firstY;
    } cases[] = {
        {"lt", {0, 10, 0}, 80},  {"ct", {40, 50, 45}, 80}, {"rt", {80, 90, 90}, 80},
        {"lc", {0, 10, 0}, 50},  {"lb", {0, 10, 0}, 40}, // bottom starts at n x h
        {"", {0, 10, 0}, 80},                            // left and top
        {"x", {80, 90, 90}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        GUIText& text = MakeText(u"  ab  \nc ", c.alignment);
        const std::vector<Vector2> corners = Laid(text);
        EXPECT_EQ(Xs(corners), c.xs);
        ASSERT_EQ(corners.size(), 3u);
        EXPECT_EQ(corners[0].y, c.firstY);
        EXPECT_EQ(corners[2].y, c.firstY - 20.0f) << "the second line one line height lower";
        delete &text;
    }
}

TEST_F(TextTest, JustifiedLinesEndAtTheRightEdgeAndTheLastLineOfAParagraphDoesNot) {
    // Blanks count 3 units inside a line: "aa bb cc dd " fits, "ee" wraps.
    GUIText& text = MakeText(u"aa bb cc dd ee ff gg", "lt", true);
    // The four words take 80 of 100, and the three gaps share the other 20, 6.67 each: "bb" starts
    // at 20 + 6.67 = 26.67. With blanks of their full 10 the line would be 110 wide, too much for
    // "dd".
    EXPECT_EQ(Xs(Laid(text)), (std::vector<float>{0, 10, 26.67f, 36.67f, 53.33f, 63.33f, 80, 90, // justified
                                                  0, 10, 30, 40, 60, 70}))                       // as typed
        << "the last word of the first line ends at x0 + W";
    // Three blanks of 10 indent the line to 30. The words take 60 of the remaining 70, so the two
    // gaps get 5 each and "bb" starts at 30 + 20 + 5 = 55.
    text.SetText(u"   aa bb cc dd");
    text.Update();
    EXPECT_EQ(Xs(Laid(text)), (std::vector<float>{30, 40, 55, 65, 80, 90, 0, 10}))
        << "the blanks at the start of a paragraph are an indent";
}

TEST_F(TextTest, TheTextFollowsTheModelsBoxAndTurnsWithTheAngle) {
    GUIText& text = MakeText(u"a");
    // The angle is in degrees and turns the text about the lower left corner of the model's box:
    // that corner stays at (100, 100) while the right one goes from (200, 100) to (100, 200).
    const struct {
        float angle;
        Vector3 lowLeft, lowRight;
    } cases[] = {{0.0f, {100, 100, 0}, {200, 100, 0}}, {90.0f, {100, 100, 0}, {100, 200, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        text.SetProperty("angle_z", std::to_string(c.angle));
        text.Update();
        Vector3 low, right;
        text.GetTextPlacement().TransformVector({kX0, kY0, 0}, low);
        text.GetTextPlacement().TransformVector({-kX0, kY0, 0}, right);
        EXPECT_NEAR(low.x, c.lowLeft.x, 1e-3);
        EXPECT_NEAR(low.y, c.lowLeft.y, 1e-3);
        EXPECT_NEAR(right.x, c.lowRight.x, 1e-3);
        EXPECT_NEAR(right.y, c.lowRight.y, 1e-3);
    }
}

TEST_F(TextTest, AGrowingModelCarriesItsTextStretchedWithItsBox) {
    auto* text = new GUIText("text", user);
    text->SetProperty("model", "gui\\c\\grow");
    const Vector3 extent = text->GetFrameSize();
    EXPECT_EQ(extent.x, 100.0f) << "the layout box holds the model's largest frame";
    EXPECT_EQ(extent.y, 100.0f);
    text->SetText(u"a");
    text->SetAnimation("appear");
    text->Update();
    const Matrix4& placement = text->GetTextPlacement();
    EXPECT_FLOAT_EQ(placement[0], 0.5f) << "at the start 50 of 100 wide";
    EXPECT_FLOAT_EQ(placement[5], 0.2f) << "and 20 of 100 high";
    // The layout box begins at -50, which the scale makes -25, so the origin has to sit at 300 +
    // 25 = 325 for the corners to meet.
    EXPECT_FLOAT_EQ(placement[12], 325.0f) << "its corner on the model's corner";
}

TEST_F(TextTest, WithoutALayoutAreaNothingIsLaidOutOrDrawn) {
    auto* bare = new GUIText("bare", user);
    auto* flat = new GUIText("flat", user);
    flat->SetProperty("model", "gui\\c\\flat");
    for (GUIText* text : {bare, flat}) {
        SCOPED_TRACE(text->GetName());
        text->SetText(u"abc");
        EXPECT_TRUE(text->Update());
        EXPECT_FALSE(text->IsDirty());
        EXPECT_TRUE(QuadCorners(*text->GetTextModel()).empty());
        // A zero width must not be divided by when the placement is scaled; that would leave
        // infinities or NaN in the matrix.
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(std::isfinite(text->GetTextPlacement()[i])) << i;
    }
    DrawFrame();
    EXPECT_TRUE(platform::headless::GpuDraws().empty());
}

TEST_F(TextTest, DrawsItsTextAloneAndNothingWhenItIsEmpty) {
    GUIText& text = MakeText(u"");
    auto* child = new GUIWindow("child", &text);
    // The child has a quad it would draw under a plain window, so no draw at all means that the
    // text window does not pass rendering on.
    child->SetProperty("shader", "gui\\plain");
    DrawFrame();
    EXPECT_TRUE(platform::headless::GpuDraws().empty()) << "neither the model nor the child";
    text.SetText(u"ab");
    text.Update();
    DrawFrame();
    EXPECT_EQ(platform::headless::GpuDraws().size(), 1u) << "the text model alone";
}

TEST_F(TextTest, TextIdsComeFromTheTableAtEveryAssignmentAndAMissingFontWaits) {
    LoadTexts({{"HELLO", "hello"}});
    GUIText& text = MakeText(u"");
    text.SetProperty("text_id", "HELLO");
    EXPECT_EQ(text.GetText(), u"hello");
    EXPECT_EQ(text.GetProperty("text_id"), "");
    text.Update();
    EXPECT_FALSE(text.IsDirty());
    text.SetProperty("text_id", "HELLO");
    EXPECT_TRUE(text.IsDirty()) << "the same id again lays out again";
    text.SetProperty("text_id", "");
    text.SetProperty("font_id", "9");
    // Without its font the update fails and the window stays dirty, so a later update tries again.
    // The 5 quads are those of "hello" from the last update that succeeded.
    EXPECT_FALSE(text.Update()) << "no font 9";
    EXPECT_TRUE(text.IsDirty());
    EXPECT_EQ(QuadCorners(*text.GetTextModel()).size(), 5u) << "the last layout stays";
}

TEST_F(TextTest, TextBeyondTheModelsQuadsIsCutWithTheFontsEntry) {
    // 300 words of 4 letters need 1200 quads, and the model holds 1024. The rest is dropped with a
    // message, and the quads that fit stay.
    std::u16string words;
    for (int i = 0; i < 300; ++i)
        words += u"abcd ";
    auto* text = new GUIText("long", user);
    text->SetProperty("model", "gui\\c\\box");
    text->SetText(words);
    StderrCapture log;
    text->Update();
    EXPECT_NE(log.Text().find("Font: characters buffer is overflowed"), std::string::npos) << log.Text();
    EXPECT_EQ(QuadCorners(*text->GetTextModel()).size(), 1024u);
}

} // namespace
} // namespace control_test
