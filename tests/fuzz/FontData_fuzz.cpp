// A QVFNT file as the "font_file" entry of an archive: loaded, as a font's
// first use loads it, its glyph table read, then unloaded.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "FuzzResources.h"
#include "gui/cGUIFontDataResource.h"

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingLength)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("font_file", "gui\\fonts\\fuzz", data, size, [](cResource& resource) {
        cGUIFontDataResource* found = FindFontData(resource.GetName());
        if (found != nullptr) (void)found->Release();
    });
    return 0;
}
