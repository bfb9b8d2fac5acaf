// Shader descriptions: every element of the document, at any depth, as the "resource"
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
#include <vector>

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

// The element and every element below it, without recursion: a document
// may nest deeper than the stack goes.
void RunElements(cXmlNode& root) {
    std::vector<cXmlNode*> pending = {&root};
    while (!pending.empty()) {
        cXmlNode* element = pending.back();
        pending.pop_back();
        RunDescription(*element);
        for (cXmlNode* child = element->GetFirstChild(); child != nullptr; child = child->GetNext())
            pending.push_back(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    cXmlDocument document;
    if (!fuzz::LoadDocument(document, data, size)) return 0;
    RunElements(document.GetRoot());
    return 0;
}
