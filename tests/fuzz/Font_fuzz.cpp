// The binary form of a "font" as an archive holds it: loaded, which builds
// the shader of its texture and looks up its font data, then unloaded and
// loaded once more, as a font is when the GUI lets it go and takes it back.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "resources/cResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("font", "gui\\fuzz", data, size, [](cResource& font) {
        (void)font.Release();
        (void)font.AddRef();
    });
    return 0;
}
