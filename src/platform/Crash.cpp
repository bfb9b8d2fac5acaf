#include "platform/Crash.h"
#include "platform/CrashInternal.h"
#include "platform/CrashText.h"
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <typeinfo>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

extern char** environ;

namespace platform {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kMaxFrames = 256;
constexpr size_t kSignalStackSize = 256 * 1024;
// A fault at most this far below the stack pointer (or just above it) is the
// stack running out: a call or a frame's first touch of the guard page.
constexpr uint64_t kOverflowReach = 64 * 1024;

std::atomic<CrashCallback> s_callback{nullptr};
bool s_previousRecorded = false;
struct sigaction s_previous[kSignalCount];
std::terminate_handler s_previousTerminate = nullptr;

// The thread that is writing the report; 0 while nobody is.
std::atomic<uint64_t> s_crashingThread{0};
int s_activeSignal = 0;

// The text of the exception that reached the terminate handler, kept for the
// SIGABRT that std::abort raises right after on the same thread.
char s_exceptionText[1024];
std::atomic<uint64_t> s_exceptionThread{0};

CrashContext s_context;
CrashFrame s_frames[kMaxFrames];
uint8_t s_floatState[512];
char s_symbolFolder[4096];
long s_utcOffset = 0; // seconds east of UTC

int SignalIndex(int signal) {
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal) return static_cast<int>(i);
    return -1;
}

// --- signal stacks ----------------------------------------------------------

// Memory for a signal stack with a guard page below it, from mmap rather than
// the heap. Null when the thread already has one or none could be made.
void* InstallSignalStack(size_t& size) {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return nullptr;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const long needed = sysconf(_SC_SIGSTKSZ);
    size = kSignalStackSize;
    if (needed > 0 && static_cast<size_t>(needed) * 4 > size) size = static_cast<size_t>(needed) * 4;
    size = (size + page - 1) / page * page;
    void* memory =
        mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    mprotect(memory, page, PROT_NONE);
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(memory) + page;
    stack.ss_size = size;
    stack.ss_flags = 0;
    if (sigaltstack(&stack, nullptr) != 0) {
        munmap(memory, size + page);
        return nullptr;
    }
    size += page;
    return memory;
}

// --- the fault's context ----------------------------------------------------

uint16_t SegmentRegister(int which) {
    uint16_t value = 0;
    if (which == 0)
        __asm__ volatile("mov %%ds, %0" : "=r"(value));
    else if (which == 1)
        __asm__ volatile("mov %%es, %0" : "=r"(value));
    else
        __asm__ volatile("mov %%ss, %0" : "=r"(value));
    return value;
}

void FillRegisters(const ucontext_t& context, CrashRegisters& r, uint8_t* floatState, bool& haveFloat) {
    const greg_t* g = context.uc_mcontext.gregs;
    auto u = [](greg_t value) { return static_cast<uint64_t>(value); };
    r.rax = u(g[REG_RAX]);
    r.rbx = u(g[REG_RBX]);
    r.rcx = u(g[REG_RCX]);
    r.rdx = u(g[REG_RDX]);
    r.rsi = u(g[REG_RSI]);
    r.rdi = u(g[REG_RDI]);
    r.rbp = u(g[REG_RBP]);
    r.rsp = u(g[REG_RSP]);
    r.r8 = u(g[REG_R8]);
    r.r9 = u(g[REG_R9]);
    r.r10 = u(g[REG_R10]);
    r.r11 = u(g[REG_R11]);
    r.r12 = u(g[REG_R12]);
    r.r13 = u(g[REG_R13]);
    r.r14 = u(g[REG_R14]);
    r.r15 = u(g[REG_R15]);
    r.rip = u(g[REG_RIP]);
    r.flags = static_cast<uint32_t>(g[REG_EFL]);
    // cs, gs, fs and (on kernels that save it) ss, 16 bits each.
    const uint64_t segments = u(g[REG_CSGSFS]);
    r.cs = static_cast<uint16_t>(segments);
    r.gs = static_cast<uint16_t>(segments >> 16);
    r.fs = static_cast<uint16_t>(segments >> 32);
    constexpr unsigned long kSavedSs = 0x2; // UC_SIGCONTEXT_SS
    r.ss = (context.uc_flags & kSavedSs) != 0 ? static_cast<uint16_t>(segments >> 48) : SegmentRegister(2);
    r.ds = SegmentRegister(0);
    r.es = SegmentRegister(1);
    haveFloat = context.uc_mcontext.fpregs != nullptr;
    if (haveFloat) {
        std::memcpy(floatState, context.uc_mcontext.fpregs, 512);
        r.mxcsr = context.uc_mcontext.fpregs->mxcsr;
    }
}

