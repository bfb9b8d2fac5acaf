#include "board/support/FakeBoardHost.h"

namespace board_test {

void FakeBoardHost::PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop) {
    sounds.push_back({sound ? sound->GetName() : std::string(), loop});
}

} // namespace board_test
