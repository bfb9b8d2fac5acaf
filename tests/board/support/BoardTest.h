#pragma once
#include "board/support/FakeBoardHost.h"
#include "gui/GUIFormResource.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/ResourceHandle.h"
#include <filesystem>
#include <vector>

namespace board_test {

// The headless program as far as the render manager (a 1024 x 768 window)
// and the GUI system, in the built game's folder with its "data" pack and
// the chip layouts held as the game's top object holds them; the generator
// at its start and a fresh recording host before each case. Afterwards every
// singleton is torn down and the default host answers again.
class BoardTest : public render_test::RenderManagerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeBoardHost host;

private:
    std::vector<ResourceHandle<GUIFormResource>> m_layouts;
    std::filesystem::path m_previous;
};

} // namespace board_test
