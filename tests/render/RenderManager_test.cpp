/*
 * Runs the render manager from loading its settings to its teardown, on a headless platform whose
 * window, GPU calls and live objects can be read back. A test puts its input in place first,
 * because Start loads the settings and makes the window and the device in one go. Results are read
 * from the saved XML, the global video, desktop and device values, or the device's render states.
 * Singletons and those globals outlive a single start, so a test that starts several times has to
 * call Restart in between.
 */
#include "RenderManagerTestSupport.h"
#include "render/DeviceObject.h"
#include <fstream>
#include <iterator>
#include <regex>
#include <utility>
#include <vector>

namespace render_test {
namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

// The (id, value) pairs of a settings file, in file order.
Items ReadItems(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The pattern itself contains a bracket followed by a quote, so the raw string needs its own
    // delimiter, re, to end in the right place. Values are taken as written, without undoing XML
    // entities.
    static const std::regex item(R"re(<item id="([^"]*)" value="([^"]*)")re");
    Items items;
    // The iterator keeps positions inside text, which is why text is a named variable that lives
    // as long as the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        items.emplace_back((*it)[1], (*it)[2]);
    return items;
}

// Values go out unescaped, so they must hold no quotes or markup. The stream closes on return, and
// the file is complete before Start loads it.
void WriteSettings(const std::filesystem::path& file, const Items& items) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n\t<config>";
    for (const auto& [id, value] : items)
        out << "\n\t\t<item id=\"" << id << "\" value=\"" << value << "\"/>";
    out << "\n\t</config>\n</config>";
}

// Order counts here: the tests compare whole vectors against the file order that ReadItems gives.
const Items kDefaults = {
    {"x_size", "1024"},
    {"m_video_mode.y_size", "768"},
    {"m_video_mode.bpp", "32"},
    {"video_fullscreen", "true"},
    {"video_vsync", "true"},
    {"video_brightness", "1.000000"},
    {"video_contrast", "1.000000"},
    {"video_gamma", "1.000000"},
    {"render_use_mip_mapping", "true"},
    {"render_show_octree_nodes", "false"},
    {"render_show_faces_edges", "false"},
    {"render_show_faces_normals", "false"},
    {"render_show_mip_maps", "false"},
    {"render_texture_anisotropy", "1"},
    {"controls_invert_mouse", "false"},
    {"screen_capture_take_screenshot_format", "0"},
};

using RenderManagerSettings = RenderManagerTest;

// The exact comparison also shows that short_name and application_name, which StartSettings sets
// as properties, stay out of the saved items.
TEST_F(RenderManagerSettings, TheSixteenVideoKeysAreSavedWithTheirDefaultsAfterARunThatNeverTouchedThem) {
    Start(1024, 768);
    ASSERT_TRUE(cConfig::Instance()->Save());
    EXPECT_EQ(ReadItems(SettingsFile()), kDefaults);
}

// Seven of the sixteen keys are given, in another order than they are saved in; the other nine
// have to keep their defaults.
TEST_F(RenderManagerSettings, ValuesFromTheFileAreInTheVariablesBeforeTheDeviceIsMadeAndAreWrittenBack) {
    WriteSettings(SettingsFile(), {{"video_fullscreen", "false"},
                                   {"x_size", "800"},
                                   {"m_video_mode.y_size", "600"},
                                   {"video_gamma", "2.500000"},
                                   {"render_show_octree_nodes", "1"},
                                   {"controls_invert_mouse", "true"},
                                   {"screen_capture_take_screenshot_format", "3"}});
    RenderManager& render = Start(1920, 1080);

    // The window of the file's size from the start: no display mode, no reset.
    EXPECT_FALSE(Video().fullscreen);
    EXPECT_FALSE(cApplication::Instance()->IsFullscreen());
    EXPECT_EQ(cApplication::Instance()->GetClientWidth(), 800);
    EXPECT_EQ(cApplication::Instance()->GetClientHeight(), 600);
    // The first call is checked, not the last: a start in full screen followed by a switch to a
    // window would show here.
    const auto levels = headless::GpuCallsNamed("SetCooperativeLevel");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().args.back(), int64_t{gpu::ddscl::Normal | gpu::ddscl::FpuPreserve});
    EXPECT_FALSE(render.GetRenderSystem().IsResetNeeded());

    // Nothing reads these, and they keep what the file said ("1" reads as true).
    ASSERT_TRUE(cConfig::Instance()->Save());
    Items expected = kDefaults;
    for (auto& [id, value] : expected) {
        if (id == "video_fullscreen") value = "false";
        if (id == "x_size") value = "800";
        if (id == "m_video_mode.y_size") value = "600";
        if (id == "video_gamma") value = "2.500000";
        if (id == "render_show_octree_nodes") value = "true";
        if (id == "controls_invert_mouse") value = "true";
        if (id == "screen_capture_take_screenshot_format") value = "3";
    }
    EXPECT_EQ(ReadItems(SettingsFile()), expected);
}

