/*
 * Turns a failed call into a log entry naming the caller's file and line; the text stays in a
 * string so that c_str() is valid while it is logged.
 */
#include "render/device/CheckResult.h"
#include "core/cLog.h"
#include <string>

void CheckResult(platform::gpu::HResult result, const char* expression, const char* file, int line) {
    if (platform::gpu::Succeeded(result)) return;
    const char* description = DescribeResult(result);
    const std::string text = description != nullptr ? std::string(description)
                                                    : "Unknown error (Code: " + std::to_string(result) + ")";
    LOG_AT(cLog::Error, file, line, "Direct3D Subsystem (%s): %s", expression, text.c_str());
}
