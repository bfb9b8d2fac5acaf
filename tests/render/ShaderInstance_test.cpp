/*
 * Checks what a ShaderInstance does with the headless device and the texture cache. Building an
 * instance attaches textures to the stages of its own descriptor; Apply then takes states,
 * placement and current frame from whatever descriptor the caller hands in, but textures from the
 * instance. The tests read the results back as device states, as the bound textures in
 * GetDeviceValues and as recorded GPU calls. That record has to be cleared after set-up, so that
 * it holds the calls of one Apply.
 */
#include "ShaderTestSupport.h"

namespace render_test {
namespace {

using namespace gpu;

using ShaderApply = ShaderTest;

TEST_F(ShaderApply, SetsBlendingAndTheStagesOfTheGivenDescriptor) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    AddTexture("tex\\mask", UniformImage(4, 4, 8, {9}));
    auto descriptor = std::make_unique<ShaderDescriptor>(true, "tex\\gem", "tex\\mask", false);
    ShaderStage& stage = descriptor->GetStage(0);
    stage.wrapU = 0;
    stage.scale = {2.0f, 3.0f};
    stage.offset = {0.5f, 0.25f};
    const ShaderInstance shader(std::move(descriptor));
    headless::ClearGpuCalls();

    shader.Apply(shader.GetDescriptor());

    EXPECT_EQ(RenderState(rs::AlphaBlendEnable), 1u);
    EXPECT_EQ(RenderState(rs::SrcBlend), blend::SrcAlpha);
    EXPECT_EQ(RenderState(rs::DestBlend), blend::InvSrcAlpha);
    // Mip-mapped: a mip filter as well.
    EXPECT_EQ(StageState(0, tss::MagFilter), tfg::Linear);
    EXPECT_EQ(StageState(0, tss::MinFilter), tfn::Linear);
    EXPECT_EQ(StageState(0, tss::MipFilter), tfp::Linear);
    EXPECT_EQ(StageState(0, tss::AddressU), taddress::Clamp);
    EXPECT_EQ(StageState(0, tss::AddressV), taddress::Wrap);
    // Scale sits on the diagonal and the offset in the third row, since two-component texture
    // coordinates are transformed as (u, v, 1): u = 1 gives 1 * 2 + 0.5 = 2.5.
    EXPECT_EQ(StageTransform(0), (Matrix{{2, 0, 0, 0, 0, 3, 0, 0, 0.5f, 0.25f, 1, 0, 0, 0, 0, 1}}));
    // Stage 0 textured, every stage after it unbound.
    const Texture* texture = shader.GetDescriptor().GetStage(0).texture->GetTexture();
    EXPECT_EQ(GetDeviceValues().stageTextures[0], texture);
    // Whole vectors are compared, so order and number count too: one bind at stage 0, then stages
    // 1 to 7 unbound, and no further binding.
    std::vector<std::pair<int64_t, bool>> expected = {{0, true}};
    for (int64_t i = 1; i < 8; ++i)
        expected.emplace_back(i, false);
    EXPECT_EQ(TextureBindings(), expected);
}

TEST_F(ShaderApply, TheCallersCopyChoosesFrameAndPlacement) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    const ShaderInstance shader(std::make_unique<ShaderDescriptor>(false, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1, 3,
                                                                   5.0f, "tex\\gem", "", true));
    ShaderDescriptor animated(shader.GetDescriptor());
    ASSERT_FALSE(animated.GetStage(0).texture); // copies hold no texture
    // Frame 2 is the last of three slots. The copy has no texture, so the binding found below must
    // come from the instance's own slots.
    animated.GetStage(0).currentFrame = 2;
    animated.GetStage(0).offset = {0.75f, 0.0f};
    headless::ClearGpuCalls();

    shader.Apply(animated);

    EXPECT_EQ(RenderState(rs::AlphaBlendEnable), 0u);
    EXPECT_EQ(StageState(0, tss::MipFilter), tfp::None);
    EXPECT_EQ(StageState(0, tss::AddressU), taddress::Clamp);
    EXPECT_EQ(StageState(0, tss::AddressV), taddress::Clamp);
    EXPECT_FLOAT_EQ(StageTransform(0).m[8], 0.75f);
    EXPECT_EQ(TextureBindings().front(), (std::pair<int64_t, bool>{0, true}));
}

