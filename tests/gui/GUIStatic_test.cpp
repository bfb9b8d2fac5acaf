/*
 * Tests static texts: how they wrap and pass text along a chain, where they take text and font
 * from, how they align, and how they scale with a helper model. The fixture sets up a scene of
 * helpers, a text table and a font in which a character is one unit wide, so widths can be counted
 * in letters. Setting a text lays it out along linked statics at once, while Update does the
 * measuring and placing that the size, offset and matrix checks read. Statics hang under the user
 * window, and TearDown deletes them before the scene is released.
 */
#include "GuiTestSupport.h"
#include "SceneTestSupport.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontTable.h"
#include "gui/GUIStatic.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include <cmath>
#include <gtest/gtest.h>

namespace scene_test {
namespace {

// The scene "gui\s": the helpers "w1" to "w3" (each 10 units wide, one above
// the other), "grow" (from 40 x 10 to 80 x 30, in "appear" over one second)
// and "flat" (0 units wide); the texts "en"; font 0 with a fixed advance of
// one unit a character (a font without glyphs).
class StaticTest : public gui_test::GuiTest, public PackedResources {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
        // The boxes start at y 460, 420 and 380, so "w1" is the top one and a chain from "w1" to
        // "w3" reads downwards.
        for (int i = 1; i <= 3; ++i)
            AddPacked<ModelResource>("model", "gui\\s\\w" + std::to_string(i),
                                     PlacedQuad(100, 500.0f - 40.0f * static_cast<float>(i), 10, 30));
        AddPacked<ModelResource>("model", "gui\\s\\grow", GrowingQuad(200, 200, 40, 10, 80, 30));
        AddPacked<ModelResource>("model", "gui\\s\\flat", GrowingQuad(300, 300, 0, 10, 0, 20));
        AddDescribed<cSceneResource>("scene", "gui\\s", R"(<resource name="gui\s" type="scene"><models>
            <model name="w1"/><model name="w2"/><model name="w3"/>
            <model name="grow"><state name="appear" frames="0 1" speed="1"/></model>
            <model name="flat"><state name="appear" frames="0 1" speed="1"/></model></models></resource>)");
        // The models and their descriptions are added first, since the scene finds them by name.
        // Its instances are then updated once before a static uses one as its helper.
        scene.SetByName("gui\\s");
        for (const auto& instance : scene->GetInstances())
            instance->Update();
        AddDescribed<GUITextResource>("text", "en", R"(<resource name="en" type="text"><section name="s">
            <text id="HELLO" text="hello"/><text id="OTHER" text="other"/></section></resource>)");
        GUISystem::Instance()->GetTextTable()->SetResource(ResourceHandle<GUITextResource>("en"));
        // Only id 0 gets a font. Tests that need a missing font use other ids, such as 3 and 7.
        GUISystem::Instance()->GetFontTable()->SetFont(0, cSharedPtr<GUIFont>(new GUIFont()));
        user = GUIWindowManager::Instance()->GetWindow("user");
    }
    void TearDown() override {
        // The loop takes the front child afresh each time, because deleting a window also removes
        // it from its parent's list. An iterator over the list would not survive that.
        while (!user->GetChildren().empty())
            delete user->GetChildren().front();
        GUISystem::Instance()->GetTextTable()->SetResource({});
        scene.Release();
        Forget();
        GuiTest::TearDown();
    }

    // The static belongs to the user window, so tests may leave it to TearDown. Without a helper
    // name the property is not set at all, and the static has no box of its own.
    GUIStatic& MakeStatic(const std::string& name, const char* helper = nullptr, bool link = false) {
        auto* made = new GUIStatic(name, user);
        if (helper != nullptr) made->SetProperty("helper", std::string("gui\\s\\") + helper);
        if (link) made->SetProperty("link", "true");
        return *made;
    }

