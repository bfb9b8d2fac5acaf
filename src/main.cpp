#include "Program.h"
#include "platform/Backend.h"
#include <string>

int main(int argc, char** argv) {
    platform::SelectBackend(platform::Backend::Sdl);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return RunProgram(commandLine);
}