TEST_F(RenderManagerSettings, AFullScreenChangeMadeByNameReachesTheRenderSystem) {
    RenderManager& render = Start(1024, 768);
    cConfig::Instance()->SetProperty("video_fullscreen", "false");
    EXPECT_FALSE(Video().fullscreen);
    render.GetRenderSystem().CheckDisplayMode();
    EXPECT_TRUE(render.GetRenderSystem().IsResetNeeded());
}

// The bound itself counts as wide: 1400 / 1000 is 1.4 and wide, 1399 / 1000 is 1.399 and not, and
// 1280 / 1024 is 1.25.
TEST_F(RenderManagerTest, TheDesktopIsWideFromMoreThanOnePointFourTimesAsWideAsHigh) {
    const struct {
        int32_t width, height;
        bool wide;
    } cases[] = {
        {1400, 1000, true}, // exactly 1.4
        {1280, 1024, false}, {1024, 768, false}, {1920, 1080, true}, {1399, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Restart();
        // The 16 bits differ from the 32 of the default settings, so the depth checked below can't
        // be the configured one.
        headless::SetDesktopMode({c.width, c.height, 16, 60});
        StartSettings();
        cConfig::Instance()->SetProperty("video_fullscreen", "false");
        ASSERT_TRUE(
            cApplication::Instance()->Create(cApplication::CreateInfo{}, "render test", "render test"));
        RenderManager::Instance();
        EXPECT_EQ(Desktop().width, c.width);
        EXPECT_EQ(Desktop().height, c.height);
        EXPECT_EQ(Desktop().bitDepth, 16);
        EXPECT_EQ(Desktop().wide, c.wide);
    }
}

TEST_F(RenderManagerTest, TheLightingStateGivesTheDeviceABlackAmbientAndSwitchesLighting) {
    RenderManager& render = Start();
    Device().SetRenderState(gpu::rs::Ambient, 0x12345678u);
    render.GetLightManager().Apply();
    uint32_t ambient = 0;
    Device().GetRenderState(gpu::rs::Ambient, ambient);
    EXPECT_EQ(ambient, 0xFF000000u);

    for (const bool on : {true, false}) {
        render.GetLightManager().SetLighting(on);
        uint32_t lighting = 2;
        Device().GetRenderState(gpu::rs::Lighting, lighting);
        EXPECT_EQ(lighting, on ? 1u : 0u);
    }
}

class CountingObject final : public DeviceObject {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(RenderManagerTest, DeviceObjectsAreListedWhileTheyLive) {
    RenderManager& render = Start();
    {
        CountingObject first;
        // A copy is an object of its own and is listed after its source; the const_cast is there
        // because the list holds non-const pointers.
        const CountingObject second(first);
        EXPECT_EQ(render.GetDeviceObjects(),
                  (std::vector<DeviceObject*>{&first, const_cast<CountingObject*>(&second)}));
        first = second; // assignment lists nothing more
        EXPECT_EQ(render.GetDeviceObjects().size(), 2u);
        EXPECT_EQ(first.updates, 0) << "nothing walks the list";
    }
    EXPECT_TRUE(render.GetDeviceObjects().empty());

    // One that outlives the render manager leaves no list behind to touch.
    auto late = std::make_unique<CountingObject>();
    // From here on render refers to a destroyed object. The listed object then dies without its
    // manager, and must not bring a new one to life by asking for the instance.
    SingletoneBase::DestroyAll();
    late.reset();
    EXPECT_FALSE(RenderManager::Exists());
}

TEST_F(RenderManagerTest, GoingReleasesTheDeviceAndEveryCamera) {
    RenderManager& render = Start();
    MakeGuiCamera(render.GetCameraManager());
    // Live objects and listeners must exist before the teardown, or the zeros after it would prove
    // nothing.
    ASSERT_GT(headless::LiveGpuObjects(), 0);
    ASSERT_GE(DeviceListener::Listeners().size(), 3u); // the render system and two cameras
    StderrCapture log;
    SingletoneBase::DestroyAll();
    EXPECT_EQ(log.Text().find("still referenced"), std::string::npos);
    EXPECT_EQ(headless::LiveGpuObjects(), 0);
    EXPECT_TRUE(DeviceListener::Listeners().empty());
    EXPECT_EQ(GetDeviceValues().device, nullptr);
}

} // namespace
} // namespace render_test
