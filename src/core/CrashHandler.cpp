/*
 * Turns a fatal fault into a minidump, a section appended to the log and the start of a separate
 * report program. InstallCrashHandler and SetCrashLogFiles run in ordinary operation and fill
 * static buffers; OnCrash later reads those buffers to form its paths. The Describe functions
 * build each piece of the report in a fixed-size text, and Message passes it to the debugger line
 * and, while the log is open, to the file. The stack trace depends on a shared frame counter, so a
 * walk has to begin with FirstStackFrame.
 */
#include "core/CrashHandler.h"
#include "platform/System.h"
#include <csignal>
#include <string>

namespace {

using platform::CrashContext;
using platform::CrashText;

// The size counts the terminating zero, so the longest path held is 4095 characters.
constexpr size_t kMaxPath = 4096;
// The module handles the log lists at most.
constexpr size_t kMaxLoggedModules = 250;

// An empty string in these buffers means that the value was not set or did not fit.
char s_logDirectory[kMaxPath];
char s_logFile[kMaxPath]; // empty: file logging is off
char s_executableName[256];
char s_reporterPath[kMaxPath];

// Static storage keeps these texts off the handler's stack. s_text is reused for one line after
// another, so each line must be written out before the next is formed.
CrashLine s_text; // the fault and each stack frame in turn
CrashLine s_registerText;
CrashText<kMaxPath> s_dumpPath;
platform::CrashFile s_dump;
platform::CrashFile s_log;
size_t s_nextFrame = 0;

// Copies text and a terminating zero into a buffer of size bytes, which must be at least 1. A
// 256-byte buffer takes 255 characters; a text of 256 leaves it empty.
void CopyText(std::string_view text, char* buffer, size_t size) {
    if (text.size() >= size) text = {}; // a path cut short would name another file
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
}

// A message (level 0) as the log writes it: the debugger line, and the text
// with a line break in the log file.
void Message(std::string_view text) {
    platform::WriteCrashDebugLine(text);
    // The file is open only between OnCrash's OpenForAppend and Close. Without it the message
    // still reaches the debugger line.
    if (s_log.IsOpen()) {
        s_log.Write(text.data(), text.size());
        s_log.Write("\n", 1);
    }
}

void LogLoadedModules() {
    const platform::CrashModule* modules = nullptr;
    size_t count = 0;
    // A failed listing and an empty one give the same message, since a running process has at
    // least its own executable.
    if (!platform::EnumProcessModuleList(kMaxLoggedModules, &modules, &count) || count == 0) {
        Message("Failed getting loaded modules for this process!");
    } else {
        for (size_t i = 0; i < count; ++i) {
            s_text.Clear();
            s_text.Append("   0x");
            s_text.AppendHex(modules[i].base, 16);
            s_text.Append(" - ");
            s_text.Append(modules[i].path);
            Message(s_text.View());
        }
    }
    // The empty message separates the list from the fault line, whichever branch ran.
    Message("");
}

void AppendModuleName(const platform::CrashModule* module, CrashLine& text) {
    char name[256];
    if (module == nullptr) {
        text.Append("<UNKNOWN>");
        return;
    }
    platform::GetModuleBaseNameOf(*module, name, sizeof name);
    text.Append(name);
}

// A name that would not leave room for what follows takes what is left of the
// text and ends it (the fault's limit is 718 characters, the frames' too).
bool AppendFunctionName(const char* name, CrashLine& text) {
    const size_t length = std::char_traits<char>::length(name);
    // The limit applies to the whole text, not to the name alone: with 100 characters already
    // written, a name of 618 still passes, while one of 619 gives false and tells the caller to
    // append no displacement.
    const size_t limit = text.Size() < 718 ? 718 - text.Size() : 0;
    if (length > limit) {
        text.Append(name);
        return false;
    }
    return text.Append(name);
}

} // namespace

bool InstallCrashHandler() {
    const std::string path = platform::GetExecutablePath();
    const std::string folder = platform::GetExecutableFolder();
    const size_t slash = path.rfind('/');
    CopyText(slash == std::string::npos ? path : std::string_view(path).substr(slash + 1), s_executableName,
             sizeof s_executableName);
    CopyText(folder, s_logDirectory, sizeof s_logDirectory);
    // By the absolute path beside the executable: the working folder is the
    // settings' choice, and a crash must not run whatever lies there.
    CopyText(folder.empty() ? std::string() : folder + "/bin/kw", s_reporterPath, sizeof s_reporterPath);

    // The callback is registered only after the buffers are filled, so a fault straight afterwards
    // already finds its paths. If registration is refused, no symbol path is set.
    if (!platform::SetCrashCallback(&OnCrash)) return false;
    CrashText<260> symbols;
    FormSymbolFolder(platform::GetCurrentFolder(), symbols);
    platform::SetCrashSymbolPath(symbols.View());
    return true;
}

