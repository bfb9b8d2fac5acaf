// The sample fonts drawing the sample texts on the OpenGL backend (under
// Xvfb): an English text, a Cyrillic one and a capitals-only title, fonts
// and texts taken from the GUI system's tables as the game fills them, drawn
// through the GUI camera and read back from the back buffer. Glyph pixels lie inside
// each text's box and nowhere else, and a large "T" stands the right way up.
#include "core/Matrix4.h"
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontTable.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "gui/TextModel.h"
#include "render/RenderManager.h"
#include "resources/cResourceManager.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};
constexpr uint32_t kWidth = 640, kHeight = 480;
constexpr float kPixelsPerUnit = 0.625f; // 640 pixels over the GUI's 1024 units

// A text's box in GUI units: x to the right, y upwards.
struct Box {
    float left, bottom, right, top;
};

// A text placed in the GUI: drawn at (x, y) in its font, scaled.
struct PlacedText {
    const GUIFont* font;
    std::u16string text;
    float x, y, scale;

    [[nodiscard]] Box GetBox() const {
        return {x, y, x + font->GetTextWidth(text) * scale, y + font->GetSize() * scale};
    }
};

class GlText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = MakeRuntimeFolder("gl-text");
        for (const char* pack : {"data", "localization"})
            fs::copy(fs::path(GAME_DIR) / pack, s_folder / pack, fs::copy_options::recursive);
        ASSERT_TRUE(StartSdlApplication("gl text"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem& gui = *GUISystem::Instance(); // the font and text types, before the packs are mounted
        fs::current_path(s_folder);
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
        gui.Init();
        gui.SetScreenSize(1024.0f, 768.0f);
        s_camera = gui.GetCamera();
        const char* fonts[] = {"fonts\\regular", "fonts\\bold", "fonts\\capitals"};
        for (uint32_t id = 0; id < 3; ++id)
            gui.GetFontTable()->SetFont(
                id, cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>(fonts[id]))));
        WaitForWindow(static_cast<int32_t>(kWidth), static_cast<int32_t>(kHeight), 51);
    }
    static void TearDownTestSuite() {
        s_camera = nullptr;
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(s_folder);
    }

    // Draws the texts in white over the cleared screen.
    static void Draw(const std::vector<PlacedText>& texts) {
        RenderManager& render = *RenderManager::Instance();
        BeginGuiFrame();
        render.GetCameraManager().SetActiveCamera(s_camera, false);
        std::vector<std::unique_ptr<ModelInstance>> models;
        for (const PlacedText& placed : texts) {
            models.push_back(CreateTextModel());
            placed.font->DrawText(*models.back(), Color{1.0f, 1.0f, 1.0f, 1.0f}, placed.text);
            models.back()->Update(); // picks up the new quad count
            const Matrix4 world =
                Matrix4::BuildScaleTranslate({placed.x, placed.y, 0.0f}, {placed.scale, placed.scale, 1.0f});
            render.GetRenderSystem().SetWorldTransform(&world);
            models.back()->Render();
        }
        render.GetRenderSystem().EndScene();
    }

    // Whether the pixel (column, row from the top) lies within the box, grown by margin pixels.
    static bool Inside(const Box& box, uint32_t column, uint32_t row, float margin) {
        const float x = static_cast<float>(column) + 0.5f;
        const float y = static_cast<float>(kHeight - row) - 0.5f; // upwards
        return x >= box.left * kPixelsPerUnit - margin && x <= box.right * kPixelsPerUnit + margin &&
               y >= box.bottom * kPixelsPerUnit - margin && y <= box.top * kPixelsPerUnit + margin;
    }

    // Every pixel of the back buffer, row after row from the top.
    static std::vector<Pixel> Screen() {
        std::vector<std::pair<uint32_t, uint32_t>> points;
        for (uint32_t y = 0; y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x)
                points.emplace_back(x, y);
        return ReadPixels(points);
    }

    // The font table's fonts: 0 regular, 1 bold, 2 capitals.
    static const GUIFont* Font(uint32_t id) { return GUISystem::Instance()->GetFontTable()->GetFont(id); }

    static CameraHolder* s_camera;
    static fs::path s_folder;
};

