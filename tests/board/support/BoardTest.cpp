#include "board/support/BoardTest.h"
#include "core/Random.h"
#include "core/Singletone.h"

namespace board_test {

void BoardTest::SetUp() {
    RenderManagerTest::SetUp();
    StartWindowed(1024, 768);
    Random::Reset();
    BoardHost::Register(&host);
}

void BoardTest::TearDown() {
    SingletoneBase::DestroyAll();
    BoardHost::Forget(&host);
    Random::Reset();
    RenderManagerTest::TearDown();
}

} // namespace board_test
