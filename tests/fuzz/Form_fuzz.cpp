// A compiled form as an archive holds it: loaded, its windows built twice
// under a screen window, as the game builds a screen's layout, then
// unloaded.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "gui/GUIFormResource.h"
#include "gui/GUIWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("form", "gui\\fuzz", data, size, [](cResource& resource) {
        const auto& form = dynamic_cast<const GUIFormResource&>(resource);
        GUIWindow screen("screen", nullptr);
        form.CreateWindows(&screen);
        form.CreateWindows(&screen);
    });
    return 0;
}
