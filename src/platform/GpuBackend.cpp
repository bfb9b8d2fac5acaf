/*
 * Keeps plain pointers to the tracked surfaces so that loss can be set on all of them at once but
 * lifted for one owner at a time, and picks the GPU backend to match the selected platform
 * backend.
 */
#include "platform/GpuBackend.h"
#include "platform/Backend.h"
#include "platform/GpuSurface.h"
#include "platform/headless/NullGpuBackend.h"
#include "platform/sdl/GlBackend.h"
#include <algorithm>

namespace platform::gpu {

void GpuBackend::LoseAllSurfaces() {
    for (GpuSurface* surface : m_surfaces)
        surface->SetLost(true);
}

void GpuBackend::RestoreSurfacesOf(const GpuDirectDraw& owner) {
    for (GpuSurface* surface : m_surfaces)
        if (&surface->Owner() == &owner) surface->SetLost(false);
}

void GpuBackend::Track(GpuSurface* surface) {
    m_surfaces.push_back(surface);
}

// The list holds no references, so a surface must be untracked before its memory goes.
void GpuBackend::Untrack(GpuSurface* surface) {
    std::erase(m_surfaces, surface);
}

void GpuBackend::ForgetObjects() {
    m_surfaces.clear();
    m_objects = 0;
}

GpuBackend& CurrentGpuBackend() {
    if (CurrentBackend() == Backend::Sdl) return sdl::GlGpuBackend();
    return headless::NullGpuBackend();
}

} // namespace platform::gpu
