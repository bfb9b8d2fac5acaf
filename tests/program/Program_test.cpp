#include "Program.h"
#include "app/cApplication.h"
#include "board/BoardHost.h"
#include "board/ChipManager.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "framework/MessageBoxes.h"
#include "game/Game.h"
#include "game/GameBoardHost.h"
#include "game/IconObject.h"
#include "game/ShopButton.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowFactory.h"
#include "gui/GUIWindowManager.h"
#include "platform/InstanceLock.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/NullGpuControl.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundSystem.h"
#include "support/HeadlessTest.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Runs the program on the headless backend with a private per-user folder and
// a private program folder, where "-pack" writes its archives.
class ProgramTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        userFolder = fs::temp_directory_path() / ("program_test_" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(userFolder);
        fs::create_directories(userFolder);
        setenv("XDG_DATA_HOME", userFolder.c_str(), 1);
        exeFolder = userFolder / "game";
        fs::create_directories(exeFolder);
    }
    void TearDown() override {
        fs::remove_all(userFolder);
        HeadlessTest::TearDown();
    }
    void RemoveArchives() const {
        fs::remove(exeFolder / "my_data");
        fs::remove(exeFolder / "my_localization");
    }
    // As the settings store's default would be for a program installed in exeFolder.
    int Run(const char* commandLine) const {
        cConfig::Instance()->SetProperty("exe_directory", exeFolder.string());
        return RunProgram(commandLine);
    }
    // The player's Alt+F4 waits in the queue, then the game loses the focus,
    // so its loop waits for messages. While it waits, the player clicks "yes"
    // in the exit question, frame by frame, where its layout puts the button;
    // the game road then ends. The box's layout comes from the built game.
    void CloseAndAnswerYes() {
        asked = 0;
        answered = false;
        for (const char* pack : {"data", "localization"})
            if (!fs::exists(exeFolder / pack))
                fs::create_directory_symlink(fs::path(GAME_DIR) / pack, exeFolder / pack);
        headless::PostMessage(msg::SysKeyDown, vk::F4, kAltHeldBit);
        headless::PostMessage(msg::ActivateApp, 0);
        headless::SetIdleHook([this] {
            if (!IsMessageBoxOpen()) return;
            ++asked;
            ClickYes();
            answered = cApplication::Instance()->IsQuitting();
        });
    }
    // The middle of "yes" on the 1024 x 768 screen, y upwards. The box grows
    // in for a quarter of a second before it takes input; the press lasts
    // two frames, then the release clicks.
    static void ClickYes() {
        headless::SetCursorPos(402, 767 - 307);
        const bool down[] = {false, false, false, false, false, false, false, false, true, true, false};
        for (const bool pressed : down) {
            headless::SetMouseButton(0, pressed);
            headless::AdvanceClock(100);
            UpdateFrame(0.1f);
            RenderFrame();
        }
    }
    [[nodiscard]] bool ArchivesWritten() const {
        return fs::exists(exeFolder / "my_data") && fs::exists(exeFolder / "my_localization");
    }
    [[nodiscard]] bool SettingsWritten() const {
        return fs::exists(userFolder / "Brightfen Studio" / "amber_voyage" / "amber_voyage.xml");
    }

    fs::path userFolder;
    fs::path exeFolder;
    int asked = 0;         // times the idle hook found the exit question open
    bool answered = false; // the click on "yes" made the game quit
};

} // namespace

