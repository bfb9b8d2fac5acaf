// The minidump in the standard layout that debuggers read (lldb among them),
// with the conventions of Linux minidumps: the platform id 0x8201, the
// exception code is the signal number and its flags the signal's code, and a
// module's build id is its CodeView record ("BpEL").
#include "platform/CrashInternal.h"
#include <cerrno>
#include <cpuid.h>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint32_t kSignature = 0x504D444D; // "MDMP"
constexpr uint32_t kVersion = 0xA793;
constexpr uint32_t kThreadList = 3;
constexpr uint32_t kModuleList = 4;
constexpr uint32_t kMemoryList = 5;
constexpr uint32_t kException = 6;
constexpr uint32_t kSystemInfo = 7;
constexpr uint32_t kMiscInfo = 15;
constexpr uint32_t kLinuxMaps = 0x47670009;
constexpr uint32_t kStreamCount = 7;
constexpr uint32_t kHeaderSize = 32;
constexpr uint32_t kDirectorySize = 12;
constexpr uint32_t kContextSize = 1232; // the AMD64 CONTEXT
constexpr uint32_t kModuleSize = 108;
constexpr uint32_t kThreadSize = 48;
constexpr uint16_t kArchitectureAmd64 = 9;
constexpr uint32_t kPlatformLinux = 0x8201;
constexpr uint32_t kContextFlags = 0x0010000F;     // AMD64: control, integer, segments, floating point
constexpr uint32_t kBuildIdSignature = 0x4270454C; // "BpEL"
constexpr uint64_t kRedZone = 128;                 // below the stack pointer, still the frame's own
constexpr uint64_t kMaxStack = 512 * 1024;
constexpr uint64_t kMaxDataTotal = 64 * 1024 * 1024;
constexpr size_t kMaxRanges = 1 + crash::kMaxModules * crash::kMaxSegmentsOfModule;

struct Location {
    uint32_t size = 0;
    uint32_t rva = 0;
};

struct MemoryRange {
    uint64_t start = 0;
    uint64_t size = 0;
    uint32_t rva = 0;
};

Location s_moduleNames[crash::kMaxModules];
Location s_moduleRecords[crash::kMaxModules];
MemoryRange s_ranges[kMaxRanges];
char s_mapCopy[16384];

// One code point from UTF-8, advancing the pointer past it.
uint32_t DecodeUtf8(const char*& p) {
    const uint8_t lead = static_cast<uint8_t>(*p);
    int length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    uint32_t code = lead & (0xFFu >> (length + 1));
    for (int i = 1; i < length; ++i) {
        const uint8_t next = static_cast<uint8_t>(p[i]); // a terminator ends the sequence here
        if ((next & 0xC0) != 0x80) length = 1;
        code = code << 6 | (next & 0x3Fu);
    }
    if (length == 1) code = lead;
    p += length;
    return code;
}

// Sequential little-endian output through a small buffer, every field written
// by its width.
class DumpWriter {
public:
    explicit DumpWriter(CrashFile& file) : m_file(file) {}

