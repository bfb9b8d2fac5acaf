#include "Program.h"
#include "core/CrashHandler.h"
#include "platform/Backend.h"
#include <string>

// Before every other static initialiser, so that a fault anywhere, even in
// one of them, is reported, and the old handlers are put back last at exit.
__attribute__((constructor(101))) static void InstallCrashFilter() { InstallCrashHandler(); }

int main(int argc, char** argv) {
    platform::SelectBackend(platform::Backend::Sdl);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return RunProgram(commandLine);
}
