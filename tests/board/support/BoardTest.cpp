/*
 * Prepares the engine, the resource types, the data pack and the recording host for each board
 * case, and afterwards undoes it, releasing the layouts before the singletons they come from.
 */
#include "board/support/BoardTest.h"
#include "board/LevelResource.h"
#include "core/Random.h"
#include "core/Singletone.h"
#include "gui/GUISystem.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundResource.h"

namespace board_test {

namespace {

cResource* CreateLevel(const std::string& name, const ResourceDataSource& source) {
    return new LevelResource(name, source);
}

} // namespace

void BoardTest::SetUp() {
    RenderManagerTest::SetUp();
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(GAME_DIR);
    StartWindowed(1024, 768);
    // Types go in before the pack and the layouts are requested, so the manager already knows how
    // to create them.
    cResourceManager::Instance()->RegisterType("blf", &CreateLevel);
    cResourceManager::Instance()->RegisterExtension("blf", "blf");
    cSoundResource::RegisterType();
    (void)GUISystem::Instance(); // the "form" type, and the model map the layouts lend to
    cResourceManager::Instance()->GetPack("data");
    for (const char* name : {"chips\\chips", "chips\\chips_2", "chips\\crystals_glow", "chips\\chips_simple_explosive",
                             "chips\\chips_ice_explosive", "chips\\chips_tough_explosive",
                             "chips\\chips_key_double_explosive"})
        m_layouts.emplace_back(name);
    Random::Reset();
    BoardHost::Register(&host);
}

void BoardTest::TearDown() {
    // The handles go first, while the resource manager behind them still exists; DestroyAll comes
    // next.
    m_layouts.clear();
    SingletoneBase::DestroyAll();
    BoardHost::Forget(&host);
    Random::Reset();
    std::filesystem::current_path(m_previous);
    RenderManagerTest::TearDown();
}

} // namespace board_test
