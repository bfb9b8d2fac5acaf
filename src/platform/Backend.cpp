#include "platform/Backend.h"
#include <atomic>

namespace platform {
namespace {
// Read from every thread that touches a clock, so it is atomic.
std::atomic<Backend> g_backend{Backend::Headless};
} // namespace

void SelectBackend(Backend backend) {
    g_backend.store(backend);
}

Backend CurrentBackend() {
    return g_backend.load();
}

} // namespace platform
