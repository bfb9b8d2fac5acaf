#include "support/HeadlessTest.h"
#include "core/Singletone.h"
#include "platform/Backend.h"
#include "platform/System.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/NullGpuControl.h"
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// CTest runs test cases as parallel processes; each gets its own runtime
// folder, so the single-instance locks of two cases never meet.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("headless-runtime-" + std::to_string(platform::GetCurrentProcessId()))) {
        std::filesystem::create_directories(m_path);
        setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
    }
    ~PrivateRuntimeFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

void ResetBackend() {
    SingletoneBase::DestroyAll();
    platform::SelectBackend(platform::Backend::Headless);
    platform::headless::Reset();
    platform::headless::ResetInput();
    platform::headless::ResetGpu();
    platform::headless::ResetSound();
}

} // namespace

void HeadlessTest::SetUp() {
    static const PrivateRuntimeFolder runtimeFolder;
    ResetBackend();
}

void HeadlessTest::TearDown() { ResetBackend(); }
