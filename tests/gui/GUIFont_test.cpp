/*
 * Runs fonts along their whole path: a description or its binary form becomes a font resource, the
 * resource copies its glyphs from separate font data and builds a shader, and a GUIFont on top of
 * it measures text and writes quads into a model. The model's index count is the state these calls
 * share: at six indices a quad it tells how much text the model holds, and appended text goes
 * after that. Taking a ResourceHandle is what loads a resource, so a test that expects log lines
 * starts its capture before the handle.
 */
#include "FontTestSupport.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/TextModel.h"
#include "gui/cGUIFontDataResource.h"
#include "render/model/ModelInstance.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace font_test {
namespace {

namespace gpu = platform::gpu;

// The path and number are part of the searched text, so a change of the logged prefix breaks these
// tests as surely as a change of the wording.
constexpr const char* kOverflow = "sources\\GUIFont(118): Error: Font: characters buffer is overflowed";

// Tells one log entry from a repeated one, which a plain find cannot. The search resumes one
// character after each hit, so overlapping matches count too: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class Fonts : public FontResourceTest {
protected:
    void SetUp() override {
        FontResourceTest::SetUp();
        // Carries the name that MakeFont writes as "diffuse", so it has to be registered before a
        // test loads a font.
        AddTexture("fonts\\texture", render_test::UniformImage(4, 4, 32, {255, 255, 255, 128}));
    }

    // A "font" over font data of those glyphs; attributes go into its
    // description beside "fnt" and "diffuse".
    ResourceHandle<GUIFontResource> MakeFont(const std::string& name, const std::vector<GlyphEntry>& glyphs,
                                             const std::string& attributes = "size=\"32\" space=\"0.5\"") {
        // The font data are registered first because the handle taken at the end loads the font,
        // and that load looks up the name given as "fnt". For "fonts\latin" this is
        // "fonts\latin_data".
        AddPacked<cGUIFontDataResource>("font_file", name + "_data", FontDataFile(glyphs));
        AddDescribed<GUIFontResource>("font", name,
                                      "<resource fnt=\"" + name + "_data\" diffuse=\"fonts\\texture\" " +
                                          attributes + "/>");
        return ResourceHandle<GUIFontResource>(name);
    }

    // Counts the quads that would be drawn, not those the buffers have room for: 12 indices are 2
    // quads, while a new text model has 6144 index slots and counts 0.
    static uint32_t Quads(const ModelInstance& model) { return model.GetModel()->GetIndexCount() / 6; }
    // Quad n starts at element 4 * n. Its element 1 is the corner at the pen, which is why the
    // tests below look at 4 * n + 1 for positions.
    static const gpu::Vertex* Vertices(const ModelInstance& model) {
        uint32_t start = 0, count = 0;
        const auto* vertices = static_cast<const gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
        model.GetVertexBuffer()->Unlock();
        return vertices;
    }
};

// 'A' advance 0.75, 'B' 0.5, a blank glyph of advance 0.25, the ideographic space.
std::vector<GlyphEntry> Latin() {
    // At the size of 32 that MakeFont uses by default, these glyphs are 24, 16, 8 and 32 wide. The
    // two blanks have glyphs, so they advance by their own width and not by the font's space of
    // 16.
    return {Glyph(u'A', 0.75f), Glyph(u'B', 0.5f), Glyph(u' ', 0.25f), Glyph(u'\x3000', 1.0f)};
}

TEST_F(Fonts, TheDescriptionAndTheBinaryFormCarryTheSameFields) {
    auto& described = AddDescribed<GUIFontResource>(
        "font", "fonts\\described",
        R"(<resource fnt="fonts\glyphs" diffuse="fonts\texture" opacity="fonts\mask" size="24" space="0.3" shift="1.5" upper_case="true"/>)");
    cMemoryStream saved;
    described.Save(saved);
    Layout expected;
    // The binary form has no field names, so this order is the format: font data, diffuse and
    // opacity names, then size, space and shift, then one byte for the upper-case flag.
    expected.Str("fonts\\glyphs").Str("fonts\\texture").Str("fonts\\mask").Floats({24.0f, 0.3f, 1.5f}).U8(1);
    EXPECT_EQ(BytesOf(saved), expected.Body());

    // Reading the saved bytes back under another name checks the reader against the writer, each
    // field with a value that differs from its default.
    AddPacked<GUIFontResource>("font", "fonts\\compiled", BytesOf(saved));
    const ResourceHandle<GUIFontResource> compiled("fonts\\compiled");
    ASSERT_TRUE(compiled);
    EXPECT_EQ(compiled->GetFontDataName(), "fonts\\glyphs");
    EXPECT_EQ(compiled->GetDiffuse(), "fonts\\texture");
    EXPECT_EQ(compiled->GetOpacity(), "fonts\\mask");
    EXPECT_FLOAT_EQ(compiled->GetSize(), 24.0f);
    EXPECT_FLOAT_EQ(compiled->GetSpace(), 0.3f);
    EXPECT_FLOAT_EQ(compiled->GetShift(), 1.5f);
    EXPECT_TRUE(compiled->IsUpperCase());
}

