#pragma once
#include "TextureTestSupport.h"
#include "core/cXmlNode.h"
#include "render/RenderManager.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderInstance.h"
#include "render/shader/ShaderRef.h"
#include "render/shader/ShaderResource.h"
#include <initializer_list>
#include <memory>
#include <utility>

namespace render_test {

// The render manager (and so the device) made as at start-up, with texture files.
class ShaderTest : public RenderTest, public TextureFiles {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render = &RenderManager::Instance()->GetRenderSystem();
    }
    void TearDown() override {
        ForgetTextures();
        RenderTest::TearDown();
    }

    // The texture-coordinate matrix of a stage on the device.
    [[nodiscard]] static gpu::Matrix StageTransform(uint32_t stage) {
        gpu::Matrix matrix;
        EXPECT_EQ(Device().GetTransform(gpu::ts::Texture0 + stage, matrix), gpu::Ok);
        return matrix;
    }
    // Which stages were given a texture (true) or none (false) since the calls were cleared.
    [[nodiscard]] static std::vector<std::pair<int64_t, bool>> TextureBindings() {
        std::vector<std::pair<int64_t, bool>> bindings;
        for (const headless::GpuCall& call : headless::GpuCallsNamed("SetTexture"))
            bindings.emplace_back(call.args.at(0), call.args.at(1) != 0);
        return bindings;
    }

    RenderSystem* render = nullptr;
};

// A description element: "resource" with these attributes.
inline std::unique_ptr<cXmlNode>
Element(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    auto element = std::make_unique<cXmlNode>("resource");
    for (const auto& [name, value] : attributes)
        element->AddAttribute(name)->SetValue(value);
    return element;
}

} // namespace render_test
