#pragma once
#include <string>

// The program: start-up in its fixed order, the frame loop, shut-down.
// commandLine is the arguments after the program's name, joined by spaces.
// Returns the exit status: 0 after a normal quit and after "-pack", 1 when
// the start is refused or fails.
int RunProgram(const std::string& commandLine);
