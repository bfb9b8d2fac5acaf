// A QVSRF shader file as a "shader" resource of an archive loads it, then
// animated and applied as a model instance does.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "FuzzRuns.h"
#include "core/cMemoryStream.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderRef.h"
#include <memory>

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingLength)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    cMemoryStream stream;
    fuzz::Fill(stream, data, size);
    auto descriptor = std::make_unique<ShaderDescriptor>("shaders\\fuzz", stream);
    const ShaderRef shader(new ShaderInstance(std::move(descriptor)));
    fuzz::RunShader(shader);
    return 0;
}