TEST_F(ProgramTest, TheCommandLineChoosesTheRoadAndTheExitStatus) {
    const struct {
        const char* why;
        const char* commandLine;
        bool packRoad;
    } cases[] = {
        {"-pack alone", "-pack", true},
        {"-pack among other words", "-window -pack -x", true},
        {"-pack inside a longer word", "x-packy", true},
        {"upper case is another word", "-PACK", false},
        {"absent", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SingletoneBase::DestroyAll();
        headless::Reset();
        RemoveArchives();
        fs::remove_all(userFolder / "Brightfen Studio");
        CloseAndAnswerYes();

        EXPECT_EQ(Run(c.commandLine), 0);
        EXPECT_EQ(ArchivesWritten(), c.packRoad);
        EXPECT_EQ(SettingsWritten(), !c.packRoad);
        EXPECT_EQ(asked, c.packRoad ? 0 : 1) << "only the game road asks, once";
        EXPECT_EQ(answered, !c.packRoad);
        EXPECT_EQ(headless::PendingMessages(), c.packRoad ? 2u : 1u)
            << "the pack road reads no message; the game road leaves only the wait's quit message";
    }
}

TEST_F(ProgramTest, ASecondInstanceEndsWithStatusOneAndNoWindow) {
    InstanceLock running;
    ASSERT_TRUE(running.Acquire("Zorvatine Relicsmy_project"));
    const fs::path logFile = userFolder / "Brightfen Studio" / "amber_voyage" / "amber_voyage.txt";
    fs::create_directories(logFile.parent_path());
    std::FILE* log = std::fopen(logFile.c_str(), "w");
    ASSERT_NE(log, nullptr);
    std::fputs("the running instance's entries\n", log);
    std::fclose(log);

    EXPECT_EQ(Run(""), 1);
    EXPECT_TRUE(headless::Windows().empty());
    EXPECT_FALSE(SettingsWritten());
    EXPECT_EQ(fs::file_size(logFile), std::string("the running instance's entries\n").size());
}

TEST_F(ProgramTest, TheWindowIsTitledForTheGame) {
    CloseAndAnswerYes();
    EXPECT_EQ(Run(""), 0);
    EXPECT_TRUE(answered);
    ASSERT_EQ(headless::Windows().size(), 1u);
    EXPECT_EQ(headless::Windows().front().title, "Zorvatine Relics");
    EXPECT_EQ(headless::Windows().front().className, "Zorvatine Relics");
    EXPECT_FALSE(headless::Windows().front().destroyed);
}

TEST_F(ProgramTest, WithoutTheQuestionsLayoutAltF4EndsTheGameAtOnce) {
    // No packs in the program folder: the exit question has no buttons to answer it.
    headless::PostMessage(msg::SysKeyDown, vk::F4, kAltHeldBit);
    EXPECT_EQ(Run(""), 0);
    EXPECT_FALSE(IsMessageBoxOpen());
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(headless::PendingMessages(), 0u) << "ended by the request, not by the wait's quit message";
}

TEST_F(ProgramTest, TheGameStartsWithItsWindowTreeAndItsOwnCursor) {
    CloseAndAnswerYes();
    EXPECT_EQ(Run(""), 0);
    EXPECT_TRUE(answered);
    GUIWindowManager& windows = *GUIWindowManager::Instance();
    GUIWindow* root = windows.GetWindow("root");
    ASSERT_NE(root, nullptr);
    ASSERT_GE(root->GetChildren().size(), 2u);
    EXPECT_EQ(root->GetChildren()[0], windows.GetWindow("user"));
    EXPECT_EQ(root->GetChildren()[1], windows.GetWindow("cursor"));
    const std::vector<headless::CursorRecord> cursors = headless::Cursors();
    ASSERT_EQ(cursors.size(), 1u);
    EXPECT_EQ(cursors[0].resourceId, 1000);
    EXPECT_NE(cursors[0].handle, nullptr);
    // The logo still plays, and hides the pointer until its end.
    EXPECT_EQ(headless::CurrentCursor(), nullptr);

    SingletoneBase::DestroyAll();
    EXPECT_TRUE(headless::Cursors()[0].destroyed) << "freed at exit";
}

TEST_F(ProgramTest, TheGamesWindowTypesAreRegisteredForLayouts) {
    CloseAndAnswerYes();
    EXPECT_EQ(Run(""), 0);
    GUIWindow parent("parent", nullptr);
    GUIWindow* icon = GUIWindowFactory::Instance()->Create("icon", "probe", &parent);
    EXPECT_NE(dynamic_cast<::IconObject*>(icon), nullptr);
    GUIWindow* shop = GUIWindowFactory::Instance()->Create("button_shop", "probe", &parent);
    EXPECT_NE(dynamic_cast<ShopButton*>(shop), nullptr);
}

TEST_F(ProgramTest, TheGameBuildsTheBoardAndPanelLayersUnderUserInDrawingOrder) {
    CloseAndAnswerYes();
    EXPECT_EQ(Run(""), 0);
    EXPECT_TRUE(answered);
    GUIWindowManager& windows = *GUIWindowManager::Instance();
    const auto namesOf = [](const GUIWindow* parent) {
        std::vector<std::string> names;
        for (const GUIWindow* child : parent->GetChildren())
            names.push_back(child->GetName());
        return names;
    };
    const std::vector<std::string> underUser = {"game_logic_window", "game_panel_window",
                                                "game_panel_items_window", "particles_window",
                                                "blow_out_window"};
    const std::vector<std::string> underLogic = {"background_window", "connection_window", "cell_window",
                                                 "dust_window",       "chip_window",       "hint_window",
                                                 "explosion_window",  "selector_window",   "text_window"};
    const std::vector<std::string> userChildren = namesOf(windows.GetWindow("user"));
    ASSERT_GE(userChildren.size(), underUser.size());
    EXPECT_EQ(std::vector<std::string>(userChildren.begin(), userChildren.begin() + 5), underUser)
        << "before any screen";
    EXPECT_EQ(namesOf(windows.GetWindow("game_logic_window")), underLogic);
    for (const auto& name : underLogic)
        EXPECT_EQ(windows.GetWindow(name)->GetParent(), windows.GetWindow("game_logic_window")) << name;
    EXPECT_EQ(&BoardHost::Get(), static_cast<BoardHost*>(GameBoardHost::Instance()));

    SingletoneBase::DestroyAll();
    EXPECT_EQ(dynamic_cast<GameBoardHost*>(&BoardHost::Get()), nullptr)
        << "the default host answers once the game's is gone";
}

TEST_F(ProgramTest, AProgramFolderWrittenWithBackslashesIsEntered) {
    std::string folder = exeFolder.string();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    cConfig::Instance()->SetProperty("exe_directory", folder);
    EXPECT_EQ(RunProgram("-pack"), 0);
    EXPECT_TRUE(ArchivesWritten());
}

namespace {

// A singleton that the test places just in front of another in the exit
// order: deleted right before that one, it notes whether the singleton
// that must go first is gone already.
template <class Later, class Earlier> class ExitProbe : public Singletone<ExitProbe<Later, Earlier>> {
public:
    ~ExitProbe() override { s_earlierGone = !Earlier::Exists() && Later::Exists(); }
    static void PlaceBefore() { SingletoneBase::AddDependency(Later::Instance(), ExitProbe::Instance()); }
    static inline bool s_earlierGone = false;
};

std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const headless::GpuCall& call : headless::GpuCalls())
        names.push_back(call.name);
    return names;
}

} // namespace

