#pragma once
#include "platform/Crash.h"
#include "platform/CrashText.h"
#include <cstddef>
#include <cstdint>
#include <string_view>

// The crash handler. On a fault that nothing handles it writes a minidump
// into the log folder and a crash section into the log (the date, the loaded
// modules, the fault, the registers, the stack trace), starts the crash-report
// program "bin/kw" beside the executable, and lets the process end with the
// fault's usual status.
//
// All of it after the fault runs in a signal handler, so it works on texts and
// paths copied here in advance, writes the log file itself with plain system
// calls rather than through cLog (which allocates), and takes no lock.

using CrashLine = platform::CrashText<1024>;

// Puts the filter in place; the program calls it from a static initialiser,
// before main. The symbol folder is "dbg" in the folder current at that moment.
bool InstallCrashHandler();

// Where the report goes: the log folder receives the dump, the log file (empty
// while file logging is off) the crash section. The log calls it when it
// starts; until then the dump goes to the executable's folder, the settings'
// first log folder.
void SetCrashLogFiles(std::string_view logDirectory, std::string_view logFile);

// The crash callback: dump, log section, crash-report program. Result 1.
int OnCrash(const platform::CrashContext& crash);

// --- the report's parts ---

// The Windows name of the fault ("EXCEPTION_ACCESS_VIOLATION"); null for a
// signal that has none (an abort, a signal sent by a process).
[[nodiscard]] const char* GetExceptionName(int signal, int code, bool stackOverflow);
// "<program> caused an <fault> in module <module> at CS:address[, function]".
void DescribeFault(const platform::CrashContext& crash, CrashLine& text);
// The registers of the faulting thread, one text of five lines.
void DescribeRegisters(const platform::CrashRegisters& registers, CrashLine& text);

// Parts of a stack frame's text.
enum StackFrameParts : unsigned {
    kFrameParameters = 1, // the first four words of the frame's stack arguments
    kFrameModule = 2,
    kFrameFunction = 4,
    kFrameSourceLine = 8, // not known on this platform: left out
};
// False (and no text) past the end of the walk or for a frame in no module.
bool DescribeStackFrame(unsigned parts, const platform::CrashContext& crash, size_t index, CrashLine& text);
// The walk's first frame, then one more per call, with all parts.
bool FirstStackFrame(const platform::CrashContext& crash, CrashLine& text);
bool NextStackFrame(const platform::CrashContext& crash, CrashLine& text);

// "YYYYMMDD-hhmmss-<process id>-<thread id>.dmp"
void FormatCrashDumpName(const platform::CrashTime& time, uint32_t processId, uint64_t threadId,
                         platform::CrashText<64>& name);
// The folder the program started in, with "\dbg" (or "dbg" after a trailing
// separator); empty when it would not fit in 259 characters.
void FormSymbolFolder(std::string_view startFolder, platform::CrashText<260>& folder);