    ResourceHandle<cSceneResource> scene;
    GUIWindow* user = nullptr;
};

TEST_F(StaticTest, ALinkedChainKeepsWhatFitsAndHandsTheRestOn) {
    GUIStatic& a = MakeStatic("a", "w1", true);
    new GUIWindow("between", user); // not linked: skipped
    GUIStatic& b = MakeStatic("b", "w2", true);
    GUIStatic& c = MakeStatic("c", "w3", true);
    // Each box is 10 units wide. In the first case "aaa bbb " takes 8 and "ccc" would make 11, so
    // it moves on to b. In the third, "aaa " and "bbbbbb" come to exactly 10, and the word is
    // still passed on. The last column names the static that the text reached, which is c even
    // where everything was dropped.
    const struct {
        const char* why;
        std::u16string text;
        std::u16string a, b, c;
        const char* last;
    } cases[] = {
        {"words up to the width", u"aaa bbb ccc ddd", u"aaa bbb ", u"ccc ddd", u"", "b"},
        {"blanks that do not fit are dropped", u"aaaaaaaaa   bb", u"aaaaaaaaa", u"bb", u"", "b"},
        {"a passed word takes the blanks after it along", u"aaa bbbbbb   cc", u"aaa ", u"bbbbbb   ", u"cc",
         "c"},
        {"a newline ends the line, the rest keeps its blanks", u"ab\n  cd", u"ab", u"  cd", u"", "b"},
        {"a word wider than a line passes on whole and is dropped at the end", u"abcdefghijkl x", u"", u"",
         u"", "c"},
        {"what the last static cannot take is dropped", u"aaaaaaa bbbbbbb ccccccc ddd", u"aaaaaaa ",
         u"bbbbbbb ", u"ccccccc ", "c"},
    };
    for (const auto& c_ : cases) {
        SCOPED_TRACE(c_.why);
        // All three are emptied before each case, so that an expected empty text cannot be
        // confused with a leftover and the layout starts afresh.
        b.SetText(u"");
        c.SetText(u"");
        a.SetText(u"");
        a.SetText(c_.text);
        EXPECT_EQ(a.GetText(), c_.a);
        EXPECT_EQ(b.GetText(), c_.b);
        EXPECT_EQ(c.GetText(), c_.c);
        EXPECT_EQ(a.GetProperty("last"), c_.last);
        a.SetText(c_.text);
        EXPECT_EQ(a.GetText(), c_.a) << "set twice: laid out again, the same";
        EXPECT_EQ(b.GetText(), c_.b);
    }
}

TEST_F(StaticTest, ALinkedStaticWithoutAFontKeepsItsWholeTextWithAWarning) {
    GUIStatic& a = MakeStatic("a", "w1", true);
    GUIStatic& b = MakeStatic("b", "w2", true);
    // Without a font there are no widths to break the text by, so a keeps all of it, although 15
    // characters would not fit in 10 units, and b gets nothing.
    a.SetProperty("font_id", "3");
    StderrCapture log;
    a.SetText(u"aaa bbb ccc ddd");
    EXPECT_NE(log.Text().find("Warning: The linked static \"a\" has no font"), std::string::npos)
        << log.Text();
    EXPECT_EQ(a.GetText(), u"aaa bbb ccc ddd");
    EXPECT_EQ(b.GetText(), u"");
}

TEST_F(StaticTest, TextsComeFromTheTableAndAMissingFontLeavesTheStaticDirty) {
    GUIStatic& s = MakeStatic("s");
    s.SetProperty("text_id", "");
    EXPECT_EQ(s.GetTextId(), "") << "the empty id changes nothing";
    // Fetching the text does not depend on the font: the id is looked up and the text can be read,
    // while the size stays 0 until an Update finds a font.
    s.SetProperty("font_id", "7");
    s.SetProperty("text_id", "HELLO");
    EXPECT_EQ(s.GetText(), u"hello");
    EXPECT_EQ(s.GetProperty("text"), "hello");
    EXPECT_TRUE(s.IsDirty());
    s.Update();
    EXPECT_TRUE(s.IsDirty()) << "no font 7: not drawn, still to be drawn";
    EXPECT_EQ(s.GetTextSize().x, 0.0f);
    s.SetProperty("font_id", "0");
    s.Update();
    EXPECT_FALSE(s.IsDirty());
    // Five characters of "hello" at one unit each.
    EXPECT_EQ(s.GetTextSize().x, 5.0f);
    EXPECT_EQ(s.GetTextModel()->GetModel()->GetIndexCount(), 0u) << "a font without glyphs draws no quad";

    // The two UTF-8 bytes C3 A9 become the single UTF-16 unit U+00E9 and turn back into the same
    // bytes when read as a property.
    s.SetProperty("text", "caf\xC3\xA9");
    EXPECT_EQ(s.GetText(), u"caf\u00e9");
    EXPECT_EQ(s.GetProperty("text"), "caf\xC3\xA9");
}

TEST_F(StaticTest, WithoutAHelperItAlignsInTheWholeScreenAndWithOneInTheHelpersBox) {
    GUIStatic& free = MakeStatic("free");
    const Vector3 screen = free.GetFrameSize();
    EXPECT_EQ(screen.x, 1024.0f);
    EXPECT_EQ(screen.y, 768.0f);
    free.SetProperty("alignment", "rt");
    free.SetText(u"abcd");
    free.Update();
    // Aligned right, four characters end at the screen's edge: 1024 - 4 = 1020. Aligned to the
    // top, one line one unit high starts at 768 - 1 = 767.
    EXPECT_EQ(free.GetAlignmentOffset().x, 1020.0f);
    EXPECT_EQ(free.GetAlignmentOffset().y, 767.0f);

    GUIStatic& boxed = MakeStatic("boxed", "w1");
    EXPECT_EQ(boxed.GetFrameSize().x, 10.0f);
    EXPECT_EQ(boxed.GetFrameSize().y, 30.0f);
    boxed.SetText(u"ab");
    boxed.Update();
    const Matrix4& world = boxed.GetWorldMatrix();
    EXPECT_EQ(world[12], 100.0f) << "at the helper's corner";
    EXPECT_EQ(world[13], 460.0f);
}

TEST_F(StaticTest, ScalingMeasuresTheHelpersAppearAndScalesByItsGrowth) {
    // Properties come in name order: "helper" is there before "scaling",
    // whatever the element's order.
    AddPacked<ModelResource>("model", "gui\\g\\grow", GrowingQuad(200, 200, 40, 10, 80, 30));
    // The form brings its own model, and the helper's short name "grow" is resolved to
    // "gui\g\grow" within it.
    AddDescribed<GUIFormResource>("form", "gui\\g", R"(<resource name="gui\g" type="form">
        <models><model name="grow"><state name="appear" frames="0 1" speed="1"/></model></models>
        <form><static name="grown" scaling="true" helper="grow" text="x"/></form></resource>)");
    ResourceHandle<GUIFormResource> form("gui\\g");
    form->CreateWindows(user);
    auto* grown = dynamic_cast<GUIStatic*>(user->FindChild("grown"));
    ASSERT_NE(grown, nullptr);
    ASSERT_EQ(grown->GetHelper(), FindModel("gui\\g\\grow"));
    const Vector3 size = grown->GetHelperSize();
    // The half extents are 20 x 5 at the start and 40 x 15 at the end, so the larger ones are 40
    // and 15. The scale is the current half extent divided by these, which gives 20 / 40 and 5 /
    // 15 while the animation is at its start.
    EXPECT_EQ(size.x, 40.0f) << "the larger half extents of the start and the end";
    EXPECT_EQ(size.y, 15.0f);
    EXPECT_EQ(grown->GetHelper()->animation.GetSequenceName(), "appear");
    EXPECT_TRUE(grown->GetHelper()->animation.IsPlaying()) << "started again from its beginning";
    grown->Update();
    const Matrix4& world = grown->GetWorldMatrix();
    EXPECT_FLOAT_EQ(world[0], 0.5f) << "at the start: 20 of 40";
    EXPECT_FLOAT_EQ(world[5], 5.0f / 15.0f);
    EXPECT_EQ(world[10], 0.0f) << "a helper size of 0 in z scales z by 0";
    EXPECT_EQ(world[12], 200.0f);
    EXPECT_EQ(world[13], 200.0f);
    // This 40 is the full width of the box at the start of the animation, not the half extent of
    // the same number checked above.
    EXPECT_EQ(grown->GetFrameSize().x, 40.0f) << "with scaling, the moving box";
    delete grown;
}

TEST_F(StaticTest, ScalingMeasuresTheEndOfAnAppearWhoseLastFrameRoundsPast) {
    // 3 frames over 5.9 s: rate x duration comes to 3.0000002, just past the last frame.
    AddPacked<ModelResource>("model", "gui\\r\\grow", GrowingQuad(200, 200, 40, 10, 80, 30, 4));
    // The end has to be measured even though the computed frame lies slightly past 3. Wrapping
    // round to the start would give half extents of 20 and 5 in place of 40 and 15.
    AddDescribed<GUIFormResource>("form", "gui\\r", R"(<resource name="gui\r" type="form">
        <models><model name="grow"><state name="appear" frames="0 3" speed="5.9"/></model></models>
        <form><static name="grown" scaling="true" helper="grow" text="x"/></form></resource>)");
    ResourceHandle<GUIFormResource> form("gui\\r");
    form->CreateWindows(user);
    auto* grown = dynamic_cast<GUIStatic*>(user->FindChild("grown"));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetHelperSize().x, 40.0f) << "the end's half extent, not the start's 20";
    EXPECT_EQ(grown->GetHelperSize().y, 15.0f);
    delete grown;
}