// Replaces the folder chosen by InstallCrashHandler. A path that is too long empties its buffer,
// which turns off the dump or the log file instead of sending it elsewhere.
void SetCrashLogFiles(std::string_view logDirectory, std::string_view logFile) {
    CopyText(logDirectory, s_logDirectory, sizeof s_logDirectory);
    CopyText(logFile, s_logFile, sizeof s_logFile);
    // Refreshed here, in ordinary running; the handler itself only asks for the time.
    platform::RefreshCrashLocalTimeOffset();
}

// The dump comes first, so trouble while the longer text section is formed cannot cost it. A step
// that fails is passed over and the next one still runs.
int OnCrash(const CrashContext& crash) {
    const platform::CrashTime started = platform::GetCrashLocalTime();
    CrashText<64> name;
    FormatCrashDumpName(started, crash.processId, crash.threadId, name);
    s_dumpPath.Clear();
    s_dumpPath.Append(s_logDirectory);
    s_dumpPath.AppendChar('\\');
    s_dumpPath.Append(name.View());
    // A dump that cannot be made leaves the rest of the report to do.
    if (s_logDirectory[0] != '\0' && !s_dumpPath.WasCut() && s_dump.Create(s_dumpPath.c_str())) {
        platform::WriteMinidump(s_dump, crash);
        s_dump.Close();
    }

    // The time is read again because writing the dump may take a while: the dump's name carries
    // the start of the handling, the log the start of its own section.
    const platform::CrashTime now = platform::GetCrashLocalTime();
    // The result is not tested here because Message checks for an open file on each call.
    if (s_logFile[0] != '\0') s_log.OpenForAppend(s_logFile);
    Message("==========CRASH==========");
    s_text.Clear();
    s_text.Append("Date: ");
    s_text.AppendDecimal(now.month, 2);
    s_text.AppendChar('-');
    s_text.AppendDecimal(now.day, 2);
    s_text.AppendChar('-');
    s_text.AppendDecimal(now.year % 100, 2);
    s_text.AppendChar(' ');
    s_text.AppendDecimal(now.hour, 2);
    s_text.AppendChar(':');
    s_text.AppendDecimal(now.minute, 2);
    s_text.AppendChar(':');
    s_text.AppendDecimal(now.second, 2);
    Message(s_text.View());
    LogLoadedModules();
    // LogLoadedModules overwrites s_text, so the fault can be described only after it has
    // returned.
    DescribeFault(crash, s_text);
    Message(s_text.View());
    DescribeRegisters(crash.registers, s_registerText);
    Message(s_registerText.View());
    Message("Stack trace (DBGHELP.dll):");
    // The trace ends at the first frame that cannot be described, even if the walk recorded more
    // behind it.
    for (bool more = FirstStackFrame(crash, s_text); more; more = NextStackFrame(crash, s_text))
        Message(s_text.View());
    s_log.Close();

    platform::StartCrashReporter(s_reporterPath); // absent or failing: the process ends all the same
    return 1;
}

const char* GetExceptionName(int signal, int code, bool stackOverflow) {
    // This test must precede the switch: a SIGSEGV sent by another process has code 0 and would
    // otherwise be reported as an access violation.
    if (code <= 0) return nullptr; // sent by a process, not raised by a fault
    switch (signal) {
    case SIGSEGV:
        // An overflowing stack raises the same signal as any bad access, so only the caller's flag
        // can tell the two apart.
        return stackOverflow ? "EXCEPTION_STACK_OVERFLOW" : "EXCEPTION_ACCESS_VIOLATION";
    case SIGBUS:
        if (code == BUS_ADRALN) return "EXCEPTION_DATATYPE_MISALIGNMENT";
        if (code == BUS_ADRERR || code == BUS_OBJERR) return "EXCEPTION_IN_PAGE_ERROR";
        return nullptr;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV:
            // On x86 the processor raises one divide error both for a zero divisor and for a
            // quotient that does not fit, so INT_MIN / -1 can get this name too.
            return "EXCEPTION_INT_DIVIDE_BY_ZERO";
        case FPE_INTOVF:
            return "EXCEPTION_INT_OVERFLOW";
        case FPE_FLTDIV:
            return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
        case FPE_FLTOVF:
            return "EXCEPTION_FLT_OVERFLOW";
        case FPE_FLTUND:
            return "EXCEPTION_FLT_UNDERFLOW";
        case FPE_FLTRES:
            return "EXCEPTION_FLT_INEXACT_RESULT";
        case FPE_FLTINV:
            return "EXCEPTION_FLT_INVALID_OPERATION";
        case FPE_FLTSUB:
            return "EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
        default:
            return nullptr;
        }
    case SIGILL:
        if (code == ILL_PRVOPC || code == ILL_PRVREG) return "EXCEPTION_PRIV_INSTRUCTION";
        return "EXCEPTION_ILLEGAL_INSTRUCTION";
    default:
        return nullptr;
    }
}

