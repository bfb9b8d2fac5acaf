#include "platform/System.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

thread_local uint32_t t_lastError = 0;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // No $HOME (a service account, a stripped environment): the password database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string GetAppDataFolder() {
    // A relative $XDG_DATA_HOME is invalid by the XDG rules; taking it would put
    // the user's files below whatever the current folder is.
    const std::string dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/') return WithoutTrailingSeparators(dataHome);
    const std::string home = HomeFolder();
    if (home.empty()) {
        OutputDebugString("No home folder: the application data goes below the current folder");
        return WithoutTrailingSeparators(GetCurrentFolder()) + "/.local/share";
    }
    return WithoutTrailingSeparators(home) + "/.local/share";
}

std::string GetExecutablePath() {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2); // the path may have been cut: try again larger
    }
}

std::string GetExecutableFolder() {
    const std::string path = GetExecutablePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string GetCurrentFolder() {
    std::string buffer(256, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(std::char_traits<char>::length(buffer.c_str()));
            return buffer;
        }
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool SetCurrentFolder(const std::string& path) {
    if (chdir(path.c_str()) == 0) return true;
    SetLastError(static_cast<uint32_t>(errno));
    return false;
}

void OutputDebugString(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::string text(line);
    text += '\n';
    // One write per line, so that lines from two threads do not interleave.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(path);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int result = posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        SetLastError(static_cast<uint32_t>(result));
        return false;
    }
    // The program is not waited for; a detached waiter only reaps it when it ends.
    try {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        // No thread for the waiter: the ended child stays a zombie until we exit.
    }
    return true;
}

uint32_t GetCurrentProcessId() {
    return static_cast<uint32_t>(getpid());
}

uint64_t GetCurrentThreadId() {
    return static_cast<uint64_t>(gettid());
}

uint32_t GetLastError() {
    return t_lastError;
}

void SetLastError(uint32_t error) {
    t_lastError = error;
}

} // namespace platform