TEST_F(ShaderApply, AStageWithoutATextureUnbindsWhatWasBoundBefore) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    const ShaderInstance textured(std::make_unique<ShaderDescriptor>(false, "tex\\gem", "", false));
    auto noTexture = std::make_unique<ShaderDescriptor>();
    // The image named here is among the test's textures, so it is the flag and not a failed lookup
    // that leaves the stage unbound.
    noTexture->AddStage(ShaderStage::kNoTexture, SSAT_NONE, 1, 1, 0, 0.0f, "tex\\gem", "", 1);
    const ShaderInstance untextured(std::move(noTexture));
    const ShaderInstance rotating(std::make_unique<ShaderDescriptor>(false, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1,
                                                                     2, 1.0f, "tex\\gem", "", false));
    ShaderDescriptor pastTheSlots(rotating.GetDescriptor());
    // Two frames give slots 0 and 1, so 2 is the first index past them.
    pastTheSlots.GetStage(0).currentFrame = 2;

    const struct {
        const char* why;
        const ShaderInstance& shader;
        const ShaderDescriptor& descriptor;
    } cases[] = {
        {"a stage that binds no texture of its own", untextured, untextured.GetDescriptor()},
        {"a current frame past the slots", rotating, pastTheSlots},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Bound afresh for each case, because the case before leaves stage 0 empty and the check
        // would then prove nothing.
        textured.Apply(textured.GetDescriptor());
        ASSERT_NE(GetDeviceValues().stageTextures[0], nullptr);
        headless::ClearGpuCalls();
        c.shader.Apply(c.descriptor);
        EXPECT_EQ(GetDeviceValues().stageTextures[0], nullptr);
        EXPECT_EQ(TextureBindings().front(), (std::pair<int64_t, bool>{0, false}));
    }
}

using ShaderBinding = ShaderTest;

TEST_F(ShaderBinding, StagesTakeTheirTexturesFromTheCache) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    auto descriptor = std::make_unique<ShaderDescriptor>(true, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1, 3, 4.0f,
                                                         "Tex\\Gem", "", false);
    descriptor->AddStage(ShaderStage::kNoTexture, SSAT_NONE, 1, 1, 0, 0.0f, "tex\\gem", "", 1);
    const ShaderInstance shader(std::move(descriptor));

    const ShaderStage& rotating = shader.GetDescriptor().GetStage(0);
    ASSERT_TRUE(rotating.texture);
    // Three frames make three slots, yet they point at one texture and the cache holds one entry,
    // found under the lower-cased name.
    EXPECT_EQ(shader.GetSlots(0), std::vector<TextureRef*>(3, rotating.texture.Get()));
    EXPECT_TRUE(TextureCache::Instance()->Contains("mm_tex\\gem_"));
    EXPECT_EQ(TextureCache::Instance()->GetSize(), 1u);
    // A stage that binds nothing keeps one empty slot.
    EXPECT_FALSE(shader.GetDescriptor().GetStage(1).texture);
    EXPECT_EQ(shader.GetSlots(1), std::vector<TextureRef*>(1, nullptr));

    // The texture stays in the cache when the shader goes.
    const ShaderInstance again(std::make_unique<ShaderDescriptor>(true, "tex\\gem", "", false));
    // A shader of another kind with the same image is handed the very same pointer.
    EXPECT_EQ(again.GetSlots(0).front(), rotating.texture.Get());
}

TEST_F(ShaderBinding, TheFontShaderLaysItsFramesOutAsAGrid) {
    // Both sides are powers of two, the width growing first: 3 frames need 2 by 2 with one cell
    // over, and 5 need 4 by 2 with three over. A single frame is no animation at all and stores a
    // frame count of 0.
    const struct {
        uint32_t frames;
        uint32_t kind, width, height;
    } cases[] = {{1, SSAT_NONE, 1, 1}, {2, SSAT_NET, 2, 1}, {3, SSAT_NET, 2, 2},
                 {4, SSAT_NET, 2, 2},  {5, SSAT_NET, 4, 2}, {6, SSAT_NET, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        const ShaderInstance font(c.frames, "fonts\\main", "fonts\\main_a", true);
        const ShaderDescriptor& d = font.GetDescriptor();
        EXPECT_EQ(d.GetFlags(), ShaderDescriptor::kAlphaBlend);
        EXPECT_EQ(d.GetBlendSource(), 4);
        EXPECT_EQ(d.GetBlendDestination(), 5);
        ASSERT_EQ(d.GetStageCount(), 1u);
        const ShaderStage& stage = d.GetStage(0);
        EXPECT_EQ(stage.kind, c.kind);
        EXPECT_EQ(stage.netWidth, c.width);
        EXPECT_EQ(stage.netHeight, c.height);
        EXPECT_EQ(stage.frameCount, c.kind == SSAT_NONE ? 0u : c.frames);
        EXPECT_EQ(stage.wrapU, 0u);
    }
    // With no image names there is nothing to draw, so no stage is made.
    const ShaderInstance plain(1, "", "", false);
    EXPECT_EQ(plain.GetDescriptor().GetStageCount(), 0u);
    EXPECT_EQ(plain.GetDescriptor().GetFlags(), 0u);
}

} // namespace
} // namespace render_test