// The sentence is built from left to right and may end early: when the text is full or the
// function is unknown, what has been written so far stands as the result.
void DescribeFault(const CrashContext& crash, CrashLine& text) {
    text.Clear();
    text.Append(s_executableName);
    text.Append(" caused an ");
    // A C++ exception takes precedence over the signal, because an uncaught one ends in an abort,
    // whose signal would say nothing about the cause. Null means no exception; an empty string
    // means one without a message, and then the quotes are left out.
    if (crash.exceptionText != nullptr) {
        text.Append("unhandled C++ exception");
        if (crash.exceptionText[0] != '\0') {
            text.Append(" \"");
            text.Append(crash.exceptionText);
            text.AppendChar('"');
        }
    } else {
        const char* name = GetExceptionName(crash.signal, crash.code, crash.stackOverflow);
        text.Append(name != nullptr ? name : platform::GetSignalDescription(crash.signal));
    }
    const uint64_t address = crash.registers.rip;
    text.Append(" in module ");
    AppendModuleName(platform::FindCrashModule(address), text);
    text.Append(" at ");
    text.AppendHex(crash.registers.cs, 4);
    text.AppendChar(':');
    if (!text.AppendHex(address, 16)) return;

    platform::CrashSymbol symbol;
    if (!platform::FindCrashSymbol(address, symbol)) return;
    text.Append(", ");
    if (!AppendFunctionName(symbol.name, text)) return;
    // For a function starting at 0x1000 and a fault at 0x1010 the displacement is 16, written as
    // "()+0016 byte(s)". A fault on the very first byte gives just the name and a space.
    const uint64_t displacement = address - symbol.start;
    if (displacement == 0) {
        text.AppendChar(' ');
        return;
    }
    text.Append("()+");
    text.AppendDecimal(static_cast<int64_t>(displacement), 4);
    text.Append(" byte(s)");
}

void DescribeRegisters(const platform::CrashRegisters& r, CrashLine& text) {
    const struct {
        const char* name;
        uint64_t value;
    } lines[4][5] = {
        {{"RAX=", r.rax}, {"  RBX=", r.rbx}, {"  RCX=", r.rcx}, {"  RDX=", r.rdx}, {"  RSI=", r.rsi}},
        {{"RDI=", r.rdi}, {"  RBP=", r.rbp}, {"  RSP=", r.rsp}, {"  RIP=", r.rip}, {nullptr, 0}},
        {{"R8=", r.r8}, {"   R9=", r.r9}, {"  R10=", r.r10}, {"  R11=", r.r11}, {nullptr, 0}},
        {{"R12=", r.r12}, {"  R13=", r.r13}, {"  R14=", r.r14}, {"  R15=", r.r15}, {nullptr, 0}},
    };
    text.Clear();
    for (size_t line = 0; line < 4; ++line) {
        for (const auto& entry : lines[line]) {
            // Rows with fewer than five registers are filled up with a null name, which ends them.
            if (entry.name == nullptr) break;
            text.Append(entry.name);
            text.AppendHex(entry.value, 16);
        }
        // The flags stay out of the table because they take 8 digits where the other registers
        // take 16.
        if (line == 1) {
            text.Append("  FLG=");
            text.AppendHex(r.flags, 8);
        }
        text.AppendChar('\n');
    }
    const struct {
        const char* name;
        uint16_t value;
    } segments[] = {{"CS=", r.cs},   {"   DS=", r.ds}, {"  SS=", r.ss},
                    {"  ES=", r.es}, {"   FS=", r.fs}, {"  GS=", r.gs}};
    // The segments form the fifth line. It has no line break of its own, since Message adds one in
    // the log file.
    for (const auto& segment : segments) {
        text.Append(segment.name);
        text.AppendHex(segment.value, 4);
    }
}