TEST_F(StaticTest, AHelperOfNoWidthKeepsThatAxisUnscaled) {
    // The width is 0 at both ends of the animation, so there is nothing to divide by and x keeps
    // the scale 1. The height still scales: half extents of 5 at the start and 10 at the end give
    // 0.5.
    GUIStatic& flat = MakeStatic("flat", "flat");
    flat.SetProperty("scaling", "true");
    EXPECT_EQ(flat.GetHelperSize().x, 0.0f);
    flat.Update();
    const Matrix4& world = flat.GetWorldMatrix();
    EXPECT_EQ(world[0], 1.0f);
    EXPECT_FLOAT_EQ(world[5], 0.5f);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite(world[i])) << i;
}

TEST_F(StaticTest, AnEmptyTextDrawsNeitherItselfNorItsChildren) {
    GUIStatic& s = MakeStatic("s");
    auto* child = new GUIWindow("child", &s);
    // The shader gives the child a quad of its own, so it would show up in the draws if the empty
    // parent let it through.
    child->SetProperty("shader", "gui\\plain");
    DrawFrame();
    const size_t empty = platform::headless::GpuDraws().size();
    s.SetText(u"a");
    s.Update();
    DrawFrame();
    // The list holds the draws of both frames, so a second frame like the first would only double
    // the count. The text itself adds no quad, as its font has no glyphs, which leaves the child
    // as the source of the extra draw.
    EXPECT_GT(platform::headless::GpuDraws().size(), 2 * empty)
        << "the child's quad is drawn once there is text";
}

} // namespace
} // namespace scene_test
