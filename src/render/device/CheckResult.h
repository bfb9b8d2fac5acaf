#pragma once
#include "platform/GpuResults.h"

// Reports a failed DirectDraw or Direct3D call: nothing for a success (not
// negative); otherwise an error entry at file and line with the text
// "Direct3D Subsystem (" + expression + "): " + the code's description, or
// "Unknown error (Code: <the result as a signed number>)" for a code without one.
void CheckResult(platform::gpu::HResult result, const char* expression, const char* file, int line);

// The description of a result code; null for a code the table does not hold.
[[nodiscard]] const char* DescribeResult(platform::gpu::HResult result);
