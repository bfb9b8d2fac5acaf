#pragma once
#include "render/particle/ParticleSystem.h"
#include "resources/cResource.h"
#include <memory>
#include <string>

// Type "particle" (extension "psf"): one particle-system file loaded into a
// template. Messages name the system "particle", whatever the resource's name.
class ParticleResource : public cResource {
public:
    ParticleResource(std::string name, ResourceDataSource source);
    ~ParticleResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // False when there are no data; a rejected file still loads, as a
    // template without batch.
    bool Load() override;
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "particle"; }

    // Null while not loaded.
    [[nodiscard]] ParticleSystem* GetTemplate() const { return m_template.get(); }

private:
    std::unique_ptr<ParticleSystem> m_template;
};

// Type "particles" (no extension, from description files): binds the
// "shader" of its own name to the template of the "particle" of its name.
// Effects are fetched by this type and run copies of the template.
class ParticlesResource : public cResource {
public:
    ParticlesResource(std::string name, ResourceDataSource source);
    ~ParticlesResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // Fails, holding nothing, when the "particle" resource or its template
    // is missing or was refused. A shader that is missing or was refused
    // leaves the template as it is, with a warning.
    bool Load() override;
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "particles"; }

    // Null while not loaded.
    [[nodiscard]] ParticleResource* GetParticle() const { return m_particle; }
    // The template to copy; null while not loaded, and after a failed load
    // (the resource is referenced all the same).
    [[nodiscard]] ParticleSystem* GetTemplate() const;
    // A running copy of the template; null, with an error entry, without one.
    [[nodiscard]] std::unique_ptr<ParticleSystem> CopyTemplate() const;

private:
    ParticleResource* m_particle = nullptr; // one reference held
};

// The types "model" ("mlf"), "particle" ("psf") and "particles" with their creators.
void RegisterModelAndParticleTypes();
