#include "support/HeadlessTest.h"
#include "support/HeadlessBackend.h"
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

} // namespace

void HeadlessTest::SetUp() {
    static const PrivateRuntimeFolder runtimeFolder;
    ResetHeadlessBackend();
}

void HeadlessTest::TearDown() { ResetHeadlessBackend(); }