// --- the stack walk ---------------------------------------------------------

struct Walk {
    uint64_t faultPc = 0;
    bool started = false; // reached the faulting frame past the handler's own
    size_t count = 0;
};

_Unwind_Reason_Code CollectFrame(_Unwind_Context* context, void* argument) {
    Walk& walk = *static_cast<Walk*>(argument);
    int beforeInsn = 0;
    const uint64_t pc = _Unwind_GetIPInfo(context, &beforeInsn);
    if (!walk.started) {
        if (pc != walk.faultPc) return _URC_NO_REASON;
        walk.started = true;
    }
    if (walk.count == kMaxFrames) return _URC_END_OF_STACK;
    s_frames[walk.count++] = {pc, static_cast<uint64_t>(_Unwind_GetCFA(context))};
    return _URC_NO_REASON;
}

// Walks from the handler through the kernel's signal frame into the faulting
// code, and keeps the frames from the faulting instruction on. libgcc finds
// each frame's unwind table without a lock (through _dl_find_object).
size_t WalkStack(const CrashRegisters& registers) {
    Walk walk;
    walk.faultPc = registers.rip;
    _Unwind_Backtrace(&CollectFrame, &walk);
    if (walk.count == 0) {
        // The unwinder could not pass the signal frame: the faulting instruction alone.
        s_frames[0] = {registers.rip, registers.rsp};
        return 1;
    }
    return walk.count;
}

_Unwind_Reason_Code IgnoreFrame(_Unwind_Context*, void*) {
    return _URC_NO_REASON;
}

// --- the end of the process -------------------------------------------------

[[noreturn]] void EndProcess(int signal, siginfo_t* info, void* context, bool handToPrevious) {
    const int index = SignalIndex(signal);
    if (handToPrevious && index >= 0 && s_previousRecorded) {
        const struct sigaction& previous = s_previous[index];
        if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
            sigaction(signal, &previous, nullptr);
            previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
                   previous.sa_handler != nullptr) {
            sigaction(signal, &previous, nullptr);
            previous.sa_handler(signal);
        }
    }
    // The default action, so that the process ends with the fault's own status.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    syscall(SYS_tgkill, getpid(), static_cast<pid_t>(crash::RawThreadId()), signal);
    syscall(SYS_exit_group, 128 + signal);
    __builtin_unreachable();
}

void OnSignal(int signal, siginfo_t* info, void* rawContext) {
    const uint64_t self = crash::RawThreadId();
    uint64_t expected = 0;
    if (!s_crashingThread.compare_exchange_strong(expected, self)) {
        // A fault inside the report hands the first crash to the system.
        if (expected == self) EndProcess(s_activeSignal, nullptr, nullptr, false);
        // Another thread is writing the report, which ends the process.
        for (int i = 0; i < 600; ++i) {
            timespec pause{0, 50'000'000};
            nanosleep(&pause, nullptr);
        }
        EndProcess(signal, info, rawContext, false);
    }
    s_activeSignal = signal;

    CrashContext& crash = s_context;
    crash = CrashContext{};
    crash.signal = signal;
    crash.code = info != nullptr ? info->si_code : 0;
    // A signal that a process sent carries its sender there, not an address.
    crash.dataAddress = info != nullptr && info->si_code > 0 ? reinterpret_cast<uint64_t>(info->si_addr) : 0;
    crash.processId = static_cast<uint32_t>(getpid());
    crash.threadId = self;
    bool haveFloat = false;
    if (rawContext != nullptr)
        FillRegisters(*static_cast<const ucontext_t*>(rawContext), crash.registers, s_floatState, haveFloat);
    crash.floatState = haveFloat ? s_floatState : nullptr;
    const uint64_t sp = crash.registers.rsp;
    crash.stackOverflow = signal == SIGSEGV && crash.code > 0 && crash.dataAddress != 0 &&
                          crash.dataAddress <= sp + 256 && crash.dataAddress + kOverflowReach >= sp;
    if (signal == SIGABRT && s_exceptionThread.load() == self) crash.exceptionText = s_exceptionText;
    crash.frames = s_frames;
    crash.frameCount = WalkStack(crash.registers);

    const int result = CrashExceptionFilter(crash);
    EndProcess(signal, info, rawContext, result == 0);
}