bool DescribeStackFrame(unsigned parts, const CrashContext& crash, size_t index, CrashLine& text) {
    text.Clear();
    if (crash.frames == nullptr || index >= crash.frameCount) return false;
    const platform::CrashFrame& frame = crash.frames[index];
    // A zero program counter or frame address marks a frame that the walk could not resolve, and
    // the trace stops there.
    if (frame.pc == 0 || frame.cfa == 0) return false;
    // A return address may lie just past its call's function; the call itself is inside.
    const uint64_t lookup = index == 0 ? frame.pc : frame.pc - 1;
    // If a call is the last instruction of a function that ends at 0x2000, its return address
    // 0x2000 already belongs to the next function, while 0x1FFF still finds the caller. Frame 0
    // holds the faulting instruction itself and is looked up unchanged.
    const platform::CrashModule* module = platform::FindCrashModule(lookup);
    if (module == nullptr) return false;

    text.AppendHex(crash.registers.cs, 4);
    text.AppendChar(':');
    text.AppendHex(frame.pc, 16);
    if ((parts & kFrameParameters) != 0) {
        // On x86-64 the canonical frame address is the stack pointer before the call pushed its
        // return address, so arguments passed on the stack begin there. Arguments passed in
        // registers do not show up in these words.
        uint64_t words[4] = {};
        // After a failed read all four words are zero, so the line keeps its shape and shows no
        // partly read values.
        if (!platform::ReadCrashMemory(frame.cfa, words, sizeof words))
            words[0] = words[1] = words[2] = words[3] = 0;
        text.Append(" (");
        for (size_t i = 0; i < 4; ++i) {
            if (i > 0) text.AppendChar(' ');
            text.Append("0x");
            text.AppendHex(words[i], 16);
        }
        text.AppendChar(')');
    }
    if ((parts & kFrameModule) != 0) {
        text.AppendChar(' ');
        AppendModuleName(module, text);
    }
    if ((parts & kFrameFunction) != 0) {
        platform::CrashSymbol symbol;
        // The result is true because the frame itself is valid; false would end the whole trace
        // here.
        if (!platform::FindCrashSymbol(lookup, symbol)) return true; // an unknown function ends the text
        text.Append(", ");
        if (!AppendFunctionName(symbol.name, text)) return true;
        // Measured from the real return address, not from the lookup address: a start of 0x1000
        // and a return to 0x1025 give 37.
        const uint64_t displacement = frame.pc - symbol.start;
        if (displacement != 0) {
            text.Append("()+");
            text.AppendDecimal(static_cast<int64_t>(displacement), 4);
            text.Append(" byte(s)");
        }
    }
    return true;
}

bool FirstStackFrame(const CrashContext& crash, CrashLine& text) {
    s_nextFrame = 0;
    return NextStackFrame(crash, text);
}

// The counter advances even when the result is false, so a caller has to stop at the first false
// or it would skip over that frame.
bool NextStackFrame(const CrashContext& crash, CrashLine& text) {
    return DescribeStackFrame(kFrameParameters | kFrameModule | kFrameFunction | kFrameSourceLine, crash,
                              s_nextFrame++, text);
}

// The date leads, so names sort by time. Width 0 writes the ids without padding. With a four-digit
// year the longest name has 51 characters and fits the text.
void FormatCrashDumpName(const platform::CrashTime& time, uint32_t processId, uint64_t threadId,
                         CrashText<64>& name) {
    name.Clear();
    name.AppendDecimal(time.year, 4);
    name.AppendDecimal(time.month, 2);
    name.AppendDecimal(time.day, 2);
    name.AppendChar('-');
    name.AppendDecimal(time.hour, 2);
    name.AppendDecimal(time.minute, 2);
    name.AppendDecimal(time.second, 2);
    name.AppendChar('-');
    name.AppendDecimal(processId, 0);
    name.AppendChar('-');
    name.AppendDecimal(static_cast<int64_t>(threadId), 0);
    name.Append(".dmp");
}

// A start folder of 255 characters without a trailing separator gives 259 and still fits; one of
// 256 gives an empty result.
void FormSymbolFolder(std::string_view startFolder, CrashText<260>& folder) {
    folder.Clear();
    const bool separated = !startFolder.empty() && (startFolder.back() == '\\' || startFolder.back() == '/');
    folder.Append(startFolder);
    folder.Append(separated ? "dbg" : "\\dbg");
    if (folder.WasCut()) folder.Clear(); // cut short it would name another folder
}
