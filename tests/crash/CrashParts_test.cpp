// The parts of the crash report, in this process and without a crash: the
// texts, the symbols, the module list and the minidump's layout.
#include "core/CrashHandler.h"
#include "platform/Crash.h"
#include "platform/CrashText.h"
#include "platform/System.h"
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Functions with a loop, so that they are some dozens of bytes long whatever the optimisation.
volatile int g_sink = 0;
// Kept out of line so that it has an address and a symbol of its own. The tests use addresses up
// to 4 bytes into it as places of a fault, and the name reported for them must be this function's.
__attribute__((noinline)) int KnownFunction(int value) {
    for (int i = 0; i < value; ++i)
        g_sink = g_sink + i;
    return g_sink;
}
__attribute__((noinline)) int OtherKnownFunction(int value) {
    for (int i = 0; i < value; ++i)
        g_sink = g_sink + KnownFunction(i);
    return g_sink;
}

uint64_t AddressOf(int (*function)(int)) {
    return reinterpret_cast<uint64_t>(function);
}

// Reads the file whole in binary mode. The size is taken first, so writing must be finished by
// then; the tests end the scope of their CrashFile before they call this.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::vector<uint8_t> bytes(fs::file_size(path));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<long>(bytes.size()));
    return bytes;
}

template <size_t N> std::string TextOf(const platform::CrashText<N>& text) {
    return std::string(text.View());
}

TEST(CrashText, FormatsNumbersAsPrintfWouldAndCutsWhatDoesNotFit) {
    platform::CrashText<64> text;
    // The second argument is a minimum width, not a limit: 0x1F with 4 gives 001F, while
    // 0x123456789 with 8 still prints all nine digits, and 0 with width 0 still prints one.
    text.AppendHex(0x1F, 4);
    text.AppendChar(' ');
    text.AppendHex(0x123456789ULL, 8);
    text.AppendChar(' ');
    text.AppendHex(0, 0);
    text.AppendChar(' ');
    // A sign counts towards the width, so -5 in width 4 becomes -005.
    text.AppendDecimal(-5, 4);
    text.AppendChar(' ');
    // The smallest value has no positive counterpart in 64 bits, so digits taken from a plainly
    // negated number would overflow.
    text.AppendDecimal(INT64_MIN, 0);
    text.AppendChar(' ');
    text.AppendDecimal(42, 0);
    EXPECT_EQ(TextOf(text), "001F 123456789 0 -005 -9223372036854775808 42");
    EXPECT_FALSE(text.WasCut());

    platform::CrashText<8> small;
    EXPECT_FALSE(small.Append("abcdefghij"));
    EXPECT_EQ(TextOf(small), "abcdefg");
    EXPECT_TRUE(small.WasCut());
    EXPECT_FALSE(small.AppendChar('x')); // nothing is added after a cut
    EXPECT_EQ(TextOf(small), "abcdefg");
}

// The real demangler's text without the parameter list (and what follows it).
std::string NameWithoutParameters(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, which must be given back with free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0) return "<not demangled>";
    std::string text = full.get();
    size_t end = text.rfind(')');
    int depth = 0;
    // Walks back from the last closing parenthesis to its partner, counting nested pairs, and cuts
    // there. Text such as Foo::operator()() thus becomes Foo::operator(), and a const behind the
    // list goes with it. Without any parenthesis rfind gives npos, end + 1 wraps to 0, the loop
    // does not run and the text is returned whole.
    for (size_t i = end + 1; i-- > 0;) {
        if (text[i] == ')') ++depth;
        if (text[i] == '(' && --depth == 0) return text.substr(0, i);
    }
    return text;
}

TEST(CrashSymbols, DemangledNamesAgreeWithTheRuntimesDemangler) {
    const char* names[] = {
        "_ZN10SingletoneI4cLogE8InstanceEv",
        "_ZN12_GLOBAL__N_116CrashByNullWriteEv",
        "_ZL12StaticHelperi",
        "_Z3runv",
        "_ZNSt6vectorIiSaIiEE9push_backERKi",
        "_ZN8platform6ThreadC2ESt8functionIFvRKSt6atomicIbEEE",
        "_ZN8platform6ThreadD2Ev",
        "_ZNK4cLog5WriteEPKc",
        "_ZN7Vector2plERKS_",
        "_ZN3fooIiLi5EE3barEv",
        "_ZN3fooILb1ELln3EE3barEv",
        "_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE6appendEPKc",
        "_ZN2ns1AIPKcE1fEv",
        "_ZN2ns1A1BINS_1CEE1fEv",
        "_ZN2ns1AINS_1BES1_E1fEv",
        "_ZN3FooclEv",
        "_ZN3FoonwEm",
        "_ZN5OuterI5InnerEC1Ev",
        "_ZN3fooB5cxx11Ev",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        char buffer[512] = {};
        ASSERT_TRUE(platform::DemangleSymbolName(name, buffer, sizeof buffer));
        EXPECT_EQ(std::string(buffer), NameWithoutParameters(name));
    }
}

