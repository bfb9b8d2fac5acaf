/*
 * Runs fire-and-forget effects on top of the sound system. Play wraps the sound in a handle, which
 * asks the system for a channel and starts it; a second table maps the handle to its decoder's
 * address, by which playbacks of one sound are found. Update drops handles whose buffers have
 * stopped, and destroying a handle frees its channel.
 */
#include "sound/cSoundManager.h"
#include "sound/cSoundChannel.h"
#include "sound/cSoundSystem.h"

cSoundHandle::~cSoundHandle() {
    Stop();
}

void cSoundHandle::SetLoop(bool loop) {
    m_loop = loop;
    if (m_channel != nullptr) m_channel->SetLooping(loop);
}

void cSoundHandle::Play() {
    if (!m_sound) return;
    Stop();
    cSoundDecoder* decoder = m_sound->GetDecoder();
    m_channel = cSoundSystem::Instance()->PlayChannel(nullptr, decoder, false);
    if (m_channel == nullptr) return;
    // Set before Play, which fills the ring at once: a looping sound shorter than the ring must
    // already wrap in that first fill.
    m_channel->SetLooping(m_loop);
    m_channel->Rewind();
    m_channel->Play(false);
}

void cSoundHandle::Stop() {
    // During shut-down the system may be gone, and its channels with it.
    if (m_channel != nullptr && cSoundSystem::Exists()) cSoundSystem::Instance()->StopChannel(m_channel);
    m_channel = nullptr;
}

bool cSoundHandle::IsPlaying() const {
    return m_channel != nullptr && m_channel->IsBufferPlaying();
}

cSoundManager::~cSoundManager() {
    m_handles.clear();
    m_index.clear();
}

void cSoundManager::Play(const ResourceHandle<cSoundResource>& sound, bool loop) {
    if (!sound) return;
    auto handle = std::make_unique<cSoundHandle>(sound);
    cSoundHandle* made = handle.get();
    m_handles.push_back(std::move(handle));
    made->SetLoop(loop);
    made->Play();
    // Entered even if no channel was free; the next Update then drops it.
    m_index[made] = sound->GetDecoder();
}

bool cSoundManager::IsPlaying(const ResourceHandle<cSoundResource>& sound) const {
    if (!sound) return false;
    const cSoundDecoder* decoder = sound->GetDecoder();
    for (const auto& [handle, playing] : m_index) {
        if (playing == decoder) return true;
    }
    return false;
}

void cSoundManager::StopResource(const ResourceHandle<cSoundResource>& sound) {
    if (!sound) return;
    const cSoundDecoder* decoder = sound->GetDecoder();
    for (const auto& handle : m_handles) {
        const auto found = m_index.find(handle.get());
        // Stop leaves both tables unchanged, so the walk stays valid.
        if (found != m_index.end() && found->second == decoder) handle->Stop();
    }
}

void cSoundManager::Update() {
    for (auto it = m_handles.begin(); it != m_handles.end();) {
        if ((*it)->IsPlaying()) {
            ++it;
            continue;
        }
        // The key is the handle's address, so this entry goes before the handle is destroyed.
        m_index.erase(it->get());
        it = m_handles.erase(it);
    }
}
