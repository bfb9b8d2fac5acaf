// Crashes on demand, the way the game can. The crash tests start it as a
// child: crash_helper <kind> <log folder> <log setting>.
#include "core/cConfig.h"
#include "core/cLog.h"
#include "core/CrashHandler.h"
#include "platform/Thread.h"
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

#if !defined(__SANITIZE_ADDRESS__)
// The crash handler must not allocate: it may be the heap that is broken. The
// handler runs on the alternate signal stack, so an allocation made there is
// reported on the debugger output, where the tests look for it. (Under
// AddressSanitizer the sanitizer owns these functions.)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
}

namespace {
void ReportAllocationInHandler() {
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_ONSTACK) != 0) {
        static const char kText[] = "ALLOCATION IN THE CRASH HANDLER\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
    }
}
} // namespace

extern "C" void* malloc(size_t size) {
    ReportAllocationInHandler();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    ReportAllocationInHandler();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* memory, size_t size) {
    ReportAllocationInHandler();
    return __libc_realloc(memory, size);
}
#endif

// As in the game: in place before main, and before every other static
// initialiser (101 is the first priority a program may use), so that a fault
// during start-up is reported too and the filter is put back at exit only
// after every other exit function has run.
__attribute__((constructor(101))) static void InstallCrashFilter() {
    InstallCrashHandler();
}

namespace {

// Read at run time, so that the compiler sees neither the null pointer, nor
// the zero, nor the end of the recursion. The crashing functions are kept
// whole (noipa): no clone or merged copy, whose name a debugger may not show.
int* volatile g_nowhere = nullptr;
volatile int g_zero = 0;
volatile int g_stopAt = -1;
volatile int g_depth = 0;

// The sanitizers would report the null write and the division themselves and
// exit; the tests are about what the crash handler does with the fault.
__attribute__((noipa, no_sanitize("address", "undefined"))) void CrashByNullWrite() {
    *g_nowhere = 1;
}

__attribute__((noipa)) void CrashByAbort() {
    std::abort();
}

// Without parameters: a debugger shows a function of an anonymous namespace
// with its arguments badly.
__attribute__((noipa)) int RecurseWithoutEnd() {
    volatile char frame[512];
    frame[0] = static_cast<char>(g_depth);
    g_depth = g_depth + 1;
    if (g_depth == g_stopAt) return 0;
    return RecurseWithoutEnd() + frame[0]; // not a tail call: every level keeps its frame
}

__attribute__((noipa)) void CrashByStackOverflow() {
    RecurseWithoutEnd();
    g_depth = 0; // after the call, so that this frame stays on the stack
}

__attribute__((noipa)) void CrashByFatalLogEntry() {
    LOG_FATAL("The helper gives up at step %d", 42);
    g_depth = 0; // not reached; keeps the call from becoming a jump that leaves this frame
}

__attribute__((noipa, no_sanitize("undefined"))) void CrashByDivision() {
    g_depth = 7 / g_zero;
}

__attribute__((noipa)) void CrashByIllegalInstruction() {
    __builtin_trap();
}

// On a second thread, as the sound worker would crash.
void OnWorkerThread(void (*crash)()) {
    platform::Thread worker([crash](const std::atomic<bool>&) { crash(); });
    worker.Start();
    worker.Join();
}

__attribute__((noipa)) void CrashByTerminate() {
    std::terminate();
}

void CrashByFatalLogEntryOnWorker() {
    OnWorkerThread(&CrashByFatalLogEntry);
}
void CrashByNullWriteOnWorker() {
    OnWorkerThread(&CrashByNullWrite);
}
void CrashByStackOverflowOnWorker() {
    OnWorkerThread(&CrashByStackOverflow);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    cConfig* config = cConfig::Instance();
    config->SetProperty("short_name", "crash_helper");
    config->SetProperty("log_directory", argv[2]);
    config->SetProperty("log", argv[3]);
    cLog::Instance()->Init();
    LOG_MESSAGE("The helper runs \"%s\"", argv[1]);

    const struct {
        const char* kind;
        void (*crash)();
    } kinds[] = {
        {"null-write", &CrashByNullWrite},
        {"abort", &CrashByAbort},
        {"stack-overflow", &CrashByStackOverflow},
        {"fatal-log-entry", &CrashByFatalLogEntry},
        {"divide-by-zero", &CrashByDivision},
        {"illegal-instruction", &CrashByIllegalInstruction},
        {"worker-null-write", &CrashByNullWriteOnWorker},
        {"worker-stack-overflow", &CrashByStackOverflowOnWorker},
        {"worker-fatal-log-entry", &CrashByFatalLogEntryOnWorker},
        {"terminate", &CrashByTerminate},
    };
    for (const auto& kind : kinds) {
        if (std::strcmp(kind.kind, argv[1]) == 0) kind.crash();
    }
    return 3; // no such kind, or it did not crash
}
