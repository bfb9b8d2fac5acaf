#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The unhandled-fault filter: handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and
// SIGABRT on an alternate signal stack (so that a stack overflow is caught
// too), and a terminate handler for a C++ exception that nothing catches. The
// filter hands the crash callback the fault, the registers of the faulting
// thread and its stack walk; the callback asks for the loaded modules and
// symbols and has the minidump written.
//
// Everything here that runs after a fault is safe in a signal handler: plain
// system calls on memory reserved in advance, no allocation, no lock that
// another thread could hold.

namespace platform {

struct CrashRegisters {
    uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0;
    uint64_t r8 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0, r13 = 0, r14 = 0, r15 = 0;
    uint64_t rip = 0;
    uint32_t flags = 0;
    uint32_t mxcsr = 0;
    uint16_t cs = 0, ds = 0, es = 0, fs = 0, gs = 0, ss = 0;
};

// One step of the stack walk: frame 0 is the faulting instruction, every later
// one a return address.
struct CrashFrame {
    uint64_t pc = 0;
    uint64_t cfa = 0; // the stack pointer before the call into this frame: where its stack arguments lie
};

struct CrashContext {
    int signal = 0;
    int code = 0;               // the signal's si_code; 0 or less when it was sent, not raised by a fault
    uint64_t dataAddress = 0;   // the address that could not be accessed, as the kernel reports it
    bool stackOverflow = false; // a fault just below the stack pointer
    const char* exceptionText = nullptr; // an uncaught C++ exception: its text (may be empty)
    uint32_t processId = 0;
    uint64_t threadId = 0;
    CrashRegisters registers;
    const uint8_t* floatState = nullptr; // the 512-byte FXSAVE image, when the kernel gave one
    const CrashFrame* frames = nullptr;
    size_t frameCount = 0;
};

// Result 1: the crash is handled and the process ends with the fault's usual
// status. Result 0: the filter that was in place before handles it.
using CrashCallback = int (*)(const CrashContext& crash);

// Stores the callback; null is refused (false). The first accepted callback
// puts the filter in place and records what it replaces, which is put back at
// process exit. Also gives the calling thread its alternate signal stack.
bool SetCrashCallback(CrashCallback callback);
// The folder searched for a module's symbols when its own file has none:
// "<folder>/<module file name>.debug", then "<folder>/<module file name>".
void SetCrashSymbolPath(std::string_view folder);
// Runs the stored callback on a crash (0 without one); a stack overflow is
// announced on the debugger output first.
int CrashExceptionFilter(const CrashContext& crash);

// Gives the calling thread an alternate signal stack for its life, so that a
// stack overflow on it reaches the filter. Every thread constructs one first
// thing; a thread that already has such a stack keeps it.
class CrashSignalStack {
public:
    CrashSignalStack();
    ~CrashSignalStack();
    CrashSignalStack(const CrashSignalStack&) = delete;
    CrashSignalStack& operator=(const CrashSignalStack&) = delete;

private:
    void* m_memory = nullptr; // null when the thread kept a stack it had
    size_t m_size = 0;
};

struct CrashModule {
    uint64_t base = 0; // where the first byte of the file is mapped
    uint64_t size = 0;
    uint64_t bias = 0;          // run-time address minus the address the file was linked for
    const char* path = nullptr; // full file name
    const uint8_t* buildId = nullptr;
    uint32_t buildIdSize = 0;
};

// Reads the loaded modules, in address order, into reserved memory (valid
// until the next call). False, with the last error set, when an argument is
// null, the modules cannot be read, or there are more than capacity of them.
bool EnumProcessModuleList(size_t capacity, const CrashModule** modules, size_t* count);
// The module that holds the address, from the last reading (read first when
// there was none); null when none does.
[[nodiscard]] const CrashModule* FindCrashModule(uint64_t address);
// The module's file name without its folder, cut to the buffer with its
// terminator. Result: the length written.
size_t GetModuleBaseNameOf(const CrashModule& module, char* buffer, size_t size);

struct CrashSymbol {
    const char* name = nullptr; // demangled where the name is understood
    uint64_t start = 0;         // address of the function's first byte
};
// The function that holds the address, from the module's symbol table (or the
// one in the symbol folder). The name lives until the next call.
bool FindCrashSymbol(uint64_t address, CrashSymbol& symbol);
// Writes the qualified function name of a C++ symbol ("ns::Class<int>::Run",
// without parameters) into the buffer. False, with the buffer untouched, for a
// name that is not mangled or that uses what this small reader does not
// know (local names, lambdas, function types); the caller shows it as it is.
bool DemangleSymbolName(const char* mangled, char* buffer, size_t size);
// Copies memory that the last module reading found readable; false, with
// nothing copied, when any byte of it is not.
bool ReadCrashMemory(uint64_t address, void* buffer, size_t size);

// A file written with plain system calls. Paths given with backslashes are mapped to '/'.
class CrashFile {
public:
    CrashFile() = default;
    ~CrashFile() { Close(); }
    CrashFile(const CrashFile&) = delete;
    CrashFile& operator=(const CrashFile&) = delete;

    // Replaces an existing file; readable by its owner only (it holds memory).
    bool Create(const char* path);
    bool OpenForAppend(const char* path);
    // All of it, or false.
    bool Write(const void* data, size_t size);
    bool WriteAt(uint64_t offset, const void* data, size_t size);
    // Writes size bytes of this process's memory from address; what cannot be
    // read is written as zeros, so the file always grows by size.
    bool WriteMemory(uint64_t address, uint64_t size);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

// The minidump: header, stream directory, system information, the exception,
// the thread list with the faulting thread's context and stack memory, the
// module list, the memory list (stack and the modules' data segments), misc
// information and the memory map. False when a write failed.
bool WriteMinidump(CrashFile& file, const CrashContext& crash);

struct CrashTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// The local time, from the clock and the zone offset taken when the filter
// was installed or last refreshed (the zone rules cannot be read in a handler).
[[nodiscard]] CrashTime GetCrashLocalTime();
void RefreshCrashLocalTimeOffset();

// One debugger-output line (stderr) in a single write.
void WriteCrashDebugLine(std::string_view text);
// The description of a signal ("Segmentation fault").
[[nodiscard]] const char* GetSignalDescription(int signal);

// Starts a program by its absolute path, without arguments, inheriting no
// files but the standard ones, and does not wait for it. False when there is
// no such program or it could not be started.
bool StartCrashReporter(const char* path);

} // namespace platform