TEST_F(Fonts, AnArchivedFontSavesItsDataAsTheyAreBeforeItsFirstLoad) {
    Layout form;
    form.Str("fonts\\glyphs").Str("fonts\\texture").Str("").Floats({20.0f, 0.5f, 1.0f}).U8(0);
    const Bytes data = form.Body();
    // No handle is taken here, so the font's fields are still unread when it is saved. A Save that
    // wrote the fields would give defaults in place of these names and numbers.
    cResource& font = AddPacked<GUIFontResource>("font", "fonts\\archived", data);
    cMemoryStream saved;
    font.Save(saved);
    EXPECT_EQ(BytesOf(saved), data);
}

TEST_F(Fonts, DamagedBinaryFormKeepsTheDefaultsWithAnError) {
    Layout cut;
    cut.Str("fonts\\glyphs").U32(4000); // the diffuse name runs past the data
    AddPacked<GUIFontResource>("font", "fonts\\damaged", cut.Body());
    // The capture starts before the handle, because the data are parsed, and the error is logged,
    // when the handle loads the font.
    StderrCapture log;
    const ResourceHandle<GUIFontResource> font("fonts\\damaged");
    EXPECT_NE(log.Text().find("Error: Incorrect \"fonts\\damaged\" file format"), std::string::npos);
    ASSERT_TRUE(font);
    // The font data name comes before the damage and could be read, yet it stays empty as well: a
    // failed read leaves none of its values behind. The handle itself is still valid.
    EXPECT_EQ(font->GetFontDataName(), "");
    EXPECT_FLOAT_EQ(font->GetSize(), 1.0f);
    EXPECT_TRUE(font->GetGlyphs().empty());
}

