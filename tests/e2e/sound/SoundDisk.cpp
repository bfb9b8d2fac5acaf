// sound_disk_e2e GAME NAME WAV: mounts the pack "data" of the runnable folder
// GAME, plays the sound resource NAME once through the game's sound table on
// the SDL backend, shuts the engine down, and checks that the audio output
// (SDL's "disk" driver writes it to $SDL_DISKAUDIOFILE) holds the samples of
// the data chunk of WAV, the sound's file, unchanged at full volume.
#include "core/Directory.h"
#include "core/Singletone.h"
#include "platform/Backend.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// The content of the "data" chunk, walking the chunks by their sizes.
std::string WavData(const std::string& file) {
    if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0) return {};
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const uint32_t size = U32At(file, at + 4);
        if (file.compare(at, 4, "data") == 0)
            return file.substr(at + 8, std::min<size_t>(size, file.size() - at - 8));
        at += 8 + size + (size & 1);
    }
    return {};
}

int Fail(const std::string& why) {
    std::cerr << "sound_disk_e2e: " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: sound_disk_e2e GAME_FOLDER RESOURCE_NAME WAV_FILE");
    const char* output = std::getenv("SDL_DISKAUDIOFILE");
    if (output == nullptr) return Fail("SDL_DISKAUDIOFILE is not set");
    const std::string expected = WavData(ReadFile(argv[3]));
    if (expected.empty()) return Fail(std::string("no sample data in ") + argv[3]);
    std::filesystem::remove(output);

    platform::SelectBackend(platform::Backend::Sdl);
    if (!SetWorkingDirectory(argv[1])) return Fail(std::string("cannot enter ") + argv[1]);
    cSoundSystem::Instance();
    cResourceManager::Instance()->GetPack("data");
    {
        const ResourceHandle<cSoundResource> sound(argv[2]);
        if (!sound || sound->GetDecoder() == nullptr) return Fail(std::string("no sound ") + argv[2]);
        cSoundManager::Instance()->Play(sound, false);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (cSoundManager::Instance()->IsPlaying(sound)) {
            if (std::chrono::steady_clock::now() > deadline) return Fail("the sound never ended");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cSoundSystem::Instance()->Update(0.01f);
            cSoundManager::Instance()->Update();
        }
    }
    const auto stopping = std::chrono::steady_clock::now();
    SingletoneBase::DestroyAll(); // the worker is woken, ends its pass and is joined
    const auto stopped = std::chrono::steady_clock::now() - stopping;
    if (stopped > std::chrono::seconds(2)) return Fail("the sound system took too long to shut down");

    const std::string heard = ReadFile(output);
    if (std::search(heard.begin(), heard.end(), expected.begin(), expected.end()) == heard.end())
        return Fail("the output (" + std::to_string(heard.size()) + " bytes) does not hold the sound's " +
                    std::to_string(expected.size()) + " bytes of samples");
    std::cout << "sound_disk_e2e: " << expected.size() << " bytes of " << argv[2] << " found in "
              << heard.size() << " bytes of output\n";
    return 0;
}