TEST_F(ProgramTest, AFrameRendersInItsOrderAndTheExitOrderHoldsThePairs) {
    cConfig::Instance()->SetProperty("exe_directory", exeFolder.string());
    ASSERT_TRUE(StartProgram());
    headless::ClearGpuCalls();
    EXPECT_TRUE(UpdateFrame(0.016f));
    EXPECT_TRUE(CallNames().empty()) << "the update draws nothing";
    RenderFrame();
    // The device test, the lights, clear and begin, then the window tree's
    // calls, whatever they are as it grows, then end and present.
    const std::vector<std::string> names = CallNames();
    ASSERT_GE(names.size(), 7u) << "the window tree draws in the scene";
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"TestCooperativeLevel", "SetRenderState", "Clear", "BeginScene"}));
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"EndScene", "Flip"}));

    using SoundFirst = ExitProbe<cResourceManager, cSoundSystem>;
    using GameFirst = ExitProbe<ChipManager, theGame>;
    SoundFirst::s_earlierGone = false;
    GameFirst::s_earlierGone = false;
    SoundFirst::PlaceBefore();
    GameFirst::PlaceBefore();
    SingletoneBase::DestroyAll();
    EXPECT_TRUE(SoundFirst::s_earlierGone) << "the sound system goes before the resource manager";
    EXPECT_TRUE(GameFirst::s_earlierGone) << "the game's top object goes before the chip manager";
}
