#pragma once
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

using model_test::Bytes;

// Packed scenes and compiled forms have no header: their bytes are a Layout's Body.
using Packed = model_test::Layout;

inline Bytes BytesOf(const cMemoryStream& stream) {
    return stream.GetSize() == 0 ? Bytes{} : Bytes(stream.GetData(), stream.GetData() + stream.GetSize());
}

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

// The first element named "resource", the document's root included.
inline cXmlNode* FindResourceElement(cXmlNode* node) {
    if (node == nullptr || node->GetName() == "resource") return node;
    for (cXmlNode* child = node->GetFirstChild(); child != nullptr; child = child->GetNext())
        if (cXmlNode* found = FindResourceElement(child); found != nullptr) return found;
    return nullptr;
}

// Resources made and registered as a mounted pack would make them; Forget
// unregisters and deletes them, before the singletons go.
class PackedResources {
protected:
    void Forget() {
        for (auto it = m_resources.rbegin(); it != m_resources.rend(); ++it)
            (*it)->Unregister();
        // Scenes first: their instances hold the model files.
        for (auto it = m_resources.rbegin(); it != m_resources.rend(); ++it)
            it->reset();
        m_resources.clear();
    }

    // A resource whose bytes lie in an archive.
    template <class T> T& AddPacked(const std::string& type, const std::string& name, const Bytes& data) {
        auto* stream = new cMemoryStream;
        if (!data.empty()) stream->Write(data.data(), static_cast<uint32_t>(data.size()));
        return Keep<T>(cResourceManager::Instance()->CreateResource(
            type, name, ResourceDataSource(cSharedPtr<cStream>(stream), "")));
    }
    // A resource defined by the "resource" element of a description file's text.
    template <class T>
    T& AddDescribed(const std::string& type, const std::string& name, const std::string& xml) {
        cMemoryStream text;
        text.Write(xml.data(), static_cast<uint32_t>(xml.size()));
        cXmlDocument document(text);
        cXmlNode* element = FindResourceElement(&document.GetRoot());
        EXPECT_NE(element, nullptr) << xml;
        auto resource = cResourceManager::Instance()->CreateResource(type, name, ResourceDataSource());
        if (element != nullptr) resource->ReadDescription(*element);
        return Keep<T>(std::move(resource));
    }
    // A unit quad as the "model" resource of that name.
    void AddModel(const std::string& name) {
        AddPacked<ModelResource>("model", name, model_test::StaticQuad());
    }

    // What Save writes.
    static Bytes Saved(cResource& resource) {
        cMemoryStream out;
        resource.Save(out);
        return BytesOf(out);
    }
    struct Damaged {
        const char* why;
        Bytes data;
    };
    // Each case's data, loaded as a resource of the type, is refused with an
    // error entry naming it; check then looks at what the resource holds.
    template <class T, class Check>
    void ExpectRefused(const std::string& type, const std::vector<Damaged>& cases, Check check) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].why);
            const std::string name = "gui\\damaged" + std::to_string(i);
            T& resource = AddPacked<T>(type, name, cases[i].data);
            StderrCapture log;
            ResourceHandle<T> held(name);
            EXPECT_NE(log.Text().find("Error: The data of \"" + name + "\" are damaged"), std::string::npos)
                << log.Text();
            check(resource);
        }
    }
    static ModelInstance* FindModel(const std::string& name) {
        return GUISystem::Instance()->FindModel(name);
    }

private:
    template <class T> T& Keep(std::unique_ptr<cResource> resource) {
        T* typed = dynamic_cast<T*>(resource.get());
        EXPECT_NE(typed, nullptr);
        resource->Register();
        m_resources.push_back(std::move(resource));
        return *typed;
    }

    std::vector<std::unique_ptr<cResource>> m_resources;
};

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
