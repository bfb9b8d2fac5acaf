/*
 * Gives the resource tests a type whose loading does nothing but count. RegisterWith ties the type
 * name to Create and the extension to the type name, so the manager can build instances. Register
 * and Unregister keep the typed registry in step with the base class.
 */
#pragma once
#include "core/cXmlNode.h"
#include "resources/cResource.h"
#include "resources/cResourceManager.h"

// A resource type that counts its loads and unloads; files "*.cnt".
class CountedResource : public cResource {
public:
    using cResource::cResource;
    static cResource* Create(const std::string& name, const ResourceDataSource& source) {
        return new CountedResource(name, source);
    }
    static void RegisterWith(cResourceManager& manager) {
        manager.RegisterType("counted", &Create);
        manager.RegisterExtension("cnt", "counted");
    }

    bool Load() override {
        ++loads;
        return true;
    }
    bool Unload() override {
        ++unloads;
        return true;
    }
    void Register() override {
        cResource::Register();
        ResourceRegistry<CountedResource>::Enter(GetName(), this);
    }
    void Unregister() override {
        cResource::Unregister();
        ResourceRegistry<CountedResource>::Remove(GetName());
    }
    void ReadDescription(cXmlNode& element) override {
        const cXmlNode* note = element.FindAttribute("note");
        // A missing attribute gives a fixed text, so a description without a note differs from one
        // that was not read.
        described = note != nullptr ? note->GetValue() : "(no note)";
    }
    [[nodiscard]] const char* GetTypeName() const override { return "counted"; }

    std::string described; // what ReadDescription was given
    int loads = 0;
    int unloads = 0;
};
