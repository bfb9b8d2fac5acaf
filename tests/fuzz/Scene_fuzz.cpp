// A packed scene as an archive holds it: loaded, which instances and lends
// its models, each instance updated and drawn for a few frames, then
// unloaded and loaded again, as a scene read from data reads itself anew.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "gui/cSceneResource.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"

namespace {

void Animate(const cSceneResource& scene) {
    (void)RenderManager::Instance()->GetRenderSystem().Clear();
    for (const float dt : {0.0f, 1.0f / 60.0f, 0.5f}) {
        for (const auto& instance : scene.GetInstances()) {
            instance->Update(dt);
            instance->Render();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("scene", "gui\\fuzz", data, size, [](cResource& resource) {
        auto& scene = dynamic_cast<cSceneResource&>(resource);
        Animate(scene);
        (void)scene.Release();
        (void)scene.AddRef();
        Animate(scene);
    });
    return 0;
}
