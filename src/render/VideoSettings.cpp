/*
 * Function-local statics, each built on first use and shared by its callers.
 */
#include "render/VideoSettings.h"

VideoSettings& Video() {
    static VideoSettings settings;
    return settings;
}

DesktopInfo& Desktop() {
    static DesktopInfo desktop;
    return desktop;
}
