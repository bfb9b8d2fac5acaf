// Shader descriptions: each element of the document as the "resource"
// element of a description file makes a "shader" resource, which is loaded,
// animated and applied, then saved as a QVSRF file and read back from it, as
// an archive built from a folder pack holds it.
#include "FuzzEnvironment.h"
#include "FuzzRuns.h"
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "core/cXmlNode.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderRef.h"
#include "render/shader/ShaderResource.h"
#include <memory>

namespace {

void RunDescription(cXmlNode& element) {
    ShaderResource described("shaders\\fuzz", ResourceDataSource());
    described.ReadDescription(element);
    (void)described.Load();
    if (ShaderInstance* instance = described.GetInstance(); instance != nullptr) {
        const ShaderRef shader(
            new ShaderInstance(std::make_unique<ShaderDescriptor>(instance->GetDescriptor())));
        fuzz::RunShader(shader);
    }
    cMemoryStream saved;
    described.Save(saved);
    saved.Seek(0, cStream::SeekBegin);
    const ShaderDescriptor again("shaders\\fuzz", saved);
    (void)again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    cMemoryStream stream;
    fuzz::Fill(stream, data, size);
    cXmlDocument document;
    if (!document.LoadStream(stream)) return 0;
    for (cXmlNode* top = document.GetRoot().GetFirstChild(); top != nullptr; top = top->GetNext())
        for (cXmlNode* element = top->GetFirstChild(); element != nullptr; element = element->GetNext())
            RunDescription(*element);
    return 0;
}