// --- uncaught exceptions ----------------------------------------------------

void CopyExceptionText(const char* text) {
    size_t i = 0;
    for (; text != nullptr && text[i] != '\0' && i + 1 < sizeof s_exceptionText; ++i)
        s_exceptionText[i] = text[i];
    s_exceptionText[i] = '\0';
}

// The exception is read by rethrowing it where it stands ("throw;" reuses the
// object; std::rethrow_exception would allocate a new one). False when
// terminate was called without one (a joinable thread destroyed, say): that
// is an abort like any other.
bool RecordCurrentException() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) return false;
    try {
        throw;
    } catch (const std::exception& exception) {
        CopyExceptionText(exception.what());
    } catch (const char* text) {
        CopyExceptionText(text);
    } catch (...) {
        CopyExceptionText(type->name());
    }
    return true;
}

[[noreturn]] void OnTerminate() {
    if (RecordCurrentException()) s_exceptionThread.store(crash::RawThreadId());
    std::abort();
}

void RestorePreviousFilter() {
    if (!s_previousRecorded) return;
    for (size_t i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &s_previous[i], nullptr);
    std::set_terminate(s_previousTerminate);
    s_previousRecorded = false;
}

void InstallFilter() {
    // What the handler will need first, done now: libgcc's unwinder sets
    // itself up on first use, and the zone offset cannot be read later.
    _Unwind_Backtrace(&IgnoreFrame, nullptr);
    RefreshCrashLocalTimeOffset();
    size_t size = 0;
    InstallSignalStack(size); // the installing thread's, kept for the life of the process

    struct sigaction action {};
    action.sa_sigaction = &OnSignal;
    // SA_NODEFER: a fault inside the handler enters it again and ends the process at once.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &action, &s_previous[i]);
    s_previousTerminate = std::set_terminate(&OnTerminate);
    s_previousRecorded = true;
    std::atexit(&RestorePreviousFilter);
}

// days since 1970-01-01 to a civil date (proleptic Gregorian)
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const uint64_t doe = static_cast<uint64_t>(days - era * 146097);
    const uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const uint64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

namespace crash {

const char* SymbolFolder() {
    return s_symbolFolder;
}

} // namespace crash

bool SetCrashCallback(CrashCallback callback) {
    if (callback == nullptr) return false;
    s_callback.store(callback);
    if (!s_previousRecorded) InstallFilter();
    return true;
}

void SetCrashSymbolPath(std::string_view folder) {
    if (folder.size() >= sizeof s_symbolFolder) folder = {};
    for (size_t i = 0; i < folder.size(); ++i)
        s_symbolFolder[i] = folder[i] == '\\' ? '/' : folder[i];
    s_symbolFolder[folder.size()] = '\0';
}

