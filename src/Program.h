#pragma once
#include <string>

// The program: start-up in its fixed order, the frame loop, shut-down.
// commandLine is the arguments after the program's name, joined by spaces.
// Returns the exit status: 0 after a normal quit and after "-pack", 1 when
// the start is refused or fails.
int RunProgram(const std::string& commandLine);

// The start of the game road, up to the frame loop: what RunProgram does
// before it runs the loop. False, with nothing started, when the window was
// refused (another instance runs).
bool StartProgram();
// The frame callbacks that the loop runs, update then render, once a frame.
bool UpdateFrame(float frameTime);
void RenderFrame();
