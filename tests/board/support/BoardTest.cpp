#include "board/support/BoardTest.h"
#include "core/Random.h"
#include "core/Singletone.h"

namespace board_test {

void BoardTest::SetUp() {
    HeadlessTest::SetUp();
    Random::Reset();
    BoardHost::Register(&host);
}

void BoardTest::TearDown() {
    SingletoneBase::DestroyAll();
    BoardHost::Forget(&host);
    Random::Reset();
    HeadlessTest::TearDown();
}

} // namespace board_test