    void U8(uint8_t value) { Byte(value); }
    void U16(uint16_t value) {
        Byte(static_cast<uint8_t>(value));
        Byte(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<uint8_t>(value >> shift));
    }
    void U64(uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8)
            Byte(static_cast<uint8_t>(value >> shift));
    }
    void Bytes(const void* data, size_t size) {
        const uint8_t* from = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            Byte(from[i]);
    }
    void Zeros(size_t count) {
        for (size_t i = 0; i < count; ++i)
            Byte(0);
    }
    void Align(uint32_t alignment) {
        while (Position() % alignment != 0)
            Byte(0);
    }
    // A MINIDUMP_STRING: its length in bytes, the UTF-16 text and a terminator.
    // A byte that does not start a valid UTF-8 sequence stands for itself.
    Location String(const char* text) {
        Align(4);
        const uint32_t rva = Position();
        uint32_t units = 0;
        for (const char* p = text; *p != '\0';)
            units += DecodeUtf8(p) > 0xFFFF ? 2u : 1u;
        U32(units * 2);
        for (const char* p = text; *p != '\0';) {
            const uint32_t code = DecodeUtf8(p);
            if (code > 0xFFFF) {
                U16(static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
                U16(static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            } else {
                U16(static_cast<uint16_t>(code));
            }
        }
        U16(0);
        return {units * 2 + 6, rva};
    }
    bool Memory(uint64_t address, uint64_t size) {
        Flush();
        if (!m_file.WriteMemory(address, size)) m_failed = true;
        m_position += size;
        return !m_failed;
    }
    bool Flush() {
        if (m_used > 0 && !m_file.Write(m_buffer, m_used)) m_failed = true;
        m_used = 0;
        return !m_failed;
    }
    [[nodiscard]] uint32_t Position() const { return static_cast<uint32_t>(m_position); }
    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    void Byte(uint8_t value) {
        if (m_used == sizeof m_buffer) Flush();
        m_buffer[m_used++] = value;
        ++m_position;
    }

    CrashFile& m_file;
    uint8_t m_buffer[8192];
    size_t m_used = 0;
    uint64_t m_position = 0;
    bool m_failed = false;
};

void WriteContext(DumpWriter& out, const CrashContext& crash) {
    const CrashRegisters& r = crash.registers;
    out.Zeros(6 * 8); // P1Home .. P6Home
    out.U32(kContextFlags);
    out.U32(r.mxcsr);
    out.U16(r.cs);
    out.U16(r.ds);
    out.U16(r.es);
    out.U16(r.fs);
    out.U16(r.gs);
    out.U16(r.ss);
    out.U32(r.flags);
    out.Zeros(6 * 8); // Dr0 .. Dr3, Dr6, Dr7
    for (const uint64_t value : {r.rax, r.rcx, r.rdx, r.rbx, r.rsp, r.rbp, r.rsi, r.rdi, r.r8, r.r9, r.r10,
                                 r.r11, r.r12, r.r13, r.r14, r.r15})
        out.U64(value);
    out.U64(r.rip);
    if (crash.floatState != nullptr)
        out.Bytes(crash.floatState, 512); // the FXSAVE image is the CONTEXT's FltSave as it is
    else
        out.Zeros(512);
    out.Zeros(26 * 16); // VectorRegister
    out.Zeros(6 * 8);   // VectorControl, DebugControl, last branch and exception addresses
}

void WriteSystemInfo(DumpWriter& out, Location version) {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    uint32_t vendor[3] = {};
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) != 0) {
        vendor[0] = ebx;
        vendor[1] = edx;
        vendor[2] = ecx;
    }
    uint32_t versionInformation = 0, features = 0, extended = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0) {
        versionInformation = eax;
        features = edx;
    }
    if (__get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0) extended = ecx;
    const uint32_t family = (versionInformation >> 8) & 0xF;
    const uint32_t model = (versionInformation >> 4) & 0xF;
    const uint32_t step = versionInformation & 0xF;

    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int processors = syscall(SYS_sched_getaffinity, 0, sizeof cpus, &cpus) > 0 ? CPU_COUNT(&cpus) : 1;

    uint32_t release[3] = {};
    utsname system{};
    if (uname(&system) == 0) {
        const char* p = system.release;
        for (int part = 0; part < 3 && *p != '\0'; ++part) {
            while (*p >= '0' && *p <= '9')
                release[part] = release[part] * 10 + static_cast<uint32_t>(*p++ - '0');
            if (*p == '.')
                ++p;
            else
                break;
        }
    }

    out.U16(kArchitectureAmd64);
    out.U16(static_cast<uint16_t>(family));
    out.U16(static_cast<uint16_t>(model << 8 | step));
    out.U8(static_cast<uint8_t>(processors > 255 ? 255 : processors));
    out.U8(1); // product type: a workstation
    out.U32(release[0]);
    out.U32(release[1]);
    out.U32(release[2]);
    out.U32(kPlatformLinux);
    out.U32(version.rva);
    out.U16(0); // suite mask
    out.U16(0);
    out.U32(vendor[0]);
    out.U32(vendor[1]);
    out.U32(vendor[2]);
    out.U32(versionInformation);
    out.U32(features);
    out.U32(extended);
}

