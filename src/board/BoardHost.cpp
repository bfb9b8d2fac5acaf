/*
 * Holds the registered host pointer and the answers given when no game host overrides them. Get
 * picks between the two at each call, so a reference kept across Register or Forget may name the
 * wrong host.
 */
#include "board/BoardHost.h"
#include "app/cTimerManager.h"
#include "sound/cSoundManager.h"

namespace {

// Borrowed; the host that registered owns itself.
BoardHost* g_registered = nullptr;

} // namespace

const BoardTuning& BoardHost::GetTuning() const {
    static const BoardTuning defaults;
    return defaults;
}

BoardStage BoardHost::GetCurrentStage() const {
    return {};
}

float BoardHost::GetFrameTime() const {
    return cTimerManager::Exists() ? cTimerManager::Instance()->GetFrameTime() : 0.0f;
}

void BoardHost::PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop) {
    if (!sound) return;
    cSoundManager::Instance()->Play(sound, loop);
}

bool BoardHost::IsSoundPlaying(const ResourceHandle<cSoundResource>& sound) const {
    return sound && cSoundManager::Exists() && cSoundManager::Instance()->IsPlaying(sound);
}

BoardHost& BoardHost::Get() {
    // Built on the first call, so Get has a host to return even before any registration.
    static BoardHost fallback;
    return g_registered != nullptr ? *g_registered : fallback;
}

void BoardHost::Register(BoardHost* host) {
    g_registered = host;
}

void BoardHost::Forget(const BoardHost* host) {
    // The comparison keeps a departing host from unregistering its successor.
    if (g_registered == host) g_registered = nullptr;
}
