#pragma once
// What the tests of the controls share: the GUI started with the window
// "user", the scene "gui\c" of the test's models, fonts of known widths, the
// mouse and the keyboard driven frame by frame.
#include "FontTestSupport.h"
#include "GuiTestSupport.h"
#include "SceneTestSupport.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "gui/cGUIFontDataResource.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include "render/model/ModelResource.h"
#include <string>
#include <utility>
#include <vector>

namespace control_test {

using scene_test::Bytes;
using scene_test::GrowingQuad;
using scene_test::PlacedQuad;

// A model of the scene "gui\c": its file and the state elements of its description.
struct SceneModel {
    std::string name;
    Bytes file;
    std::string states;
};

// Glyphs of one advance for every ASCII letter, digit and '_': in a font of
// size 20, 10 units wide at 0.5. The blank has none (10 units at space 0.5).
inline std::vector<font_test::GlyphEntry> EvenGlyphs(float advance) {
    std::vector<font_test::GlyphEntry> glyphs;
    for (char16_t c = u'0'; c <= u'z'; ++c)
        if (c <= u'9' || (c >= u'A' && c <= u'Z') || c == u'_' || c >= u'a')
            glyphs.push_back(font_test::Glyph(c, advance));
    return glyphs;
}

class ControlTest : public gui_test::GuiTest, public scene_test::PackedResources {
protected:
    // Font 0: advance 0.5 (10 units a character); font 1: advance 1 (20 units).
    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
        InputManager::Instance()->Init(false);
        AddFont(0, "fonts\\narrow", 0.5f);
        AddFont(1, "fonts\\wide", 1.0f);
        user = GUIWindowManager::Instance()->GetWindow("user");
    }
    void TearDown() override {
        while (!user->GetChildren().empty())
            delete user->GetChildren().front();
        GUISystem::Instance()->GetFontTable()->SetFont(0, {});
        GUISystem::Instance()->GetFontTable()->SetFont(1, {});
        GUISystem::Instance()->GetTextTable()->SetResource({});
        scene.Release();
        Forget();
        GuiTest::TearDown();
    }

    // The scene "gui\c" of the models, loaded and measured as a shown form's are.
    void LoadScene(const std::vector<SceneModel>& models) {
        std::string description = R"(<resource name="gui\c" type="scene"><models>)";
        for (const SceneModel& model : models) {
            AddPacked<ModelResource>("model", "gui\\c\\" + model.name, model.file);
            description += "<model name=\"" + model.name + "\">" + model.states + "</model>";
        }
        AddDescribed<cSceneResource>("scene", "gui\\c", description + "</models></resource>");
        scene.SetByName("gui\\c");
        for (const auto& instance : scene->GetInstances())
            instance->Update();
    }
    // The text table "en" of those ids and texts.
    void LoadTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        std::string description = R"(<resource name="en" type="text"><section name="s">)";
        for (const auto& [id, text] : texts)
            description += "<text id=\"" + id + "\" text=\"" + text + "\"/>";
        AddDescribed<GUITextResource>("text", "en", description + "</section></resource>");
        GUISystem::Instance()->GetTextTable()->SetResource(ResourceHandle<GUITextResource>("en"));
    }

    // The mouse at the GUI point with the left button down or up, read as a frame's input.
    static void MoveMouse(float x, float y, bool down) {
        platform::headless::SetCursorPos(static_cast<int32_t>(x), static_cast<int32_t>(767.0f - y));
        platform::headless::SetMouseButton(0, down);
        InputManager::Instance()->Update(0.0f);
    }
    // One frame of the GUI system with the mouse there.
    static void MouseFrame(float x, float y, bool down) {
        MoveMouse(x, y, down);
        GUISystem::Instance()->Update();
    }

    // The lower left corner of each quad the text model shows, in order.
    static std::vector<Vector2> QuadCorners(ModelInstance& model) {
        const uint32_t quads = model.GetModel()->GetIndexCount() / 6;
        uint32_t start = 0;
        uint32_t count = quads * 4;
        std::vector<Vector2> corners;
        if (quads == 0) return corners;
        const auto* vertices =
            static_cast<const platform::gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
        for (uint32_t q = 0; q < quads; ++q)
            corners.push_back({vertices[4 * q + 1].x, vertices[4 * q + 1].y});
        model.GetVertexBuffer()->Unlock();
        return corners;
    }

    ResourceHandle<cSceneResource> scene;
    GUIWindow* user = nullptr;

private:
    void AddFont(uint32_t id, const std::string& name, float advance) {
        AddPacked<cGUIFontDataResource>("font_file", name + "_data",
                                        font_test::FontDataFile(EvenGlyphs(advance)));
        AddDescribed<GUIFontResource>("font", name,
                                      "<resource name=\"" + name + "\" type=\"font\" fnt=\"" + name +
                                          "_data\" size=\"20\" space=\"0.5\"/>");
        GUISystem::Instance()->GetFontTable()->SetFont(
            id, cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>(name))));
    }
};

} // namespace control_test