// The CSD version text: what uname says of the system.
Location WriteSystemText(DumpWriter& out) {
    static char text[512];
    utsname system{};
    text[0] = '\0';
    if (uname(&system) == 0) {
        size_t at = 0;
        const char* parts[] = {system.sysname, " ", system.release, " ", system.version, " ", system.machine};
        for (const char* part : parts)
            for (const char* p = part; *p != '\0' && at + 1 < sizeof text; ++p)
                text[at++] = *p;
        text[at] = '\0';
    }
    return out.String(text);
}

} // namespace

bool WriteMinidump(CrashFile& file, const CrashContext& crash) {
    if (!file.IsOpen()) return false;
    const CrashModule* modules = nullptr;
    size_t moduleCount = 0;
    EnumProcessModuleList(crash::kMaxModules, &modules, &moduleCount); // none: the dump goes on without

    DumpWriter out(file);
    out.Zeros(kHeaderSize + kStreamCount * kDirectorySize); // written last

    Location directory[kStreamCount];
    uint32_t streamTypes[kStreamCount] = {kSystemInfo, kMiscInfo,   kException, kThreadList,
                                          kModuleList, kMemoryList, kLinuxMaps};

    const Location systemText = WriteSystemText(out);
    out.Align(8);
    directory[0] = {56, out.Position()};
    WriteSystemInfo(out, systemText);

    directory[1] = {24, out.Position()};
    out.U32(24);
    out.U32(1); // the process id is given
    out.U32(crash.processId);
    out.U32(0); // creation and cpu times: not given
    out.U32(0);
    out.U32(0);

    out.Align(16);
    const Location context{kContextSize, out.Position()};
    WriteContext(out, crash);

    directory[2] = {168, out.Position()};
    out.U32(static_cast<uint32_t>(crash.threadId));
    out.U32(0);
    out.U32(static_cast<uint32_t>(crash.signal));
    out.U32(static_cast<uint32_t>(crash.code));
    out.U64(0); // no nested record
    out.U64(crash.dataAddress);
    out.U32(0); // no parameters
    out.U32(0);
    out.Zeros(15 * 8);
    out.U32(context.size);
    out.U32(context.rva);

    // The memory: the faulting thread's stack from just below its stack
    // pointer, then the modules' writable segments (their global data).
    size_t rangeCount = 0;
    uint64_t stackStart = 0, stackSize = 0;
    const uint64_t sp = crash.registers.rsp > kRedZone ? crash.registers.rsp - kRedZone : 0;
    crash::FindReadableRange(sp, kMaxStack, kMaxStack, stackStart, stackSize);
    if (stackSize > 0) {
        s_ranges[rangeCount++] = {stackStart, stackSize, out.Position()};
        out.Memory(stackStart, stackSize);
    }
    uint64_t dataTotal = 0;
    for (size_t m = 0; m < moduleCount; ++m) {
        size_t count = 0;
        const crash::DataSegment* segments = crash::DataSegmentsOf(m, count);
        for (size_t s = 0; s < count && rangeCount < kMaxRanges; ++s) {
            if (dataTotal + segments[s].size > kMaxDataTotal) continue;
            uint64_t start = 0, size = 0;
            if (!crash::FindReadableRange(segments[s].start, segments[s].size, 0, start, size) ||
                start != segments[s].start)
                continue;
            // Not a second copy of the stack (a thread's stack can lie in a module's bss).
            if (stackSize > 0 && start < stackStart + stackSize && stackStart < start + size) continue;
            s_ranges[rangeCount++] = {start, size, out.Position()};
            out.Memory(start, size);
            dataTotal += size;
        }
    }

    directory[3] = {4 + kThreadSize, out.Position()};
    out.U32(1);
    out.U32(static_cast<uint32_t>(crash.threadId));
    out.U32(0);               // suspend count
    out.U32(0);               // priority class
    out.U32(0);               // priority
    uint64_t threadBlock = 0; // the thread pointer, where Linux keeps the thread's own data
    syscall(SYS_arch_prctl, 0x1003 /* ARCH_GET_FS */, &threadBlock);
    out.U64(threadBlock);
    out.U64(stackSize > 0 ? stackStart : 0);
    out.U32(static_cast<uint32_t>(stackSize));
    out.U32(stackSize > 0 ? s_ranges[0].rva : 0);
    out.U32(context.size);
    out.U32(context.rva);

    for (size_t m = 0; m < moduleCount; ++m) {
        s_moduleNames[m] = out.String(modules[m].path);
        out.Align(4);
        s_moduleRecords[m] = {};
        if (modules[m].buildIdSize > 0) {
            s_moduleRecords[m] = {4 + modules[m].buildIdSize, out.Position()};
            out.U32(kBuildIdSignature);
            out.Bytes(modules[m].buildId, modules[m].buildIdSize);
        }
    }
    out.Align(4);
    directory[4] = {static_cast<uint32_t>(4 + moduleCount * kModuleSize), out.Position()};
    out.U32(static_cast<uint32_t>(moduleCount));
    for (size_t m = 0; m < moduleCount; ++m) {
        out.U64(modules[m].base);
        out.U32(static_cast<uint32_t>(modules[m].size));
        out.U32(0); // checksum
        out.U32(0); // time stamp
        out.U32(s_moduleNames[m].rva);
        out.U32(0xFEEF04BD); // VS_FIXEDFILEINFO: signature and structure version, no version numbers
        out.U32(0x00010000);
        out.Zeros(11 * 4);
        out.U32(s_moduleRecords[m].size);
        out.U32(s_moduleRecords[m].rva);
        out.U64(0); // no misc record
        out.U64(0); // reserved
        out.U64(0);
    }

    directory[5] = {static_cast<uint32_t>(4 + rangeCount * 16), out.Position()};
    out.U32(static_cast<uint32_t>(rangeCount));
    for (size_t i = 0; i < rangeCount; ++i) {
        out.U64(s_ranges[i].start);
        out.U32(static_cast<uint32_t>(s_ranges[i].size));
        out.U32(s_ranges[i].rva);
    }

    // The memory map as the kernel gave it, which a debugger reads to tell a
    // module from a file that is only mapped for reading.
    const uint32_t mapStart = out.Position();
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        for (;;) {
            const ssize_t got = read(maps, s_mapCopy, sizeof s_mapCopy);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            out.Bytes(s_mapCopy, static_cast<size_t>(got));
        }
        close(maps);
    }
    directory[6] = {out.Position() - mapStart, mapStart};
    if (!out.Flush()) return false;

    uint8_t head[kHeaderSize + kStreamCount * kDirectorySize];
    auto put32 = [&head](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            head[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    const uint64_t stamp = static_cast<uint64_t>(time(nullptr));
    put32(0, kSignature);
    put32(4, kVersion);
    put32(8, kStreamCount);
    put32(12, kHeaderSize);
    put32(16, 0); // checksum
    put32(20, static_cast<uint32_t>(stamp));
    put32(24, 1); // flags (64 bits): MiniDumpWithDataSegs
    put32(28, 0);
    for (uint32_t i = 0; i < kStreamCount; ++i) {
        put32(kHeaderSize + i * kDirectorySize, streamTypes[i]);
        put32(kHeaderSize + i * kDirectorySize + 4, directory[i].size);
        put32(kHeaderSize + i * kDirectorySize + 8, directory[i].rva);
    }
    return file.WriteAt(0, head, sizeof head) && !out.Failed();
}

} // namespace platform
