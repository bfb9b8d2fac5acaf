#pragma once
#include "PackedResources.h"
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "gui/cSceneResource.h"
#include "render/ModelTestSupport.h"
#include "render/RenderManager.h"
#include "render/RenderTestSupport.h"
#include "render/model/ModelInstance.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "support/StderrCapture.h"
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace scene_test {

using gui_test::BytesOf;
using gui_test::PackedResources;
using model_test::Bytes;

// Packed scenes and compiled forms have no header: their bytes are a Layout's Body.
using Packed = model_test::Layout;

// A RIFF WAVE file of a few silent stereo frames.
inline Bytes SilentWav() {
    Packed file;
    const uint32_t data = 4 * 64;
    file.Raw(Bytes{'R', 'I', 'F', 'F'}).U32(36 + data).Raw(Bytes{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    file.U32(16).U32(0x00020001).U32(44100).U32(44100 * 4).U32(0x00100004);
    file.Raw(Bytes{'d', 'a', 't', 'a'}).U32(data).Raw(Bytes(data, 0));
    return file.Body();
}

// The four corners of a rectangle as a model file's vertices.
inline void QuadVertices(model_test::Layout& file, float x, float y, float w, float h) {
    model_test::StaticVertex(file, 0, 0, x, y, 0);
    model_test::StaticVertex(file, 0, 1, x, y + h, 0);
    model_test::StaticVertex(file, 1, 0, x + w, y, 0);
    model_test::StaticVertex(file, 1, 1, x + w, y + h, 0);
}

// A quad model file over the rectangle; its instances measure their box.
inline Bytes PlacedQuad(float x, float y, float w, float h) {
    model_test::Layout file;
    file.U32(model_file::kStatic | model_file::kTriangleList | ModelInstance::kLiveBounds).U32(6).U32(4);
    for (const int index : {0, 1, 2, 2, 1, 3})
        file.U16(static_cast<uint16_t>(index));
    QuadVertices(file, x, y, w, h);
    file.Floats({x, y, 0, x + w, y + h, 0});
    return file.Finish("QVMLF", 202);
}

// A model file of vertex frames: the quad over (x, y, w0, h0), in the last frame over (x, y, w1, h1).
inline Bytes GrowingQuad(float x, float y, float w0, float h0, float w1, float h1, uint32_t frames = 2) {
    model_test::Layout file;
    file.U32(model_file::kVertexFrames | model_file::kTriangleList).U32(frames).U32(0).F32(0.0f).U32(6).U32(4);
    for (const int index : {0, 1, 2, 2, 1, 3})
        file.U16(static_cast<uint16_t>(index));
    const auto grown = [&](uint32_t frame) { return frame + 1 == frames; };
    for (uint32_t frame = 0; frame < frames; ++frame)
        QuadVertices(file, x, y, grown(frame) ? w1 : w0, grown(frame) ? h1 : h0);
    for (uint32_t frame = 0; frame < frames; ++frame)
        file.Floats({x, y, 0, x + (grown(frame) ? w1 : w0), y + (grown(frame) ? h1 : h0), 0});
    return file.Finish("QVMLF", 202);
}

// The bytes with the u32 at offset replaced by value.
inline Bytes Patched(Bytes bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

// The render manager (with the model types) and the "scene" and "form" types.
class SceneTest : public render_test::RenderTest, public PackedResources {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        (void)RenderManager::Instance();
        RegisterSceneResourceType();
        RegisterFormResourceType();
    }
    void TearDown() override {
        Forget();
        RenderTest::TearDown();
    }
};

} // namespace scene_test
