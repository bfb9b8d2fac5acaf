#include "support/HeadlessTest.h"
#include "core/Singletone.h"
#include "platform/Backend.h"
#include "platform/System.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/NullGpuControl.h"
#include "support/ProcessFolder.h"
#include <cstdlib>

namespace {

// CTest runs test cases as parallel processes; each gets its own runtime
// folder, so the single-instance locks of two cases never meet.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder() { setenv("XDG_RUNTIME_DIR", m_folder.Path().c_str(), 1); }

private:
    ProcessFolder m_folder{"headless-runtime"};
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
