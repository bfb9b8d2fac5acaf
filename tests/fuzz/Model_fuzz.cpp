// A model file as a "model" resource loads it, then an instance of it
// animated and drawn for a few frames.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "core/cMemoryStream.h"
#include "render/RenderManager.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "render/model/cModelRef.h"

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingLength)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    cMemoryStream stream;
    fuzz::Fill(stream, data, size);
    const cModelRef model(new Mesh("models\\fuzz", stream));
    ModelInstance instance(model, 0);
    (void)RenderManager::Instance()->GetRenderSystem().Clear();
    for (const float dt : {0.0f, 1.0f / 60.0f, 0.5f, 7.25f}) {
        instance.Update(dt);
        instance.Render();
    }
    return 0;
}
