/*
 * Ties particle files and shaders to the resource manager through two resource types. One parses
 * its data into a ParticleSystem template and owns it; the other looks up that resource and a
 * shader under its own name, joins them and hands out copies to run. The joining resource holds a
 * reference to the file resource from a successful load until unload or destruction, and the
 * template it passes on stays owned by the file resource.
 */
#include "render/particle/ParticleResource.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "render/model/ModelResource.h"
#include "render/shader/ShaderRef.h"
#include "render/shader/ShaderResource.h"
#include "resources/cResourceManager.h"

ParticleResource::ParticleResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

ParticleResource::~ParticleResource() = default;

cResource* ParticleResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new ParticleResource(name, source);
}

bool ParticleResource::Load() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data)) return false;
    // The constructor cannot return a failure, so a refused file still gives true here;
    // ParticlesResource::Load catches it later through IsValid. The literal is also the name under
    // which the constructor looks up the batch's first shader.
    m_template = std::make_unique<ParticleSystem>("particle", data);
    return true;
}

bool ParticleResource::Unload() {
    // Destroys the template, so pointers obtained from GetTemplate must not be used afterwards.
    m_template.reset();
    return true;
}

void ParticleResource::Register() {
    cResource::Register();
    // The typed registry is keyed by name and kept in step with the base registration; Unregister
    // removes the same name.
    ResourceRegistry<ParticleResource>::Enter(GetName(), this);
}

void ParticleResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<ParticleResource>::Remove(GetName());
}

ParticlesResource::ParticlesResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

ParticlesResource::~ParticlesResource() {
    // Covers destruction without a prior Unload. Unload clears m_particle, so the same reference
    // is not given back twice.
    cResource::ReleaseViaManager(m_particle);
    m_particle = nullptr;
}

cResource* ParticlesResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new ParticlesResource(name, source);
}

bool ParticlesResource::Load() {
    cResourceManager* manager = cResourceManager::Instance();
    // The shader first: its lookup logs a missing name.
    const ResourceHandle<ShaderResource> shader(GetName());
    ParticleResource* particle = manager->Find<ParticleResource>(GetName());
    ParticleSystem* system = particle != nullptr ? particle->GetTemplate() : nullptr;
    // Covers three cases: no such resource, one whose template is not loaded, and a template left
    // without a batch by a refused file.
    if (system == nullptr || !system->IsValid()) {
        LOG_ERROR("Particle system \"%s\" cannot be used: its particle file is missing or was refused",
                  GetName().c_str());
        // The lookup's reference is given back here because m_particle has not taken it over yet.
        cResource::ReleaseViaManager(particle);
        return false;
    }
    m_particle = particle;
    if (shader && shader->GetInstance() != nullptr) {
        // The shader is set on the shared template itself, so this must come before effects copy
        // it.
        system->SetShader(ShaderRef(shader));
    } else {
        LOG_WARNING("Particle system \"%s\": its shader is missing or was refused; it draws without it",
                    GetName().c_str());
    }
    return true;
}

bool ParticlesResource::Unload() {
    cResource::ReleaseViaManager(m_particle);
    m_particle = nullptr;
    return true;
}

void ParticlesResource::Register() {
    cResource::Register();
    ResourceRegistry<ParticlesResource>::Enter(GetName(), this);
}

void ParticlesResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<ParticlesResource>::Remove(GetName());
}

ParticleSystem* ParticlesResource::GetTemplate() const {
    return m_particle != nullptr ? m_particle->GetTemplate() : nullptr;
}

std::unique_ptr<ParticleSystem> ParticlesResource::CopyTemplate() const {
    const ParticleSystem* system = GetTemplate();
    if (system == nullptr) {
        LOG_ERROR("Particle system \"%s\" has no template to run: its load failed", GetName().c_str());
        return nullptr;
    }
    // The copy starts reset, with no live particles and emitting false; the caller owns it and
    // must set emitting before anything spawns.
    return std::make_unique<ParticleSystem>(*system);
}

void RegisterModelAndParticleTypes() {
    ModelResource::RegisterType();
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("particle", &ParticleResource::Create);
    // Only the file-backed type gets an extension; "particles" is reached by its type name.
    manager->RegisterExtension("psf", "particle");
    manager->RegisterType("particles", &ParticlesResource::Create);
}