TEST(CrashSymbols, NamesTheReaderDoesNotKnowAreLeftAsTheyAre) {
    const char* names[] = {
        "main",                       // not mangled
        "_ZZ4mainENKUlvE_clEv",       // a lambda inside a function
        "_ZN3fooIT_E3barEv",          // a template parameter
        "_ZN3fooIFviEE3barEv",        // a function type
        "_ZN3foo",                    // cut short
        "_ZN3fooIiE",                 // cut short inside the arguments
        "_ZN999999999999999999fooEv", // an absurd length
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        char buffer[64] = "untouched";
        // A name cut short can fail after part of it has been read, so this also shows that
        // nothing already understood is left in the buffer.
        EXPECT_FALSE(platform::DemangleSymbolName(name, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, "untouched");
    }
    // Singleton<cLog>::Instance needs 25 characters and a terminator. With 8 bytes the call
    // refuses and leaves the old text, where CrashText would cut instead.
    char tiny[8] = "same";
    EXPECT_FALSE(platform::DemangleSymbolName("_ZN10SingletoneI4cLogE8InstanceEv", tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "same");
}

TEST(CrashSymbols, FindsTheFunctionOfAnAddressInThisProgram) {
    platform::CrashSymbol symbol;
    // An address inside the body must lead back to the function's first byte, which symbol.start
    // reports; the name comes out demangled and without parameters.
    ASSERT_TRUE(platform::FindCrashSymbol(AddressOf(&KnownFunction) + 3, symbol));
    EXPECT_STREQ(symbol.name, "(anonymous namespace)::KnownFunction");
    EXPECT_EQ(symbol.start, AddressOf(&KnownFunction));
    // A function of the C library, which has only its dynamic symbols.
    ASSERT_TRUE(platform::FindCrashSymbol(reinterpret_cast<uint64_t>(&std::getenv), symbol));
    EXPECT_STREQ(symbol.name, "getenv");
    EXPECT_FALSE(platform::FindCrashSymbol(0x10, symbol));
}

TEST(CrashModules, ListsTheLoadedModulesWithThisProgramAmongThem) {
    const platform::CrashModule* modules = nullptr;
    size_t count = 0;
    ASSERT_TRUE(platform::EnumProcessModuleList(1000, &modules, &count));
    ASSERT_GT(count, 1u);
    const std::string self = platform::GetExecutablePath();
    const platform::CrashModule* found = platform::FindCrashModule(AddressOf(&KnownFunction));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::string(found->path), self);
    EXPECT_GT(found->buildIdSize, 0u) << "no build id: the debugger cannot match the dump to the file";
    for (size_t i = 1; i < count; ++i)
        EXPECT_LT(modules[i - 1].base, modules[i].base);

    char name[16];
    // The result counts characters without the terminator. With a size of 6 below, five letters
    // and the terminator fit, so the name is cut to crash and 5 comes back.
    EXPECT_EQ(platform::GetModuleBaseNameOf(*found, name, sizeof name), std::strlen("crash_tests"));
    EXPECT_STREQ(name, "crash_tests");
    EXPECT_EQ(platform::GetModuleBaseNameOf(*found, name, 6), 5u); // cut, with its terminator
    EXPECT_STREQ(name, "crash");
}

TEST(CrashModules, RefusesBadArgumentsAndTooSmallACapacity) {
    const platform::CrashModule* modules = nullptr;
    // Starts at 7 so that the 0 expected at the end must have been written by a failing call.
    size_t count = 7;
    EXPECT_FALSE(platform::EnumProcessModuleList(1000, nullptr, &count));
    EXPECT_EQ(platform::GetLastError(), static_cast<uint32_t>(EINVAL));
    EXPECT_FALSE(platform::EnumProcessModuleList(1000, &modules, nullptr));
    // This process has more than one module, as the test above requires, so a capacity of 1 is too
    // small and no shortened list is given.
    EXPECT_FALSE(platform::EnumProcessModuleList(1, &modules, &count));
    EXPECT_EQ(platform::GetLastError(), static_cast<uint32_t>(ENOBUFS));
    EXPECT_EQ(count, 0u);
}

TEST(CrashModules, ReadsOnlyMemoryThatIsMapped) {
    const uint64_t words[2] = {0x1122334455667788ULL, 0x99AABBCCDDEEFF00ULL};
    const platform::CrashModule* modules = nullptr;
    size_t count = 0;
    ASSERT_TRUE(platform::EnumProcessModuleList(1000, &modules, &count)); // a fresh map
    uint64_t copy[2] = {};
    ASSERT_TRUE(platform::ReadCrashMemory(reinterpret_cast<uint64_t>(words), copy, sizeof copy));
    EXPECT_EQ(copy[1], words[1]);
    EXPECT_FALSE(platform::ReadCrashMemory(0x10, copy, sizeof copy));
    // 16 bytes from here run past the top of the address space: the end wraps round to 11, below
    // the start, so a range check on the end alone would be deceived.
    EXPECT_FALSE(platform::ReadCrashMemory(UINT64_MAX - 4, copy, sizeof copy));
}

TEST(CrashReportTexts, ExceptionNamesFollowTheSignalAndItsCode) {
    const struct {
        int signal;
        int code;
        // SIGSEGV covers both a bad access and an exhausted stack, so the caller has to say which;
        // with true the access violation becomes a stack overflow.
        bool overflow;
        // Null means that there is no such name. The fault description then falls back on the
        // signal's own text, as with Aborted for SIGABRT further down.
        const char* name;
    } cases[] = {
        {SIGSEGV, SEGV_MAPERR, false, "EXCEPTION_ACCESS_VIOLATION"},
        {SIGSEGV, SEGV_ACCERR, true, "EXCEPTION_STACK_OVERFLOW"},
        {SIGSEGV, SI_USER, false, nullptr}, // sent by a process
        {SIGBUS, BUS_ADRALN, false, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {SIGBUS, BUS_ADRERR, false, "EXCEPTION_IN_PAGE_ERROR"},
        {SIGFPE, FPE_INTDIV, false, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_INTOVF, false, "EXCEPTION_INT_OVERFLOW"},
        {SIGFPE, FPE_FLTDIV, false, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTINV, false, "EXCEPTION_FLT_INVALID_OPERATION"},
        {SIGFPE, FPE_FLTSUB, false, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {SIGILL, ILL_ILLOPN, false, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {SIGILL, ILL_PRVOPC, false, "EXCEPTION_PRIV_INSTRUCTION"},
        {SIGABRT, SI_TKILL, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal * 100 + c.code);
        const char* name = GetExceptionName(c.signal, c.code, c.overflow);
        if (c.name == nullptr)
            EXPECT_EQ(name, nullptr);
        else
            EXPECT_STREQ(name, c.name);
    }
}

TEST(CrashReportTexts, DumpNameAndSymbolFolder) {
    platform::CrashText<64> name;
    // Month and day count from 1, and the parts of the time are padded to two digits, so names
    // sort by date and time; the two numbers behind them are not padded.
    FormatCrashDumpName({2024, 3, 7, 9, 5, 2}, 4321, 98765, name);
    EXPECT_EQ(TextOf(name), "20240307-090502-4321-98765.dmp");

    const struct {
        std::string start;
        std::string folder;
    } folders[] = {
        {"/home/player/game", "/home/player/game\\dbg"},
        {"/", "/dbg"},
        {"C:\\", "C:\\dbg"},
        {std::string(255, 'a'), std::string(255, 'a') + "\\dbg"}, // 259 characters: fits
        {std::string(256, 'a'), ""},                              // would not fit: none rather than a cut one
    };
    for (const auto& f : folders) {
        platform::CrashText<260> folder;
        // A separator is added only when the start does not end in one. 255 characters plus 4 make
        // 259, which with the terminator fills the 260; one more character leaves the text empty.
        FormSymbolFolder(f.start, folder);
        EXPECT_EQ(TextOf(folder), f.folder);
    }
}

// Gives the registers values that differ from one another, so that two exchanged fields show in
// the text or in the dump. DS, ES, FS and GS are left at their defaults, which the text test
// expects to print as 0000.
platform::CrashRegisters SampleRegisters() {
    platform::CrashRegisters r;
    r.rax = 0x1111111111111111;
    r.rbx = 0x2222222222222222;
    r.rcx = 0x3333333333333333;
    r.rdx = 0x4444444444444444;
    r.rsi = 0x5555555555555555;
    r.rdi = 0x6666666666666666;
    r.rbp = 0x7777777777777777;
    r.rsp = 0x00007FFC12345678;
    r.r8 = 8;
    r.r9 = 9;
    r.r10 = 10;
    r.r11 = 11;
    r.r12 = 12;
    r.r13 = 13;
    r.r14 = 14;
    r.r15 = 15;
    r.rip = 0x000055555555ABCD;
    r.flags = 0x10246;
    r.cs = 0x33;
    r.ss = 0x2B;
    return r;
}

TEST(CrashReportTexts, RegistersInFiveLines) {
    CrashLine text;
    DescribeRegisters(SampleRegisters(), text);
    EXPECT_EQ(TextOf(text),
              "RAX=1111111111111111  RBX=2222222222222222  RCX=3333333333333333  RDX=4444444444444444  "
              "RSI=5555555555555555\n"
              "RDI=6666666666666666  RBP=7777777777777777  RSP=00007FFC12345678  RIP=000055555555ABCD  "
              "FLG=00010246\n"
              "R8=0000000000000008   R9=0000000000000009  R10=000000000000000A  R11=000000000000000B\n"
              "R12=000000000000000C  R13=000000000000000D  R14=000000000000000E  R15=000000000000000F\n"
              "CS=0033   DS=0000  SS=002B  ES=0000   FS=0000  GS=0000");
}

std::string Hex16(uint64_t value) {
    platform::CrashText<32> text;
    text.AppendHex(value, 16);
    return TextOf(text);
}

TEST(CrashReportTexts, FaultDescriptionNamesTheFaultTheModuleAndTheFunction) {
    platform::CrashContext crash;
    crash.signal = SIGSEGV;
    crash.code = SEGV_MAPERR;
    crash.registers.cs = 0x33;
    const uint64_t start = AddressOf(&KnownFunction);
    const struct {
        const char* why;
        int signal, code;
        // When set, this text takes the place of the signal's name: SIGABRT with boom reads as an
        // unhandled C++ exception, without it as Aborted.
        const char* exceptionText;
        uint64_t rip;
        // Four bytes in, the function is followed by ()+0004 byte(s); at its first byte the name
        // stands alone with a space behind it, and at address 0 the module is <UNKNOWN> and no
        // function is named.
        std::string expected;
    } cases[] = {
        {"inside a function", SIGSEGV, SEGV_MAPERR, nullptr, start + 4,
         " caused an EXCEPTION_ACCESS_VIOLATION in module crash_tests at 0033:" + Hex16(start + 4) +
             ", (anonymous namespace)::KnownFunction()+0004 byte(s)"},
        {"at its first byte", SIGSEGV, SEGV_MAPERR, nullptr, start,
         " caused an EXCEPTION_ACCESS_VIOLATION in module crash_tests at 0033:" + Hex16(start) +
             ", (anonymous namespace)::KnownFunction "},
        {"a signal without a name", SIGABRT, SI_TKILL, nullptr, start,
         " caused an Aborted in module crash_tests at 0033:" + Hex16(start) +
             ", (anonymous namespace)::KnownFunction "},
        {"an uncaught exception", SIGABRT, SI_TKILL, "boom", start + 1,
         " caused an unhandled C++ exception \"boom\" in module crash_tests at 0033:" + Hex16(start + 1) +
             ", (anonymous namespace)::KnownFunction()+0001 byte(s)"},
        {"in no module", SIGSEGV, SEGV_MAPERR, nullptr, 0,
         " caused an EXCEPTION_ACCESS_VIOLATION in module <UNKNOWN> at 0033:0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        crash.signal = c.signal;
        crash.code = c.code;
        crash.exceptionText = c.exceptionText;
        crash.registers.rip = c.rip;
        CrashLine text;
        DescribeFault(crash, text);
        // The program's name comes first; it is set when the handler is installed,
        // which this test does not do.
        const std::string described = TextOf(text);
        const size_t caused = described.find(" caused an ");
        ASSERT_NE(caused, std::string::npos) << described;
        EXPECT_EQ(described.substr(caused), c.expected);
    }
}

TEST(CrashReportTexts, StackFramesGiveParametersModuleAndFunctionUntilTheWalkLeavesTheModules) {
    const platform::CrashModule* modules = nullptr;
    size_t count = 0;
    ASSERT_TRUE(platform::EnumProcessModuleList(1000, &modules, &count)); // a fresh map for the stack words
    const uint64_t arguments[4] = {0xA1, 0xB2, 0xC3, 0xD4};
    // The walk takes the four words at a frame's cfa as its parameters, so an array of known
    // values serves as the stack. The frames share it, and the lines must show A1, B2, C3 and D4
    // in this order.
    const uint64_t cfa = reinterpret_cast<uint64_t>(arguments);
    const platform::CrashModule* self = platform::FindCrashModule(AddressOf(&KnownFunction));
    ASSERT_NE(self, nullptr);
    const platform::CrashFrame frames[] = {
        {AddressOf(&KnownFunction) + 4, cfa},      // the faulting instruction
        {AddressOf(&OtherKnownFunction) + 9, cfa}, // a return address
        {self->base + 1, cfa},                     // in the module (its header), in no function
        {0x10, cfa},                               // in no module: the walk ends
        {AddressOf(&KnownFunction) + 4, cfa},      // never reached
    };
    platform::CrashContext crash;
    crash.registers.cs = 0x33;
    crash.frames = frames;
    crash.frameCount = std::size(frames);

    const std::string parameters =
        " (0x00000000000000A1 0x00000000000000B2 0x00000000000000C3 0x00000000000000D4)";
    CrashLine text;
    // FirstStackFrame and NextStackFrame share a position kept between calls, so the order matters
    // here: first frame 0, then one frame further per call.
    ASSERT_TRUE(FirstStackFrame(crash, text));
    EXPECT_EQ(TextOf(text), "0033:" + Hex16(frames[0].pc) + parameters +
                                " crash_tests, (anonymous namespace)::KnownFunction()+0004 byte(s)");
    ASSERT_TRUE(NextStackFrame(crash, text));
    EXPECT_EQ(TextOf(text), "0033:" + Hex16(frames[1].pc) + parameters +
                                " crash_tests, (anonymous namespace)::OtherKnownFunction()+0009 byte(s)");
    ASSERT_TRUE(NextStackFrame(crash, text));
    EXPECT_EQ(TextOf(text), "0033:" + Hex16(frames[2].pc) + parameters + " crash_tests");
    // The fourth frame lies in no module and ends the walk with an empty text, although a fifth,
    // valid frame follows.
    EXPECT_FALSE(NextStackFrame(crash, text));
    EXPECT_TRUE(text.Empty());

    EXPECT_FALSE(DescribeStackFrame(kFrameModule, crash, std::size(frames), text)); // past the end

    // A fault at a function's first byte: no displacement, and only the parts asked for.
    const platform::CrashFrame atStart[] = {{AddressOf(&KnownFunction), cfa}};
    crash.frames = atStart;
    crash.frameCount = 1;
    // The frame is chosen by index, without regard to the walk's position. Parameters are not
    // among the flags, so their four words are missing from the line.
    ASSERT_TRUE(DescribeStackFrame(kFrameModule | kFrameFunction, crash, 0, text));
    EXPECT_EQ(TextOf(text),
              "0033:" + Hex16(atStart[0].pc) + " crash_tests, (anonymous namespace)::KnownFunction");
}

TEST(CrashClock, LocalTimeAgreesWithTheCLibrary) {
    // localtime_r is not among the functions a signal handler may call, so the offset is fetched
    // beforehand and the time query relies on it.
    platform::RefreshCrashLocalTimeOffset();
    const platform::CrashTime crash = platform::GetCrashLocalTime();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    tm moment{};
    // A tm counts years from 1900 and months from 0: 2024 becomes 124 and March 2.
    moment.tm_year = crash.year - 1900;
    moment.tm_mon = crash.month - 1;
    moment.tm_mday = crash.day;
    moment.tm_hour = crash.hour;
    moment.tm_min = crash.minute;
    moment.tm_sec = crash.second;
    // Lets mktime find out itself whether summer time holds; a fixed 0 could shift the result by
    // an hour.
    moment.tm_isdst = -1;
    EXPECT_LE(std::abs(static_cast<long>(mktime(&moment) - now)), 2L);
}

TEST(CrashFileWrite, MemoryThatCannotBeReadIsWrittenAsZeros) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* map = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    uint8_t* bytes = static_cast<uint8_t*>(map);
    // A byte other than zero, so that the hole, expected as zeros, stands out from the pages
    // around it.
    std::memset(bytes, 0x5A, 3 * page);
    munmap(bytes + page, page); // a hole in the middle

    const fs::path path = fs::temp_directory_path() / ("crash_memory_" + std::to_string(getpid()));
    {
        platform::CrashFile file;
        ASSERT_TRUE(file.Create(path.c_str()));
        // Starts 16 bytes before the hole and ends 16 bytes behind it. With pages of 4096 bytes
        // that makes 4128: 16 of data, 4096 zeros and 16 of data, and the call still reports
        // success.
        EXPECT_TRUE(file.WriteMemory(reinterpret_cast<uint64_t>(bytes) + page - 16, page + 32));
    }
    const std::vector<uint8_t> data = ReadBytes(path);
    fs::remove(path);
    munmap(bytes, page);
    munmap(bytes + 2 * page, page);
    ASSERT_EQ(data.size(), page + 32);
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(data[i], 0x5A);
    // Asserts, so that the first wrong byte ends the test and a whole page of failures is not
    // printed.
    for (size_t i = 16; i < 16 + page; ++i)
        ASSERT_EQ(data[i], 0) << i;
    for (size_t i = 16 + page; i < data.size(); ++i)
        EXPECT_EQ(data[i], 0x5A);
}

TEST(CrashSignalStacks, AThreadGetsItsStackForItsLifeAndKeepsOneItHad) {
    // A sanitizer may have given the thread a stack already; then that one stays.
    std::thread([] {
        stack_t before{};
        // A null first argument only asks for the current stack. The setting belongs to each
        // thread, so a thread of its own keeps the test runner's untouched.
        sigaltstack(nullptr, &before);
        const bool hadOne = (before.ss_flags & SS_DISABLE) == 0;
        stack_t during{};
        {
            platform::CrashSignalStack stack;
            sigaltstack(nullptr, &during);
            EXPECT_EQ(during.ss_flags & SS_DISABLE, 0);
            if (hadOne)
                EXPECT_EQ(during.ss_sp, before.ss_sp);
            else
                EXPECT_GE(during.ss_size, 64u * 1024u);
            {
                platform::CrashSignalStack nested; // the thread has one now: it stays
                stack_t again{};
                sigaltstack(nullptr, &again);
                EXPECT_EQ(again.ss_sp, during.ss_sp);
            }
            stack_t after{};
            sigaltstack(nullptr, &after);
            // The inner object did not install the stack, so its destructor must not take it away
            // from the outer one.
            EXPECT_EQ(after.ss_sp, during.ss_sp);
        }
        stack_t end{};
        sigaltstack(nullptr, &end);
        EXPECT_EQ((end.ss_flags & SS_DISABLE) == 0, hadOne);
    }).join();
}

// --- the minidump, read back by its layout --------------------------------

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian: the bytes 93 A7 give 0xA793. at throws outside the file, so a wrong offset
    // fails the test instead of reading stray memory.
    return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}
uint64_t U64(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32;
}

std::string MinidumpString(const std::vector<uint8_t>& b, size_t at) {
    // The length is in bytes and the text in 16-bit units, so 12 bytes are 6 characters. The cast
    // keeps the low byte of a unit, enough for ASCII text.
    const uint32_t bytes = U32(b, at);
    std::string text;
    for (size_t i = 0; i < bytes / 2; ++i)
        text += static_cast<char>(U16(b, at + 4 + 2 * i));
    return text;
}

TEST(Minidump, StreamsLieWhereTheFormatPutsThem) {
    // A stack of known words for the thread, and a known float state.
    uint64_t stackWords[64];
    for (size_t i = 0; i < std::size(stackWords); ++i)
        stackWords[i] = 0xC0DE000000000000ULL + i;
    uint8_t floatState[512];
    // The pattern repeats only after 256 bytes, so a float state copied from a slightly wrong
    // offset would not match.
    for (size_t i = 0; i < sizeof floatState; ++i)
        floatState[i] = static_cast<uint8_t>(i * 7);

    platform::CrashContext crash;
    crash.signal = SIGSEGV;
    crash.code = SEGV_MAPERR;
    crash.dataAddress = 0x10;
    crash.processId = static_cast<uint32_t>(getpid());
    crash.threadId = 77;
    crash.registers = SampleRegisters();
    crash.registers.rip = AddressOf(&KnownFunction) + 2;
    // Points into the middle of the array, so the words from 32 on are the live stack and there is
    // memory below them as well.
    crash.registers.rsp = reinterpret_cast<uint64_t>(&stackWords[32]);
    crash.registers.mxcsr = 0x1F80;
    crash.floatState = floatState;

    const fs::path path = fs::temp_directory_path() / ("crash_dump_" + std::to_string(getpid()) + ".dmp");
    {
        platform::CrashFile file;
        ASSERT_TRUE(file.Create(path.c_str()));
        ASSERT_TRUE(platform::WriteMinidump(file, crash));
    }
    const std::vector<uint8_t> b = ReadBytes(path);
    fs::remove(path);
    ASSERT_GT(b.size(), 2000u);

    // MINIDUMP_HEADER: "MDMP", version 0xA793, 7 streams, directory at 32.
    const std::vector<uint8_t> header = {'M',  'D',  'M',  'P',  0x93, 0xA7, 0x00, 0x00,
                                         0x07, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), header);
    EXPECT_EQ(U64(b, 24), 1u); // MiniDumpWithDataSegs

    // MINIDUMP_DIRECTORY entries: type, size, offset.
    auto stream = [&b](uint32_t type, uint32_t& size) -> size_t {
        // Searches the directory that starts at 32 with 12 bytes for each entry; entry 2 lies at
        // 56. The offset is returned, and the size goes out through the parameter, to be checked
        // against the layout expected.
        for (size_t i = 0; i < U32(b, 8); ++i) {
            const size_t entry = 32 + 12 * i;
            if (U32(b, entry) == type) {
                size = U32(b, entry + 4);
                return U32(b, entry + 8);
            }
        }
        // A missing stream gives size 0, which the size checks below turn into a failure.
        size = 0;
        return 0;
    };
    uint32_t size = 0;

    const size_t system = stream(7, size);
    ASSERT_EQ(size, 56u);
    EXPECT_EQ(U16(b, system), 9u);           // AMD64
    EXPECT_EQ(U32(b, system + 20), 0x8201u); // Linux
    EXPECT_THAT(MinidumpString(b, U32(b, system + 24)), StartsWith("Linux "));

    const size_t misc = stream(15, size);
    ASSERT_EQ(size, 24u);
    EXPECT_EQ(U32(b, misc), 24u);
    EXPECT_EQ(U32(b, misc + 4), 1u); // the process id is given
    EXPECT_EQ(U32(b, misc + 8), crash.processId);

    // MINIDUMP_EXCEPTION_STREAM: thread id, the record (code, flags, record,
    // address, parameter count, 15 parameters), the context's location.
    const size_t exception = stream(6, size);
    // 8 bytes for the thread id and padding, 152 for the record and 8 for the context's size and
    // offset make 168.
    ASSERT_EQ(size, 168u);
    EXPECT_EQ(U32(b, exception), 77u);
    EXPECT_EQ(U32(b, exception + 8), static_cast<uint32_t>(SIGSEGV));
    EXPECT_EQ(U32(b, exception + 12), static_cast<uint32_t>(SEGV_MAPERR));
    // The address given is the one the fault touched, not the place of the instruction, which is
    // in the context's rip.
    EXPECT_EQ(U64(b, exception + 24), 0x10u);
    EXPECT_EQ(U32(b, exception + 160), 1232u);
    const size_t context = U32(b, exception + 164);

    // The AMD64 CONTEXT.
    EXPECT_EQ(U32(b, context + 0x30), 0x0010000Fu);
    EXPECT_EQ(U32(b, context + 0x34), 0x1F80u);
    EXPECT_EQ(U16(b, context + 0x38), 0x33u);    // SegCs
    EXPECT_EQ(U16(b, context + 0x42), 0x2Bu);    // SegSs
    EXPECT_EQ(U32(b, context + 0x44), 0x10246u); // EFlags
    EXPECT_EQ(U64(b, context + 0x78), crash.registers.rax);
    EXPECT_EQ(U64(b, context + 0x80), crash.registers.rcx);
    EXPECT_EQ(U64(b, context + 0x88), crash.registers.rdx);
    EXPECT_EQ(U64(b, context + 0x90), crash.registers.rbx);
    EXPECT_EQ(U64(b, context + 0x98), crash.registers.rsp);
    EXPECT_EQ(U64(b, context + 0xA0), crash.registers.rbp);
    EXPECT_EQ(U64(b, context + 0xF0), crash.registers.r15);
    EXPECT_EQ(U64(b, context + 0xF8), crash.registers.rip);
    // The float state takes the 512 bytes from 0x100 up to 0x300 and must arrive unchanged.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + static_cast<long>(context) + 0x100,
                                   b.begin() + static_cast<long>(context) + 0x300),
              std::vector<uint8_t>(floatState, floatState + 512));

    // MINIDUMP_THREAD_LIST: one thread with its stack memory and the same context.
    const size_t threads = stream(3, size);
    ASSERT_EQ(size, 52u);
    EXPECT_EQ(U32(b, threads), 1u);
    EXPECT_EQ(U32(b, threads + 4), 77u);
    const uint64_t stackStart = U64(b, threads + 28);
    const uint32_t stackSize = U32(b, threads + 36);
    const uint32_t stackRva = U32(b, threads + 40);
    EXPECT_EQ(U32(b, threads + 44), 1232u);
    // Thread and exception point at one and the same context, not at two copies.
    EXPECT_EQ(U32(b, threads + 48), context);
    // The 128 bytes below the stack pointer are the red zone of the System V ABI, where a leaf
    // function may keep live data, so the dump has to include them.
    ASSERT_LE(stackStart, crash.registers.rsp - 128);
    ASSERT_GT(stackStart + stackSize, crash.registers.rsp + 8 * 31);
    for (size_t i = 32; i < 64; ++i)
        EXPECT_EQ(U64(b, stackRva + (reinterpret_cast<uint64_t>(&stackWords[i]) - stackStart)),
                  stackWords[i]);

    // MINIDUMP_MODULE_LIST: this program, with its build id as a "BpEL" record.
    const size_t moduleList = stream(4, size);
    const uint32_t moduleCount = U32(b, moduleList);
    ASSERT_EQ(size, 4 + moduleCount * 108u);
    const platform::CrashModule* self = platform::FindCrashModule(AddressOf(&KnownFunction));
    ASSERT_NE(self, nullptr);
    bool listed = false;
    for (size_t i = 0; i < moduleCount; ++i) {
        const size_t module = moduleList + 4 + 108 * i;
        // The name is the full path, so only this program's own entry is examined; listed then
        // shows that there was one.
        if (MinidumpString(b, U32(b, module + 20)) != platform::GetExecutablePath()) continue;
        listed = true;
        EXPECT_EQ(U64(b, module), self->base);
        EXPECT_EQ(U32(b, module + 8), self->size);
        EXPECT_EQ(U32(b, module + 24), 0xFEEF04BDu);
        const uint32_t recordSize = U32(b, module + 76);
        const uint32_t record = U32(b, module + 80);
        // Four bytes of signature come before the id: a 20-byte id gives a record of 24.
        ASSERT_EQ(recordSize, 4 + self->buildIdSize);
        EXPECT_EQ(U32(b, record), 0x4270454Cu);
        EXPECT_EQ(std::vector<uint8_t>(b.begin() + record + 4, b.begin() + record + recordSize),
                  std::vector<uint8_t>(self->buildId, self->buildId + self->buildIdSize));
    }
    EXPECT_TRUE(listed);

    // MINIDUMP_MEMORY_LIST: the stack is among the ranges, at the same place.
    const size_t memory = stream(5, size);
    const uint32_t ranges = U32(b, memory);
    ASSERT_EQ(size, 4 + ranges * 16u);
    bool stackListed = false;
    for (size_t i = 0; i < ranges; ++i) {
        const size_t range = memory + 4 + 16 * i;
        // All three must agree: the list has to point at the stack bytes already written for the
        // thread, not at a second copy.
        if (U64(b, range) == stackStart && U32(b, range + 8) == stackSize && U32(b, range + 12) == stackRva)
            stackListed = true;
    }
    EXPECT_TRUE(stackListed);

    // The memory map, as text.
    const size_t maps = stream(0x47670009, size);
    ASSERT_GT(size, 0u);
    EXPECT_THAT(std::string(b.begin() + static_cast<long>(maps), b.begin() + static_cast<long>(maps + size)),
                HasSubstr(platform::GetExecutablePath()));
}

} // namespace