int CrashExceptionFilter(const CrashContext& crash) {
    if (crash.stackOverflow) {
        WriteCrashDebugLine("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        WriteCrashDebugLine("EXCEPTION_STACK_OVERFLOW occurred");
        WriteCrashDebugLine("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
    const CrashCallback callback = s_callback.load();
    if (callback == nullptr) return 0;
    return callback(crash);
}

CrashSignalStack::CrashSignalStack() {
    m_memory = InstallSignalStack(m_size);
}

CrashSignalStack::~CrashSignalStack() {
    if (m_memory == nullptr) return;
    stack_t current{};
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    if (sigaltstack(nullptr, &current) != 0 || current.ss_sp != static_cast<char*>(m_memory) + page ||
        (current.ss_flags & SS_ONSTACK) != 0)
        return; // someone else's stack by now: ours stays mapped rather than pulled from under it
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    munmap(m_memory, m_size);
}

// --- files ------------------------------------------------------------------

namespace {

// The path with '/' for every '\\', in reserved memory; null when too long.
const char* MappedPath(const char* path) {
    static char mapped[4096];
    size_t i = 0;
    for (; path[i] != '\0'; ++i) {
        if (i + 1 >= sizeof mapped) return nullptr;
        mapped[i] = path[i] == '\\' ? '/' : path[i];
    }
    mapped[i] = '\0';
    return mapped;
}

} // namespace

bool CrashFile::Create(const char* path) {
    Close();
    const char* mapped = MappedPath(path);
    if (mapped == nullptr) return false;
    m_descriptor = open(mapped, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    return m_descriptor >= 0;
}

bool CrashFile::OpenForAppend(const char* path) {
    Close();
    const char* mapped = MappedPath(path);
    if (mapped == nullptr) return false;
    m_descriptor = open(mapped, O_WRONLY | O_APPEND | O_CLOEXEC);
    return m_descriptor >= 0;
}

bool CrashFile::Write(const void* data, size_t size) {
    if (m_descriptor < 0) return false;
    const uint8_t* from = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const long written = crash::RawWrite(m_descriptor, from, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        from += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CrashFile::WriteAt(uint64_t offset, const void* data, size_t size) {
    if (m_descriptor < 0) return false;
    const uint8_t* from = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const long written = crash::RawWriteAt(m_descriptor, from, size, offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        from += written;
        offset += static_cast<uint64_t>(written);
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CrashFile::WriteMemory(uint64_t address, uint64_t size) {
    static const uint8_t zeros[4096] = {};
    constexpr uint64_t kPage = 4096;
    while (size > 0) {
        // The write stops short at the first byte it cannot read (or fails with
        // EFAULT); that page is written as zeros and the copy goes on after it.
        const long written =
            crash::RawWrite(m_descriptor, reinterpret_cast<const void*>(address), static_cast<size_t>(size));
        if (written > 0) {
            address += static_cast<uint64_t>(written);
            size -= static_cast<uint64_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno != EFAULT) return false;
        uint64_t gap = kPage - (address % kPage);
        if (gap > size) gap = size;
        if (!Write(zeros, static_cast<size_t>(gap))) return false;
        address += gap;
        size -= gap;
    }
    return true;
}

void CrashFile::Close() {
    if (m_descriptor >= 0) close(m_descriptor);
    m_descriptor = -1;
}

// --- time, output, programs -------------------------------------------------

void RefreshCrashLocalTimeOffset() {
    const time_t now = time(nullptr);
    tm local{};
    if (localtime_r(&now, &local) != nullptr) s_utcOffset = local.tm_gmtoff;
}

CrashTime GetCrashLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t seconds = static_cast<int64_t>(now.tv_sec) + s_utcOffset;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CrashTime time;
    CivilFromDays(days, time.year, time.month, time.day);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

void WriteCrashDebugLine(std::string_view text) {
    char newline = '\n';
    iovec parts[2]{{const_cast<char*>(text.data()), text.size()}, {&newline, 1}};
    while (writev(STDERR_FILENO, parts, 2) < 0 && errno == EINTR) {
    }
}

const char* GetSignalDescription(int signal) {
    const char* text = sigdescr_np(signal);
    return text != nullptr ? text : "Unknown signal";
}

bool StartCrashReporter(const char* path) {
    if (path == nullptr || path[0] != '/' || access(path, X_OK) != 0) return false;
    // _Fork runs no fork handlers (the C library's take locks); the child only
    // closes what it would inherit and replaces itself.
    const pid_t child = _Fork();
    if (child < 0) return false;
    if (child == 0) {
        syscall(SYS_close_range, 3u, ~0u, 0u);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        char* const arguments[] = {const_cast<char*>(path), nullptr};
        execve(path, arguments, environ);
        _exit(127);
    }
    return true;
}

} // namespace platform
