#pragma once
// Resources registered the two ways a mounted pack makes them: from the bytes
// of an archive entry or from the "resource" element of a description file.
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "gui/GUISystem.h"
#include "render/ImageTestSupport.h"
#include "render/ModelTestSupport.h"
#include "render/model/ModelInstance.h"
#include "render/model/ModelResource.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gui_test {

using image_test::BytesOf;
using model_test::Bytes;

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

} // namespace gui_test
