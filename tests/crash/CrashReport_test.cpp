// A crash of a real process: the helper program crashes in the way asked, and
// the tests look at what it leaves behind and how it ended.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A file that cannot be opened gives an empty string, not an error, so a missing log shows up as a
// failed text match in the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of its statement, so the text is on disk before the mode
// changes. The owner's execute bit is what lets the script be started as a program.
void WriteScript(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all);
}

// Blank lines inside the text are kept as empty strings, and a final newline adds none: "a\n\nb\n"
// gives "a", "" and "b". ExpectCrashSection relies on the empty string to find the end of the
// module list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The output of a command run by the shell, with its own time limit.
std::string RunCommand(const std::string& command) {
    std::string output;
    // Error output is merged into the result and the exit status is dropped, so callers judge a
    // command by its text alone. A program that is not installed yields the shell's or timeout's
    // message.
    FILE* pipe = popen(("timeout 120 " + command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    pclose(pipe);
    return output;
}

// Single quotes carry the space and the non-ASCII letter of the app folder through the shell. The
// path itself must hold no single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

bool HaveLldb() {
    return RunCommand("lldb --version").find("lldb version") != std::string::npos;
}

// Takes calendar values as people write them; std::tm counts years from 1900 and months from 0, so
// March 2024 is stored as 124 and 2.
time_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    // A negative value makes mktime work out summer time for that date; a fixed 0 would put summer
    // moments an hour off.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

struct ChildRun {
    pid_t pid = 0;
    // The raw word from waitpid, to be read with WIFSIGNALED and WTERMSIG, not compared with an
    // exit code.
    int status = 0;
    std::string debugOutput; // the child's stderr
    // Wall-clock seconds taken around the child's life; the moment in the dump's name must lie
    // between them, give or take a second.
    time_t before = 0, after = 0;
};

class CrashingProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
        // afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "crash_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // The helper runs from a copy of its own, so that each case owns the
        // folder beside the executable, where the crash-report program lies.
        fs::create_directories(AppFolder());
        fs::create_directories(LogFolder());
        fs::create_directories(WorkFolder());
        fs::copy_file(CRASH_HELPER_PATH, Helper());
        // A program of the same name in the working folder must never run.
        WriteScript(WorkFolder() / "bin" / "kw",
                    "#!/bin/sh\necho ran > '" + (m_root / "decoy-ran").string() + "'\n");
    }

    void TearDown() override { fs::remove_all(m_root); }

    // With a space and a letter beyond ASCII: the dump must name the program
    // so that the debugger finds it all the same.
    fs::path AppFolder() const { return m_root / "app \xC3\xBC"; }
    fs::path LogFolder() const { return m_root / "logs"; }
    fs::path WorkFolder() const { return m_root / "work"; }
    fs::path Helper() const { return AppFolder() / "crash_helper"; }
    fs::path LogFile() const { return LogFolder() / "crash_helper.txt"; }

    // Starts the helper with the kind of crash, the log folder and the log setting as its
    // arguments, waits for its end and collects its stderr. Strings and pointer arrays are built
    // before the fork, so the child only adjusts its surroundings and calls execve.
    ChildRun Run(const std::string& kind, const std::string& logSetting = "true") {
        // Under AddressSanitizer the helper leaves the fatal signals to the
        // crash handler, which installs its own alternate stacks.
        std::string asan = "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:"
                           "use_sigaltstack=0:allow_user_segv_handler=1:detect_leaks=0";
        std::vector<std::string> environment;
        // An inherited ASAN_OPTIONS entry is left out, since with two entries of one name it would
        // be unclear which one counts. The length 13 covers the name and its equals sign.
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0) environment.emplace_back(*entry);
        environment.push_back("ASAN_OPTIONS=" + asan);
        std::vector<char*> envp;
        // Pointers are taken only once the list is complete: a later push_back could move the
        // strings and leave the earlier pointers dangling.
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        // execve finds the end of the array by this null pointer.
        envp.push_back(nullptr);
        const std::string helper = Helper().string();
        const std::string logs = LogFolder().string();
        const std::string work = WorkFolder().string();
        const std::string output = (m_root / "stderr.txt").string();
        std::vector<char*> argv = {const_cast<char*>(helper.c_str()), const_cast<char*>(kind.c_str()),
                                   const_cast<char*>(logs.c_str()), const_cast<char*>(logSetting.c_str()),
                                   nullptr};

        ChildRun run;
        run.before = std::time(nullptr);
        run.pid = fork();
        if (run.pid == 0) {
            // With a core size limit of zero the kernel writes no core file of its own for the
            // crash.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // Codes 120, 121 and 122 tell which step before the helper's start failed. _exit skips
            // the exit handlers and buffered output that the child copied from the test process.
            if (chdir(work.c_str()) != 0) _exit(120);
            // A file, unlike a pipe, cannot fill up and block the helper while the parent merely
            // polls for its end.
            if (freopen(output.c_str(), "w", stderr) == nullptr) _exit(121);
            execve(helper.c_str(), argv.data(), envp.data());
            _exit(122);
        }
        EXPECT_GT(run.pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // With WNOHANG the result is 0 while the child still runs; once it has ended, the call
        // reaps it and fills in the status.
        while (waitpid(run.pid, &run.status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(run.pid, SIGKILL);
                // Reaps the killed child, so no zombie stays behind. The status then reports
                // SIGKILL, which fails the callers' signal checks as well.
                waitpid(run.pid, &run.status, 0);
                ADD_FAILURE() << "the helper hung on \"" << kind << "\"";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        run.after = std::time(nullptr);
        // Read only after the helper has ended, so its own output is complete.
        run.debugOutput = ReadFile(output);
        return run;
    }

    // The log folder must exist, because the iterator throws otherwise. The order of the entries
    // is unspecified, which does not matter to callers that expect exactly one dump.
    std::vector<fs::path> Dumps() const {
        std::vector<fs::path> dumps;
        for (const auto& entry : fs::directory_iterator(LogFolder()))
            if (entry.path().extension() == ".dmp") dumps.push_back(entry.path());
        return dumps;
    }

    fs::path m_root;
};

struct DumpName {
    time_t moment = 0;
    int64_t processId = 0;
    int64_t threadId = 0;
};

// The whole name must fit: "20240305-140709-4711-4712.dmp" gives 5 March 2024, 14:07:09 local
// time, process 4711 and thread 4712. The ids may have any number of digits, hence stoll for them
// and stoi for the short date fields.
std::optional<DumpName> ParseDumpName(const std::string& name) {
    static const std::regex format(R"((\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})-(\d+)-(\d+)\.dmp)");
    std::smatch match;
    if (!std::regex_match(name, match, format)) return std::nullopt;
    auto number = [&match](size_t i) { return std::stoi(match[i].str()); };
    return DumpName{LocalSeconds(number(1), number(2), number(3), number(4), number(5), number(6)),
                    std::stoll(match[7].str()), std::stoll(match[8].str())};
}

// The crash section of the log, checked part by part in its order. Returns
// the section's date line moment.
time_t ExpectCrashSection(const std::string& log, const std::string& helperPath, const std::string& fault,
                          const std::string& function) {
    const size_t start = log.find("==========CRASH==========\n");
    EXPECT_NE(start, std::string::npos) << log;
    // ASSERT macros need a function returning void, so the missing header is reported by EXPECT
    // and the function leaves by hand. The 0 it returns makes the caller's date comparison fail
    // too.
    if (start == std::string::npos) return 0;
    const std::vector<std::string> lines = Lines(log.substr(start));
    // Starts behind the header line. Past the last line, next() hands out a marker text, so a log
    // cut short fails its checks instead of being read out of bounds.
    size_t at = 1;
    auto next = [&]() -> std::string {
        return at < lines.size() ? lines[at++] : std::string("<end of log>");
    };

    // Month, day, then a two-digit year: "03-05-24" is 5 March 2024, which is why group 3 is added
    // to 2000 below.
    static const std::regex date(R"(Date: (\d{2})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}))");
    std::smatch match;
    const std::string dateLine = next();
    EXPECT_TRUE(std::regex_match(dateLine, match, date)) << dateLine;
    time_t moment = 0;
    if (!match.empty()) {
        auto number = [&match](size_t i) { return std::stoi(match[i].str()); };
        moment = LocalSeconds(2000 + number(3), number(1), number(2), number(4), number(5), number(6));
    }

    static const std::regex moduleLine(R"(   0x[0-9A-F]{16} - /.+)");
    bool helperListed = false;
    size_t modules = 0;
    // The blank line that closes the list is consumed here, so the next call yields the fault
    // description. Without the test for the end marker, a log that stops within the list would
    // loop forever.
    for (std::string line = next(); !line.empty() && line != "<end of log>"; line = next(), ++modules) {
        EXPECT_TRUE(std::regex_match(line, moduleLine)) << line;
        // Tests whether the line ends with the helper's path; the size check comes first because
        // the unsigned subtraction would wrap on a shorter line.
        if (line.size() >= helperPath.size() &&
            line.compare(line.size() - helperPath.size(), helperPath.size(), helperPath) == 0)
            helperListed = true;
    }
    EXPECT_GT(modules, 1u);
    EXPECT_TRUE(helperListed) << "the helper is not among the modules";

    const std::string description = next();
    EXPECT_THAT(description, ::testing::StartsWith("crash_helper caused an " + fault + " in module "));
    // 0033 is the same code segment value that the last register line must show as CS.
    EXPECT_THAT(description, HasSubstr(" at 0033:"));

    static const std::regex registers[] = {
        std::regex(
            R"(RAX=[0-9A-F]{16}  RBX=[0-9A-F]{16}  RCX=[0-9A-F]{16}  RDX=[0-9A-F]{16}  RSI=[0-9A-F]{16})"),
        std::regex(
            R"(RDI=[0-9A-F]{16}  RBP=[0-9A-F]{16}  RSP=[0-9A-F]{16}  RIP=[0-9A-F]{16}  FLG=[0-9A-F]{8})"),
        std::regex(R"(R8=[0-9A-F]{16}   R9=[0-9A-F]{16}  R10=[0-9A-F]{16}  R11=[0-9A-F]{16})"),
        std::regex(R"(R12=[0-9A-F]{16}  R13=[0-9A-F]{16}  R14=[0-9A-F]{16}  R15=[0-9A-F]{16})"),
        std::regex(
            R"(CS=0033   DS=[0-9A-F]{4}  SS=[0-9A-F]{4}  ES=[0-9A-F]{4}   FS=[0-9A-F]{4}  GS=[0-9A-F]{4})"),
    };
    for (const std::regex& line : registers) {
        const std::string text = next();
        EXPECT_TRUE(std::regex_match(text, line)) << text;
    }

    EXPECT_EQ(next(), "Stack trace (DBGHELP.dll):");
    // A frame has a code address, a bracket with four 16-digit values and the module's name. The
    // function after the comma is optional, since not every module has symbols.
    static const std::regex frameLine(
        R"(0033:[0-9A-F]{16} \(0x[0-9A-F]{16}( 0x[0-9A-F]{16}){3}\) [^ ,]+(, .+)?)");
    size_t frames = 0;
    bool named = false;
    // Every remaining line must be a frame, so the section has to be the last thing in the log; an
    // entry written after it would fail here.
    for (; at < lines.size(); ++at, ++frames) {
        EXPECT_TRUE(std::regex_match(lines[at], frameLine)) << lines[at];
        // The function may stand in any frame, not just the top one: in an abort, for instance,
        // library frames lie above it.
        if (lines[at].find(function) != std::string::npos) named = true;
    }
    EXPECT_GT(frames, 0u);
    EXPECT_TRUE(named) << "no frame names " << function << " in\n" << log.substr(start);
    return moment;
}

struct CrashCase {
    const char* kind;
    // Several kinds share a signal, such as SIGSEGV for a null write and a stack overflow; the
    // fault text is what tells them apart.
    int signal;
    const char* fault;    // as the fault description names it
    const char* function; // the function that crashed, which the trace and the debugger must name
    bool onWorker;
};

const CrashCase kCrashCases[] = {
    {"null-write", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION", "CrashByNullWrite", false},
    {"abort", SIGABRT, "Aborted", "CrashByAbort", false},
    {"stack-overflow", SIGSEGV, "EXCEPTION_STACK_OVERFLOW", "RecurseWithoutEnd", false},
    {"fatal-log-entry", SIGABRT, "unhandled C++ exception \"The helper gives up at step 42\"",
     "CrashByFatalLogEntry", false},
    {"divide-by-zero", SIGFPE, "EXCEPTION_INT_DIVIDE_BY_ZERO", "CrashByDivision", false},
    {"illegal-instruction", SIGILL, "EXCEPTION_ILLEGAL_INSTRUCTION", "CrashByIllegalInstruction", false},
    {"worker-null-write", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION", "CrashByNullWrite", true},
    {"worker-stack-overflow", SIGSEGV, "EXCEPTION_STACK_OVERFLOW", "RecurseWithoutEnd", true},
    {"worker-fatal-log-entry", SIGABRT, "unhandled C++ exception \"The helper gives up at step 42\"",
     "CrashByFatalLogEntry", true},
    // std::terminate without an exception is an abort like any other.
    {"terminate", SIGABRT, "Aborted", "CrashByTerminate", false},
};

TEST_F(CrashingProcess, EveryKindOfCrashLeavesADumpALogSectionAndTheSignalStatus) {
    const bool lldb = HaveLldb();
    EXPECT_TRUE(lldb) << "lldb is missing (scripts/install-deps installs it): the dumps are not opened";
    for (const CrashCase& crash : kCrashCases) {
        SCOPED_TRACE(crash.kind);
        // Emptying the folder for each case makes the single dump and the log found below belong
        // to this run alone.
        fs::remove_all(LogFolder());
        fs::create_directories(LogFolder());
        const ChildRun run = Run(crash.kind);

        // A helper that caught its crash and then exited normally fails here. The check is an
        // ASSERT because WTERMSIG has meaning only for a death by signal; a failure also ends the
        // remaining cases.
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status << "\n" << run.debugOutput;
        EXPECT_EQ(WTERMSIG(run.status), crash.signal);

        const std::vector<fs::path> dumps = Dumps();
        ASSERT_EQ(dumps.size(), 1u) << run.debugOutput;
        const std::optional<DumpName> name = ParseDumpName(dumps[0].filename().string());
        ASSERT_TRUE(name.has_value()) << dumps[0];
        // execve keeps the process id, so the forked id is the helper's own. On Linux the main
        // thread's id equals it, which the thread checks below use to tell a worker from the main
        // thread.
        EXPECT_EQ(name->processId, run.pid);
        if (crash.onWorker)
            EXPECT_NE(name->threadId, run.pid) << "the dump names the main thread";
        else
            EXPECT_EQ(name->threadId, run.pid);
        EXPECT_GE(name->moment, run.before - 1);
        EXPECT_LE(name->moment, run.after + 1);

        const std::string log = ReadFile(LogFile());
        EXPECT_THAT(log, HasSubstr("The helper runs \"" + std::string(crash.kind) + "\"\n"));
        const time_t dated = ExpectCrashSection(log, Helper().string(), crash.fault, crash.function);
        // The two times may be taken at slightly different moments, so up to two seconds between
        // them are accepted.
        EXPECT_LE(std::abs(static_cast<long>(dated - name->moment)), 2L)
            << "date line and dump name disagree";
        // The debugger output carries the same section.
        EXPECT_THAT(run.debugOutput, HasSubstr("==========CRASH==========\n"));
        // The crashed thread may hold the heap's lock, so an allocation while the crash is handled
        // could hang.
        EXPECT_THAT(run.debugOutput, Not(HasSubstr("ALLOCATION IN THE CRASH HANDLER")));
        EXPECT_FALSE(fs::exists(m_root / "decoy-ran")) << "the crash ran a program from the working folder";

        if (!lldb) continue;
        // The user's own lldb settings are kept out. Forty frames bound the trace of an endless
        // recursion, whose repeating function already fills the innermost ones.
        const std::string debugger = RunCommand("lldb --batch --no-lldbinit --core " + Quoted(dumps[0]) +
                                                " " + Quoted(Helper()) + " -o 'bt 40'");
        EXPECT_THAT(debugger, HasSubstr(crash.function)) << debugger;
        // sigabbrev_np leaves out the prefix, returning "SEGV" for SIGSEGV, so it is put back in
        // the expected text.
        EXPECT_THAT(debugger, HasSubstr("stop reason = signal SIG" + std::string(sigabbrev_np(crash.signal))))
            << debugger;
    }
}

TEST_F(CrashingProcess, AStackOverflowIsAnnouncedOnTheDebuggerOutput) {
    const ChildRun run = Run("stack-overflow");
    // One unbroken text, so the banner must come directly before the section's header with nothing
    // in between.
    EXPECT_THAT(run.debugOutput, HasSubstr("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                           "EXCEPTION_STACK_OVERFLOW occurred\n"
                                           "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                           "==========CRASH==========\n"));
}

TEST_F(CrashingProcess, AFatalLogEntryIsWrittenBeforeTheCrashSection) {
    Run("fatal-log-entry");
    const std::string log = ReadFile(LogFile());
    const size_t fatal = log.find("): PROGRAM ABORTING! The helper gives up at step 42\n");
    const size_t section = log.find("==========CRASH==========");
    // Both positions must be found before they are compared: npos is the largest size_t, so a
    // missing section would otherwise pass as coming later.
    ASSERT_NE(fatal, std::string::npos) << log;
    ASSERT_NE(section, std::string::npos) << log;
    EXPECT_LT(fatal, section);
}

TEST_F(CrashingProcess, StartsTheCrashReportProgramBesideTheExecutable) {
    const fs::path ran = m_root / "reporter-ran";
    // It learns nothing from the crashing process: no arguments. The marker is
    // renamed into place, so the poll below never sees it before its text.
    WriteScript(AppFolder() / "bin" / "kw",
                "#!/bin/sh\necho \"$#\" > '" + ran.string() + ".tmp' && mv '" + ran.string() + ".tmp' '" +
                    ran.string() + "'\n");
    const ChildRun run = Run("null-write");
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGSEGV);
    // The program is not waited for: it may finish after the helper.
    for (int i = 0; i < 500 && !fs::exists(ran); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The poll above waits 500 times 10 ms, about five seconds, before the program counts as not
    // started.
    ASSERT_TRUE(fs::exists(ran)) << run.debugOutput;
    EXPECT_EQ(ReadFile(ran), "0\n");
    EXPECT_FALSE(fs::exists(m_root / "decoy-ran"));
}

TEST_F(CrashingProcess, WithFileLoggingOffTheDumpIsStillWrittenAndTheSectionGoesToTheDebuggerOnly) {
    const ChildRun run = Run("null-write", "false");
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGSEGV);
    EXPECT_FALSE(fs::exists(LogFile()));
    // The setting governs the log file only; the dump still lands in the same folder.
    EXPECT_EQ(Dumps().size(), 1u);
    EXPECT_THAT(run.debugOutput, HasSubstr("==========CRASH==========\n"));
    EXPECT_THAT(run.debugOutput, HasSubstr("Stack trace (DBGHELP.dll):\n"));
}

TEST_F(CrashingProcess, AProgramWithoutSymbolsTakesThemFromTheSymbolFolder) {
    // The stripped program knows none of its own functions; the same program's
    // debug file in "dbg" of the folder it was started in names them again.
    ASSERT_EQ(std::system(("objcopy --only-keep-debug " + Quoted(Helper()) + " " +
                           Quoted(m_root / "full.debug") + " && strip --strip-all " + Quoted(Helper()))
                              .c_str()),
              0);
    // The full debug file already exists at this point, but in the root folder under another name,
    // so this run shows the trace without symbols.
    Run("null-write");
    std::string log = ReadFile(LogFile());
    EXPECT_THAT(log, Not(HasSubstr("CrashByNullWrite"))) << log;
    EXPECT_THAT(log, HasSubstr(" crash_helper\n")) << "a frame in the program ends after the module's name";

    // Run makes the work folder the helper's current folder, so "dbg" has to lie there and not
    // beside the executable.
    fs::create_directories(WorkFolder() / "dbg");
    fs::copy_file(m_root / "full.debug", WorkFolder() / "dbg" / "crash_helper.debug");
    Run("null-write");
    log = ReadFile(LogFile());
    EXPECT_THAT(log, HasSubstr("crash_helper, (anonymous namespace)::CrashByNullWrite()+")) << log;
}

TEST_F(CrashingProcess, AMissingLogFolderCostsTheDumpButNotTheReport) {
    // The folder has to go first, as a file cannot be created under the name of an existing
    // folder.
    fs::remove_all(LogFolder());
    // The log creates its folder at start; a folder that cannot be made (a
    // file stands in its place) leaves the dump nowhere to go.
    std::ofstream(LogFolder()) << "in the way";
    const ChildRun run = Run("null-write");
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGSEGV);
    EXPECT_THAT(run.debugOutput, HasSubstr("==========CRASH==========\n"));
    // Even with no dump, the stack trace must still be made and reach stderr.
    EXPECT_THAT(run.debugOutput, HasSubstr("CrashByNullWrite"));
}

} // namespace
