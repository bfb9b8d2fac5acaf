#include "Program.h"
#include "app/cApplication.h"
#include "app/cTimerManager.h"
#include "board/ChipManager.h"
#include "core/Directory.h"
#include "core/cConfig.h"
#include "core/cDelegate.h"
#include "core/cFileStream.h"
#include "core/cLog.h"
#include "framework/GameMainMenu.h"
#include "framework/MessageBoxes.h"
#include "framework/cUserData.h"
#include "game/Game.h"
#include "game/GameBoardHost.h"
#include "game/IconObject.h"
#include "gui/GUICursor.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindowFactory.h"
#include "input/InputManager.h"
#include "render/RenderManager.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"

namespace {

constexpr const char* kTitle     = "Zorvatine Relics";
constexpr const char* kShortName = "amber_voyage";

} // namespace

bool UpdateFrame(float frameTime) {
    cTimerManager::Instance()->UpdateFrameTime();
    InputManager::Instance()->Update(frameTime);
    cSoundSystem::Instance()->Update(frameTime);
    cSoundManager::Instance()->Update();
    GUISystem::Instance()->Update();
    theGame::Instance()->Update(frameTime);
    return true;
}

void RenderFrame() {
    RenderManager& render = *RenderManager::Instance();
    render.BeginFrame();
    render.GetCameraManager().UpdateViewport();
    render.GetLightManager().Apply();
    render.GetRenderSystem().Clear();
    GUISystem::Instance()->Render();
    render.GetRenderSystem().EndScene();
    render.GetRenderSystem().Present();
}

namespace {

void OnExitConfirmed(GUIWindow* /*sender*/) { cApplication::Instance()->Quit(); }

void ConfirmExit(bool quitting) {
    if (quitting) return;
    // No question can be put before the GUI is set up.
    if (GUISystem::Instance()->GetTextTable() == nullptr) return;
    AskToQuit(DelegatePtr<GUIWindow*>());
    // Without the box (its layout missing) nothing could ever answer: the request closes.
    if (!IsMessageBoxOpen()) OnExitConfirmed(nullptr);
}

// False, with an error entry, when the archive could not be written whole.
bool WritePackArchive(const std::string& pack, const std::string& archive) {
    cFileStream out(archive, cFileStream::OpenAlways, cFileStream::AccessRead | cFileStream::AccessWrite,
                    cFileStream::ShareRead);
    if (!out.IsOpen()) return false; // the file layer has logged it
    if (!cResourceManager::Instance()->BuildPack(pack, out, 0)) {
        LOG_ERROR("The archive \"%s\" of the pack \"%s\" could not be written", archive.c_str(), pack.c_str());
        return false;
    }
    return true;
}

// Everything from the sound system to the mounted packs, in the order in
// which the singletons must come to life.
void StartEngine() {
    cSoundSystem::Instance();
    cApplication::Instance()->SetCloseHandler(MakeDelegate(&ConfirmExit));
    cTimerManager::Instance();
    InputManager::Instance()->Init(false);
    RenderManager::Instance();
    GUISystem::Instance();

    GUIWindowFactory::Instance()->Register("button_shop", &CreateShopButton);
    GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
    cResourceManager::Instance()->RegisterType("blf", &CreateLevelResource);
    cResourceManager::Instance()->RegisterExtension("blf", "blf");

    SetWorkingDirectory(cConfig::Instance()->GetProperty("exe_directory"));
    cResourceManager::Instance()->GetPack("data");
    cResourceManager::Instance()->GetPack("localization");
}

// The GUI, the game's top object and the exit order of the pairs that
// must go in a set order.
void StartGame() {
    GUISystem::Instance()->Init();
    GUISystem::Instance()->GetCursor()->LoadCursor(1000, "cursor");
    GUISystem::Instance()->GetCursor()->SetCursor("cursor");
    BoardHost::Register(GameBoardHost::Instance());
    theGame::Instance();

    SingletoneBase::AddDependency(cResourceManager::Instance(), cSoundSystem::Instance());
    SingletoneBase::AddDependency(ChipManager::Instance(), theGame::Instance());
}

// The settings, the window and the log. False when the window was refused.
bool StartCore() {
    cConfig::Instance()->SetProperty("short_name", kShortName);
    cConfig::Instance()->SetProperty("application_name", kTitle);
    cConfig::Instance()->Load();

    // A refused start touches none of the running instance's files: no setting
    // is bound yet, so a save would empty its settings file, and opening the
    // log would start its log anew. Until the log is open, entries go to the
    // debugger line only.
    if (!cApplication::Instance()->Create(cApplication::CreateInfo{}, kTitle, kTitle)) return false;
    cLog::Instance()->Init();
    return true;
}

} // namespace

bool StartProgram() {
    if (!StartCore()) return false;
    StartEngine();
    StartGame();
    return true;
}

int RunProgram(const std::string& commandLine) {
    if (!StartCore()) return 1;
    StartEngine();
    if (commandLine.find("-pack") != std::string::npos) {
        // Both are written even when the first fails; a failure is not reported as success.
        const bool data         = WritePackArchive("data", "my_data");
        const bool localization = WritePackArchive("localization", "my_localization");
        return data && localization ? 0 : 1;
    }
    StartGame();
    cApplication::Instance()->Run(&UpdateFrame, &RenderFrame);
    cUserData::Instance()->SaveAll();
    cConfig::Instance()->Save();
    return 0;
}