CameraHolder* GlText::s_camera = nullptr;
fs::path GlText::s_folder;

TEST_F(GlText, EnglishAndRussianTextsDrawOnlyInsideTheirBoxes) {
    GUITextTable& texts = *GUISystem::Instance()->GetTextTable();
    texts.SetResource(ResourceHandle<GUITextResource>("en"));
    const std::u16string english = texts.GetSectionText("demo", "DEMO_GREETING_2");
    texts.SetResource(ResourceHandle<GUITextResource>("ru"));
    const std::vector<PlacedText> placed = {
        {Font(0), english, 60.0f, 600.0f, 1.0f},
        {Font(1), texts.GetText("DEMO_CYRILLIC"), 60.0f, 400.0f, 1.0f},
        {Font(2), texts.GetText("DEMO_TITLE"), 60.0f, 200.0f, 1.0f},
    };
    for (const PlacedText& text : placed) {
        ASSERT_NE(text.font, nullptr);
        ASSERT_FALSE(text.text.empty());
        ASSERT_LT(text.GetBox().right, 1024.0f) << "the text must fit the screen";
    }
    Draw(placed);

    const std::vector<Pixel> screen = Screen();
    std::vector<int> lit(placed.size(), 0);
    int stray = 0;
    for (uint32_t row = 0; row < kHeight; ++row) {
        for (uint32_t column = 0; column < kWidth; ++column) {
            const Pixel& seen = screen[std::size_t{row} * kWidth + column];
            const bool ink = seen.r > 24;
            bool claimed = false;
            for (std::size_t t = 0; t < placed.size(); ++t) {
                if (Inside(placed[t].GetBox(), column, row, 1.0f)) {
                    claimed = true;
                    if (seen.r > 128) ++lit[t];
                }
            }
            if (ink && !claimed) ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "glyph pixels outside every text's box";
    for (std::size_t t = 0; t < placed.size(); ++t) {
        const Box box = placed[t].GetBox();
        const float area = (box.right - box.left) * (box.top - box.bottom) * kPixelsPerUnit * kPixelsPerUnit;
        EXPECT_GT(static_cast<float>(lit[t]), 0.05f * area) << "text " << t << " shows too little ink";
    }
    RenderManager::Instance()->GetRenderSystem().Present();
}

TEST_F(GlText, ALargeCapitalTStandsUpright) {
    // "T" at eight times the regular size from (400, 100): its bar along the
    // top of the box, its stem down the middle, the lower corners empty.
    const PlacedText t{Font(0), u"T", 400.0f, 100.0f, 8.0f};
    Draw({t});
    const Box box = t.GetBox();
    const auto column = [&](float share) {
        return static_cast<uint32_t>((box.left + (box.right - box.left) * share) * kPixelsPerUnit);
    };
    const auto row = [&](float share) { // share of the height from the bottom
        return static_cast<uint32_t>(static_cast<float>(kHeight) -
                                     (box.bottom + (box.top - box.bottom) * share) * kPixelsPerUnit);
    };
    // The glyph's top lies at the cap height, below the line's top; the stem reaches the baseline.
    const Pixel middleOfStem = ReadPixel(column(0.5f), row(0.4f));
    const Pixel lowerLeft = ReadPixel(column(0.15f), row(0.4f));
    const Pixel lowerRight = ReadPixel(column(0.85f), row(0.4f));
    EXPECT_GT(middleOfStem.r, 200);
    EXPECT_LT(lowerLeft.r, 24);
    EXPECT_LT(lowerRight.r, 24);
    int barInk = 0;
    for (float share = 0.6f; share < 0.95f; share += 0.01f) {
        barInk += ReadPixel(column(0.15f), row(share)).r > 200 ? 1 : 0;
    }
    EXPECT_GT(barInk, 0) << "the bar reaches over the left corner near the top";
    RenderManager::Instance()->GetRenderSystem().Present();
}

} // namespace
