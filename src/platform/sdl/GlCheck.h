#pragma once

// GL_CHECK(call): in debug builds, a call whose glGetError is not clean writes
// the file, line and expression to the debugger output.
namespace platform::sdl {
void CheckGlError(const char* expression, const char* file, int line);
} // namespace platform::sdl

#ifndef NDEBUG
#define GL_CHECK(call)                                                                                       \
    do {                                                                                                     \
        call;                                                                                                \
        ::platform::sdl::CheckGlError(#call, __FILE__, __LINE__);                                            \
    } while (false)
#else
#define GL_CHECK(call) call
#endif
