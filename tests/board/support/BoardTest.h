#pragma once
#include "board/support/FakeBoardHost.h"
#include "render/RenderManagerTestSupport.h"

namespace board_test {

// The headless program as far as the render manager (a 1024 x 768 window),
// the generator at its start and a fresh recording host before each case;
// afterwards every singleton is torn down and the default host answers again.
class BoardTest : public render_test::RenderManagerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeBoardHost host;
};

} // namespace board_test
