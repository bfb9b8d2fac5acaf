// The fonts and texts that databuild writes into the runnable folder: every
// font loads, every glyph cell lies inside its atlas and has ink, and every
// character of the sample texts has a glyph in every sample font.
#include "FontTestSupport.h"
#include "core/Directory.h"
#include "core/WideCharacters.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/GUIStatic.h"
#include "gui/GUIWindowManager.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "render/model/ModelInstance.h"
#include "render/texture/Image.h"
#include "render/texture/TgaCodec.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace font_test {
namespace {

namespace fs = std::filesystem;

// The tests run from GAME_DIR, because the packs "data" and "localization" are named relative to
// it. The directory change therefore has to come before the two GetPack calls, and the tests rely
// on the font and text registries being filled by then.
class SampleData : public FontResourceTest {
protected:
    void SetUp() override {
        FontResourceTest::SetUp();
        // Taken before the change: a failed ASSERT_TRUE leaves SetUp early, but TearDown still
        // runs and restores from this value.
        m_previous = GetWorkingDirectory();
        ASSERT_TRUE(SetWorkingDirectory(GAME_DIR));
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
    }
    void TearDown() override {
        // The base tears down first, while GAME_DIR is still the working directory, in the reverse
        // order of SetUp.
        FontResourceTest::TearDown();
        SetWorkingDirectory(m_previous);
    }

    // The atlas as the texture reads it: row 0 at the bottom.
    static Image Atlas(const std::string& textureName) {
        // Resource names use backslashes, which are no separators outside Windows. A name such as
        // "fonts\regular" becomes data/fonts/regular.tga, read straight from the folder and not
        // through a pack.
        std::string path = textureName;
        std::replace(path.begin(), path.end(), '\\', '/');
        std::ifstream in(fs::path(GAME_DIR) / "data" / (path + ".tga"), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        cMemoryStream stream = StreamOf(bytes);
        Image image;
        EXPECT_TRUE(TgaCodec().Load(image, stream)) << path;
        return image;
    }

private:
    std::string m_previous;
};

TEST_F(SampleData, EveryFontLoadsAndEveryCellLiesInItsAtlasWithInk) {
    // Without a lower bound an empty registry would let the loop below pass having checked
    // nothing.
    ASSERT_GE(GetFontRegistry().size(), 3u);
    for (const auto& [name, resource] : GetFontRegistry()) {
        SCOPED_TRACE(name);
        // The capture has to start before the handle is made, since making the handle loads the
        // font and writes any error entry.
        StderrCapture log;
        const ResourceHandle<GUIFontResource> font(name);
        const std::string text = log.Text();
        EXPECT_EQ(text.find("Error"), std::string::npos) << text;
        ASSERT_GT(font->GetGlyphs().size(), 60u);
        const Image atlas = Atlas(font->GetDiffuse());
        ASSERT_EQ(atlas.GetBitsPerPixel(), 32u);
        const auto width = static_cast<float>(atlas.GetWidth()),
                   height = static_cast<float>(atlas.GetHeight());
        EXPECT_TRUE(std::has_single_bit(atlas.GetWidth()) && std::has_single_bit(atlas.GetHeight()));
        for (const auto& [code, glyph] : font->GetGlyphs()) {
            SCOPED_TRACE(code);
            // Texture coordinates are fractions of the atlas, so u 0.5 in an atlas 256 wide is
            // texel 128. Rounding keeps a product of 127.9999 from being cut to 127. A negative
            // edge turns into a huge unsigned number and fails the range checks below.
            const auto left = static_cast<uint32_t>(std::lround(glyph.u * width));
            const auto bottom = static_cast<uint32_t>(std::lround(glyph.v * height));
            const auto right = static_cast<uint32_t>(std::lround((glyph.u + glyph.width) * width));
            const auto top = static_cast<uint32_t>(std::lround((glyph.v + glyph.height) * height));
            // These are ASSERTs because the four edges bound the pixel loop, which would otherwise
            // read outside the image data.
            ASSERT_LT(left, right);
            ASSERT_LT(bottom, top);
            ASSERT_LE(right, atlas.GetWidth());
            ASSERT_LE(top, atlas.GetHeight());
            // The advance is measured in cell heights: a cell 12 texels wide and 24 high needs an
            // advance of 0.5, as 0.5 * 24 = 12.
            EXPECT_NEAR(glyph.advance * glyph.height * height, glyph.width * width, 1e-3f)
                << "a cell is as wide as the step";
            // The highest alpha in the cell. A pixel has four bytes with alpha at offset 3, and
            // row 0 is the bottom one, matching v.
            uint32_t ink = 0;
            for (uint32_t y = bottom; y < top; ++y)
                for (uint32_t x = left; x < right; ++x)
                    ink = std::max<uint32_t>(
                        ink, atlas.GetData()[(std::size_t{y} * atlas.GetWidth() + x) * 4 + 3]);
            // Wide spaces may be blank; other glyphs need at least one texel that is more than
            // about half opaque.
            EXPECT_TRUE(IsWideSpace(code) || ink > 128u) << "ink " << ink;
        }
    }
}

TEST_F(SampleData, TheTextsOfBothLanguagesDrawInEverySampleFont) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(GetTextRegistry().count(language), 1u);
        GUITextTable table;
        table.SetResource(ResourceHandle<GUITextResource>(language));
        EXPECT_FALSE(table.GetText("EXIT_TITLE").empty());
        EXPECT_NE(table.GetSectionText("demo", "demo_lines").find(u'\n'), std::u16string::npos);
        for (const auto& [fontName, resource] : GetFontRegistry()) {
            const GUIFont font{ResourceHandle<GUIFontResource>(fontName)};
            // A line feed breaks the line and needs no glyph. The check goes by char16_t unit, so
            // a character outside the basic plane would be looked up as two codes.
            for (const auto& [id, text] : table.GetResource()->GetTexts())
                for (const char16_t c : text)
                    EXPECT_TRUE(c == u'\n' || font.HasGlyph(c))
                        << fontName << " lacks " << int(c) << " of " << id;
        }
    }
    GUITextTable russian;
    russian.SetResource(ResourceHandle<GUITextResource>("ru"));
    // U+0401 lies outside the contiguous Cyrillic range U+0410 to U+044F, so a font made from that
    // range alone would lack it.
    EXPECT_NE(russian.GetText("DEMO_CYRILLIC").find(u'\x0401'), std::u16string::npos) << "Ё";
}

TEST_F(SampleData, AStaticDrawsEachNewTextWhole) {
    GUISystem::Instance()->Init();
    GUISystem::Instance()->GetFontTable()->SetFont(
        0, cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>("fonts\\regular"))));
    GUIStatic label("label", GUIWindowManager::Instance()->GetWindow("user"));
    label.SetProperty("font_id", "0");
    // The lengths grow and then shrink, so both a buffer that stays too small and quads left over
    // from the longer text would show up.
    const struct {
        const char* text;
        uint32_t quads;
    } texts[] = {{"abc", 3}, {"abcdefgh", 8}, {"ab", 2}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        label.SetProperty("text", t.text);
        label.Update();
        // Two triangles per character quad: 6, 16 and 4 primitives, each after a single Update.
        EXPECT_EQ(label.GetTextModel()->GetPrimitiveCount(), 2 * t.quads) << "in the frame that sets it";
    }
}

} // namespace
} // namespace font_test
