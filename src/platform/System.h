#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The per-user application-data folder: $XDG_DATA_HOME, else ~/.local/share.
[[nodiscard]] std::string GetAppDataFolder();
// Full path of the running executable.
[[nodiscard]] std::string GetExecutablePath();
// The folder that holds the running executable, without a trailing separator.
[[nodiscard]] std::string GetExecutableFolder();

[[nodiscard]] std::string GetCurrentFolder();
// False (and the current folder unchanged) when the folder cannot be entered.
bool SetCurrentFolder(const std::string& path);

// The debugger output: one line on stderr per call.
void OutputDebugString(std::string_view line);

// Starts a program without waiting for it. False when it could not be started.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);

[[nodiscard]] uint32_t GetCurrentProcessId();
[[nodiscard]] uint64_t GetCurrentThreadId();

// The calling thread's last-error value, as the window functions set it.
[[nodiscard]] uint32_t GetLastError();
void SetLastError(uint32_t error);

} // namespace platform
