#pragma once
#include "board/support/FakeBoardHost.h"
#include "support/HeadlessTest.h"

namespace board_test {

// The headless backend, the generator at its start and a fresh recording
// host before each case; afterwards every singleton is torn down and the
// default host answers again.
class BoardTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeBoardHost host;
};

} // namespace board_test