TEST_F(Fonts, DescriptionDefaultsAndFlagSpellings) {
    // Together with the "true" of the first test, these cases fix the spellings: "true" and "1"
    // switch the flag on, while "yes" and a missing attribute leave it off.
    const struct {
        const char* attributes;
        bool upperCase;
    } cases[] = {{"", false}, {R"(upper_case="1")", true}, {R"(upper_case="yes")", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto& font = AddDescribed<GUIFontResource>("font", "fonts\\defaults",
                                                   std::string("<resource ") + c.attributes + "/>");
        EXPECT_EQ(font.GetFontDataName(), "");
        EXPECT_FLOAT_EQ(font.GetSize(), 1.0f);
        EXPECT_FLOAT_EQ(font.GetSpace(), 1.0f);
        EXPECT_FLOAT_EQ(font.GetShift(), 1.0f);
        EXPECT_EQ(font.IsUpperCase(), c.upperCase);
    }
}

TEST_F(Fonts, ALoadCopiesTheGlyphsAndBuildsABlendedClampedShader) {
    StderrCapture log;
    const auto font = MakeFont("fonts\\latin", Latin());
    // The log is copied right after the load, so the checks at the end see only what loading the
    // font wrote.
    const std::string text = log.Text();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetGlyphs().size(), 4u);
    // The registry finds a loaded font by its resource name and points to the same object as the
    // handle, not to a copy.
    EXPECT_EQ(GetFontRegistry().at("fonts\\latin"), font.Get());
    // The font data was only borrowed for the copy.
    EXPECT_EQ(ResourceRegistry<cGUIFontDataResource>::GetMap().at("fonts\\latin_data")->GetRefCount(), 0);

    ASSERT_TRUE(font->GetShader());
    const ShaderDescriptor& shader = font->GetShader()->GetDescriptor();
    EXPECT_NE(shader.GetFlags() & ShaderDescriptor::kAlphaBlend, 0u);
    EXPECT_EQ(shader.GetBlendSource(), 4);
    EXPECT_EQ(shader.GetBlendDestination(), 5);
    ASSERT_EQ(shader.GetStageCount(), 1u);
    EXPECT_EQ(shader.GetStage(0).diffuseName, "fonts\\texture");
    // The description names no opacity texture, and the shader stage then gets the name "32bit" in
    // its place.
    EXPECT_EQ(shader.GetStage(0).opacityName, "32bit");
    EXPECT_EQ(shader.GetStage(0).wrapU, 0u);
    EXPECT_EQ(shader.GetStage(0).wrapV, 0u);
    // The opacity name is looked up as a texture that does not exist.
    EXPECT_EQ(Count(text, "Resource:32bit not found"), 1u) << text;
    // The missing "32bit" texture is expected with every such font, so its log line must not be an
    // error entry.
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

TEST_F(Fonts, MissingFontDataLeavesNoGlyphsAndDrawsNothing) {
    AddDescribed<GUIFontResource>("font", "fonts\\orphan",
                                  R"(<resource fnt="fonts\absent" diffuse="fonts\texture" size="32"/>)");
    StderrCapture log;
    // The font data are looked up while the handle loads the resource, so the missing name is
    // logged on this line. The font can still be used, only without glyphs.
    const GUIFont font(ResourceHandle<GUIFontResource>("fonts\\orphan"));
    EXPECT_NE(log.Text().find("Resource:fonts\\absent not found"), std::string::npos);
    EXPECT_TRUE(font.GetGlyphs().empty());
    const auto model = CreateTextModel();
    font.DrawText(*model, Color{}, u"ABC");
    EXPECT_EQ(Quads(*model), 0u);
}

TEST_F(Fonts, WidthsSumAdvancesAndSpaces) {
    // With size 32, space 0.5 and the default shift of 1, "A" is 0.75 * 32 = 24 wide and a
    // character without glyph 0.5 * 32 = 16. "A A" is therefore 24 + 16 + 24 = 64.
    const GUIFont font(MakeFont("fonts\\latin", {Glyph(u'A', 0.75f)}));
    const struct {
        std::u16string text;
        float size;
        float width;
    } cases[] = {
        {u" ", -1.0f, 16.0f},                                              // no glyph: space x size
        {u"A", -1.0f, 24.0f},                                              // advance x size x shift
        {u"A A", -1.0f, 64.0f}, {u"", -1.0f, 0.0f}, {u"AA", 10.0f, 15.0f}, // at another size
        {u"\n", -1.0f, 16.0f}, // a line break without glyph is a space as well
    };
    // A size of -1 stands for the font's own size. A given size replaces it: "AA" at 10 is 2 *
    // 0.75 * 10 = 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_FLOAT_EQ(font.GetTextWidth(c.text, c.size), c.width);
    }
    // The height is the font's size, one line of 32, and does not depend on the glyphs.
    const Vector3 size = font.GetTextSize(u"AA");
    EXPECT_FLOAT_EQ(size.x, 48.0f);
    EXPECT_FLOAT_EQ(size.y, 32.0f);
    EXPECT_FLOAT_EQ(size.z, 1.0f);

    // Shift scales glyph advances only. "A" becomes 0.75 * 32 * 2 = 48, while the blank has no
    // glyph and stays at the default space of 1 * 32.
    const GUIFont shifted(MakeFont("fonts\\shifted", {Glyph(u'A', 0.75f)}, R"(size="32" shift="2")"));
    EXPECT_FLOAT_EQ(shifted.GetTextWidth(u"A "), 48.0f + 32.0f);
}

