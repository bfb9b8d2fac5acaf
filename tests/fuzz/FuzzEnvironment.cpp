/*
 * Gives each fuzz run a fresh headless engine and moves its input into streams, documents or
 * files. StartEngine rests on StartPlatform, which makes the scratch folder and picks the backend
 * once per process. RegisterGameTypes adds to the singletons StartEngine has just rebuilt, so it
 * has to follow StartEngine for every input.
 */
#include "FuzzEnvironment.h"
#include "app/cApplication.h"
#include "board/LevelResource.h"
#include "core/Singletone.h"
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "gui/GUISystem.h"
#include "platform/Backend.h"
#include "platform/System.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/NullGpuControl.h"
#include "render/RenderManager.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundResource.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {

namespace {

// Removed at exit, so that runs of many inputs leave nothing behind.
class Scratch {
public:
    // The process id in the name, such as fuzz-4242, keeps fuzzers running side by side out of
    // each other's files.
    Scratch()
        : m_path((std::filesystem::temp_directory_path() /
                  ("fuzz-" + std::to_string(platform::GetCurrentProcessId())))
                     .string()) {
        std::filesystem::create_directories(m_path + "/runtime");
        std::filesystem::create_directories(m_path + "/data");
        // The single-instance lock and the per-user folder stay inside it.
        setenv("XDG_RUNTIME_DIR", (m_path + "/runtime").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_path + "/data").c_str(), 1);
    }
    ~Scratch() {
        // The error_code overload reports a failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

cResource* CreateLevel(const std::string& name, const ResourceDataSource& source) {
    return new LevelResource(name, source);
}

} // namespace

const std::string& ScratchFolder() {
    static const Scratch scratch;
    return scratch.Path();
}

void StartPlatform() {
    // The static's initializer runs on the first call alone, and makes the folder first so that
    // the XDG variables are set before the backend is selected.
    static const bool started = [] {
        (void)ScratchFolder();
        platform::SelectBackend(platform::Backend::Headless);
        return true;
    }();
    (void)started;
}

void StartEngine() {
    StartPlatform();
    // The old singletons go before the headless state is reset, so nothing their destruction does
    // to that state carries over into the new engine.
    SingletoneBase::DestroyAll();
    platform::headless::Reset();
    platform::headless::ResetInput();
    platform::headless::ResetGpu();
    platform::headless::ResetSound();
    if (!cApplication::Instance()->Create(cApplication::CreateInfo{}, "fuzz", "fuzz")) std::abort();
    RenderManager::Instance();
    // The sound type without the sound system: loading a sound only opens
    // its decoder, and the system's mixing buffers would cost more than a run.
    cSoundResource::RegisterType();
}

void RegisterGameTypes() {
    (void)GUISystem::Instance();
    cResourceManager::Instance()->RegisterType("blf", &CreateLevel);
    cResourceManager::Instance()->RegisterExtension("blf", "blf");
}

void Fill(cMemoryStream& stream, const uint8_t* data, size_t size) {
    stream.SetSize(0);
    // An empty input skips the write, as its data pointer may be null.
    if (size != 0) stream.Write(data, static_cast<uint32_t>(size));
    stream.Seek(0, cStream::SeekBegin);
}

bool LoadDocument(cXmlDocument& document, const uint8_t* data, size_t size) {
    cMemoryStream stream;
    Fill(stream, data, size);
    return document.LoadStream(stream);
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    // A short write would have the target test other bytes than the input, so it ends the run.
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

} // namespace fuzz