TEST_F(Fonts, ACharacterQuadSpansAdvanceBySizeFromThePen) {
    // The glyph's values are u, v, width and height in the texture, then the advance. Width and
    // height are extents, so the far edges lie at 0.25 + 0.125 = 0.375 and 0.5 + 0.25 = 0.75.
    const GUIFont font(MakeFont("fonts\\latin", {{u'A', FontGlyph{0.25f, 0.5f, 0.125f, 0.25f, 0.75f}}}));
    gpu::Vertex quad[4];
    ASSERT_TRUE(font.AddCharacter(quad, 10.0f, 20.0f, u'A'));
    // The pen at (10, 20) is the corner with the smallest x and y. The quad is 0.75 * 32 = 24 wide
    // and 32 high, which gives 34 and 52. The vertices go down each side in turn, far y first, and
    // the index pattern of the text model relies on that order.
    const struct {
        float x, y, u, v;
    } expected[4] = {
        {10, 52, 0.25f, 0.75f}, {10, 20, 0.25f, 0.5f}, {34, 52, 0.375f, 0.75f}, {34, 20, 0.375f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(quad[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(quad[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(quad[i].z, 0.0f);
        EXPECT_FLOAT_EQ(quad[i].u, expected[i].u);
        EXPECT_FLOAT_EQ(quad[i].v, expected[i].v);
    }
}

TEST_F(Fonts, WhiteSpaceAndCharactersWithoutGlyphWriteNoQuad) {
    const GUIFont font(MakeFont("fonts\\latin", Latin()));
    // The blank and the ideographic space do have glyphs in Latin(), and still get no quad. The
    // other four have none.
    for (const char16_t c : {u' ', u'\n', u'\t', u'\x3000', u'\xA0', u'Z'}) {
        SCOPED_TRACE(static_cast<int>(c));
        gpu::Vertex quad[4];
        // A marker that no written quad would hold at this pen: if it survives, the buffer was
        // left alone. Callers can thus reuse the same four vertices for the next character.
        quad[0].x = 99.0f;
        EXPECT_FALSE(font.AddCharacter(quad, 1.0f, 2.0f, c));
        EXPECT_FLOAT_EQ(quad[0].x, 99.0f);
    }
}

TEST_F(Fonts, AppendTextWritesAfterTheQuadsTheModelHolds) {
    const GUIFont font(MakeFont("fonts\\latin", Latin()));
    const auto model = CreateTextModel();
    font.DrawText(*model, Color{}, u"AAAAAAAAAA");
    ASSERT_EQ(Quads(*model), 10u);
    // Copied by value, since the append below writes into the same buffer and a pointer would
    // compare the vertex with itself.
    const gpu::Vertex tenth = Vertices(*model)[9 * 4];

    Vector2 pen{100.0f, 50.0f};
    // A glyph blank and the ideographic space advance without a quad; 'Z' has no glyph.
    font.AppendText(pen, *model, u"A B\x3000Z");
    EXPECT_EQ(Quads(*model), 12u);
    EXPECT_EQ(model->GetModel()->GetIndexCount(), 6u * 12u);
    // In order: 'A' 24, the blank glyph 8, 'B' 16, the ideographic space 32, and 16 for 'Z', which
    // has no glyph and advances by the font's space. The pen ends at 196, although only two quads
    // were added.
    EXPECT_FLOAT_EQ(pen.x, 100.0f + 24.0f + 8.0f + 16.0f + 32.0f + 16.0f);
    EXPECT_FLOAT_EQ(pen.y, 50.0f);
    const gpu::Vertex* vertices = Vertices(*model);
    EXPECT_FLOAT_EQ(vertices[9 * 4].x, tenth.x) << "the quads before stay";
    EXPECT_FLOAT_EQ(vertices[10 * 4 + 1].x, 100.0f); // 'A' at the pen
    EXPECT_FLOAT_EQ(vertices[10 * 4 + 1].y, 50.0f);
    EXPECT_FLOAT_EQ(vertices[11 * 4 + 1].x, 132.0f); // 'B' after 'A' and the blank
}

TEST_F(Fonts, DrawTextReplacesTheTextWithTheFontsShaderAndColour) {
    const auto handle = MakeFont("fonts\\latin", Latin());
    const GUIFont font(handle);
    const auto model = CreateTextModel();
    font.DrawText(*model, Color{}, u"AAAA");
    const Color red{1.0f, 0.0f, 0.0f, 0.5f};
    // The second call starts again at the origin and leaves one quad, not five. The colour goes to
    // the model as a whole.
    font.DrawText(*model, red, u"B");
    EXPECT_EQ(Quads(*model), 1u);
    EXPECT_FLOAT_EQ(Vertices(*model)[1].x, 0.0f);
    EXPECT_FLOAT_EQ(model->color.r, 1.0f);
    EXPECT_FLOAT_EQ(model->color.a, 0.5f);
    EXPECT_EQ(model->GetShaderBinding().GetShader().Get(), handle->GetShader().Get());

    // PrepareModel alone already empties the model, without any text being drawn.
    font.PrepareModel(*model, Color{});
    EXPECT_EQ(Quads(*model), 0u);
}

TEST_F(Fonts, LongTextsLogAnErrorAndNeverWritePastTheModel) {
    const GUIFont font(MakeFont("fonts\\latin", Latin()));
    const auto model = CreateTextModel();
    // The error comes as soon as the last quad is filled, not when one more is needed: 1024
    // characters all get their quad and still log it. Longer texts are cut there and log it once,
    // not once for each lost character.
    const struct {
        size_t length;
        uint32_t quads;
        size_t errors;
    } cases[] = {{1023, 1023, 0}, {1024, 1024, 1}, {5000, 1024, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        StderrCapture log;
        font.DrawText(*model, Color{}, std::u16string(c.length, u'A'));
        const std::string text = log.Text();
        EXPECT_EQ(Count(text, kOverflow), c.errors) << text;
        EXPECT_EQ(Quads(*model), c.quads);
    }

    // Appending to a full model cuts at once, with the same error.
    StderrCapture log;
    Vector2 pen;
    // The last case left the model at 1024 quads, so there is no room for even the first
    // character.
    font.AppendText(pen, *model, u"AB");
    EXPECT_EQ(Count(log.Text(), kOverflow), 1u);
    EXPECT_EQ(Quads(*model), 1024u);
}

TEST_F(Fonts, AModelWithSmallerBuffersIsCutAtItsOwnSize) {
    const GUIFont font(MakeFont("fonts\\latin", Latin()));
    // Room for three quads by the vertices, but for two by the indices.
    auto* mesh = new Mesh("small", 12, 12, 0x100009);
    // Two quads take 2 * 6 = 12 indices, all this buffer has, while the 12 vertices would do for
    // 3. The smaller of the two limits has to decide.
    SetQuadListIndices(*mesh->GetIndexBuffer(), 2);
    // The index count tells how much text is held, so it has to start at zero: a count of 12 would
    // already read as two quads.
    mesh->SetIndexCount(0);
    ModelInstance model(cModelRef(mesh), 0);
    StderrCapture log;
    Vector2 pen;
    // 'A' and 'B' fill the two quads and move the pen by 24 + 16 = 40. The second "AB" is dropped
    // and does not move it.
    font.AppendText(pen, model, u"ABAB");
    EXPECT_EQ(Count(log.Text(), kOverflow), 1u);
    EXPECT_EQ(model.GetModel()->GetIndexCount(), 12u);
    EXPECT_FLOAT_EQ(pen.x, 24.0f + 16.0f) << "the pen stops where the text was cut";
}

TEST_F(Fonts, CapitalsServeLowerCaseLettersThatHaveNoGlyphOfTheirOwn) {
    const GlyphEntry capitalA = Glyph(u'A', 0.75f), capitalB = Glyph(u'B', 0.5f), ownA = Glyph(u'a', 0.25f);
    const GlyphEntry io = Glyph(u'\x0401', 0.6f), ya = Glyph(u'\x042F', 0.7f), sigma = Glyph(u'\x03A3', 0.8f);
    // 'a' has a glyph of its own beside the capital, so the flag may only fill gaps and must not
    // replace entries.
    const auto handle = MakeFont("fonts\\capitals", {capitalA, capitalB, ownA, io, ya, sigma},
                                 R"(size="32" upper_case="true")");
    const GUIFont font(handle);
    const struct {
        char16_t lower;
        FontGlyph glyph;
    } cases[] = {
        {u'a', ownA.glyph},       // the file's own lower-case glyph is kept
        {u'b', capitalB.glyph},   // B serves b
        {u'\x0451', io.glyph},    // Ё serves ё
        {u'\x044F', ya.glyph},    // Я serves я
        {u'\x03C3', sigma.glyph}, // Σ serves σ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lower));
        ASSERT_TRUE(font.HasGlyph(c.lower));
        EXPECT_EQ(font.GetGlyphs().at(c.lower), c.glyph);
    }
    EXPECT_FALSE(font.HasGlyph(u'c'));
    // The added letters live in the GUIFont's own table. Written into the resource, they would
    // show up in whatever else uses it.
    EXPECT_EQ(handle->GetGlyphs().count(u'b'), 0u) << "the resource keeps its own table";

    const auto model = CreateTextModel();
    font.DrawText(*model, Color{}, u"b\x0451");
    ASSERT_EQ(Quads(*model), 2u);
    // Elements 1 and 5 are the pen corners of the first and second quad. Their u shows that the
    // capital's part of the texture is drawn.
    EXPECT_FLOAT_EQ(Vertices(*model)[1].u, capitalB.glyph.u);
    EXPECT_FLOAT_EQ(Vertices(*model)[5].u, io.glyph.u);

    const GUIFont plain(MakeFont("fonts\\plain", {capitalB}));
    EXPECT_FALSE(plain.HasGlyph(u'b')) << "without the flag nothing folds";
}

TEST_F(Fonts, AFontWithoutResourceHasUnitMetricsAndNoGlyphs) {
    const GUIFont font;
    EXPECT_FLOAT_EQ(font.GetSize(), 1.0f);
    // Without a resource, size and space are both 1, so each of the three characters is 1 wide.
    EXPECT_FLOAT_EQ(font.GetTextWidth(u"abc"), 3.0f);
    const auto model = CreateTextModel();
    // Drawing without a resource still sets the colour, but adds no quads and leaves the model
    // without a shader.
    font.DrawText(*model, Color{0.5f, 0.5f, 0.5f, 1.0f}, u"abc");
    EXPECT_EQ(Quads(*model), 0u);
    EXPECT_FALSE(model->GetShaderBinding().GetShader());
    EXPECT_FLOAT_EQ(model->color.r, 0.5f);
}

TEST_F(Fonts, TheTextModelHoldsAThousandAndTwentyFourQuadsAndShowsNone) {
    const auto model = CreateTextModel();
    const Mesh& mesh = *model->GetModel();
    EXPECT_EQ(mesh.GetName(), "font_model");
    EXPECT_EQ(mesh.GetFlags(), 0x100009u);
    EXPECT_EQ(mesh.GetVertexCount(), 4096u);
    EXPECT_EQ(mesh.GetIndexCount(), 0u);
    EXPECT_EQ(model->GetPrimitiveCount(), 0u);
    const IndexBuffer& indices = *mesh.GetIndexBuffer();
    // 1024 quads of 4 vertices and 6 indices make 4096 and 6144. The index buffer is filled in
    // advance, so drawing text only has to write vertices and raise the index count.
    ASSERT_EQ(indices.GetStorage().GetCount(), 6144u);
    uint32_t start = 0, count = 0;
    const auto* index = static_cast<const uint16_t*>(const_cast<IndexBuffer&>(indices).Lock(&start, &count));
    ASSERT_NE(index, nullptr);
    for (uint32_t q = 0; q < 1024; ++q) {
        const uint16_t base = static_cast<uint16_t>(4 * q);
        const uint16_t* six = index + 6 * q;
        // Two triangles share the edge between the second and third vertex. Quad 1 has the indices
        // 4, 5, 6, 6, 5, 7, and the last quad ends at 4095, well within 16 bits.
        ASSERT_EQ((std::vector<uint16_t>(six, six + 6)),
                  (std::vector<uint16_t>{base, static_cast<uint16_t>(base + 1),
                                         static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 2),
                                         static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3)}))
            << "quad " << q;
    }
    const_cast<IndexBuffer&>(indices).Unlock();
}

TEST_F(Fonts, TheFontTableGrowsToTheIdAndRefusesIdsFrom1024) {
    GUIFontTable table;
    EXPECT_EQ(table.GetFont(0), nullptr);
    cSharedPtr<GUIFont> first(new GUIFont());
    cSharedPtr<GUIFont> second(new GUIFont());
    // Setting id 3 in an empty table also makes room for the ids below it, which stay null. Ids
    // past the end read as null too.
    table.SetFont(3, first);
    EXPECT_EQ(table.GetFont(3), first.Get());
    EXPECT_EQ(table.GetFont(2), nullptr);
    EXPECT_EQ(table.GetFont(4), nullptr);
    table.SetFont(3, second);
    EXPECT_EQ(table.GetFont(3), second.Get());
    EXPECT_EQ(first.UseCount(), 1) << "the replaced font is released";

    table.SetFont(1023, first);
    EXPECT_EQ(table.GetFont(1023), first.Get());
    // 1023 is the highest id accepted. The largest 32-bit value is tried as well, because a size
    // reckoned as id + 1 would wrap round to 0 there; the check on font 0 shows that nothing
    // landed at the front.
    for (const uint32_t id : {1024u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(id);
        StderrCapture log;
        table.SetFont(id, second);
        EXPECT_NE(log.Text().find("Error: GUIFontTable: font id"), std::string::npos);
        EXPECT_EQ(table.GetFont(id), nullptr);
        EXPECT_EQ(table.GetFont(0), nullptr);
    }
}

} // namespace
} // namespace font_test
