// The loaded modules, read from /proc/self/maps rather than through the
// dynamic loader: dl_iterate_phdr takes the loader's lock, which the thread
// that crashed (or another one) may hold.
#include "platform/CrashInternal.h"
#include "platform/System.h"
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::crash {
namespace {

// Parses the kernel's list of mapped regions into static tables, derives the loaded ELF modules
// from them and answers questions about addresses from both. ReadProcessMap fills the region table
// line by line, then BuildModules reads ELF headers straight from memory to fill the module, build
// id and data segment tables. FindCrashModule and ReadCrashMemory read the map on first use, while
// EnumProcessModuleList reads it afresh. Pointers handed out lead into these tables, so they hold
// only until the next ReadProcessMap.
constexpr size_t kMaxRegions = 8192;
constexpr size_t kPathPoolSize = 256 * 1024;
constexpr size_t kMaxLine = 4096 + 256;
constexpr size_t kMaxBuildId = 64;
constexpr size_t kMaxProgramHeaders = 64;
// Larger writable segments (a big static pool) are left out of the dump.
constexpr uint64_t kMaxDataSegment = 32 * 1024 * 1024;

// Kept in the order of the maps file, which the kernel lists by rising address without overlaps.
// RegionHolding's binary search and the walks over neighbours depend on that order.
MapRegion s_regions[kMaxRegions];
size_t s_regionCount = 0;
char s_pathPool[kPathPoolSize];
size_t s_pathPoolUsed = 0;
// Set as soon as a read is attempted, even one that fails, so the lookups do not try again on
// every call.
bool s_mapRead = false;
bool s_mapComplete = false; // every line fitted

// The four tables share one index: row i of the build ids, segments and segment counts belongs to
// s_modules[i].
CrashModule s_modules[kMaxModules];
uint8_t s_buildIds[kMaxModules][kMaxBuildId];
DataSegment s_segments[kMaxModules][kMaxSegmentsOfModule];
size_t s_segmentCounts[kMaxModules];
size_t s_moduleCount = 0;

char s_readBuffer[16384];
char s_line[kMaxLine];

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked the character with IsHexDigit, because whatever is not 0-9 or a-f
// is taken for an upper-case digit. 'B' gives 1 + 10 = 11.
uint64_t HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint64_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint64_t>(c - 'a' + 10);
    return static_cast<uint64_t>(c - 'A' + 10);
}

// Leaves p on the first character that is no hex digit and fails when there was no digit at all.
// From "1f-" it reads 0x1f and stops at the '-', which ParseLine then checks.
bool ParseHex(const char*& p, const char* end, uint64_t& value) {
    value = 0;
    const char* first = p;
    while (p < end && IsHexDigit(*p))
        value = (value << 4) | HexValue(*p++);
    return p != first;
}

// When p already stands on a space, only the spaces are passed. ParseLine needs this after the
// offset, where ParseHex stops on the space in front of the device.
void SkipField(const char*& p, const char* end) {
    while (p < end && *p != ' ')
        ++p;
    while (p < end && *p == ' ')
        ++p;
}

const char* StorePath(const char* path, size_t length) {
    if (length == 0) return "";
    // The segments of one file usually follow each other in the map, so comparing with the
    // previous region alone lets them share one copy of the path.
    if (s_regionCount > 0) {
        const char* previous = s_regions[s_regionCount - 1].path;
        if (std::strlen(previous) == length && std::memcmp(previous, path, length) == 0) return previous;
    }
    // A full pool costs only the path: the region is still stored, but with an empty path
    // BuildModules will not take it for a module.
    if (s_pathPoolUsed + length + 1 > kPathPoolSize) return "";
    char* stored = s_pathPool + s_pathPoolUsed;
    std::memcpy(stored, path, length);
    stored[length] = '\0';
    s_pathPoolUsed += length + 1;
    return stored;
}

// "start-end perms offset dev inode path"
bool ParseLine(const char* line, size_t length) {
    // A full table is the one case that returns false. Lines that cannot be parsed are skipped
    // with true, so they do not mark the map as incomplete.
    if (s_regionCount == kMaxRegions) return false;
    const char* p = line;
    const char* end = line + length;
    MapRegion region;
    // The end of the line is tested before the separator is read, since s_line has no terminator.
    if (!ParseHex(p, end, region.start) || p == end || *p++ != '-') return true;
    if (!ParseHex(p, end, region.end) || p == end || *p++ != ' ') return true;
    if (end - p < 4) return true;
    region.readable = p[0] == 'r';
    region.writable = p[1] == 'w';
    region.executable = p[2] == 'x';
    SkipField(p, end);
    if (!ParseHex(p, end, region.offset)) return true;
    SkipField(p, end); // to the device
    SkipField(p, end); // to the inode
    SkipField(p, end); // to the path
    // The rest of the line is the path, spaces included. An anonymous mapping has nothing left
    // here and gets the empty path.
    region.path = StorePath(p, static_cast<size_t>(end - p));
    s_regions[s_regionCount++] = region;
    return true;
}

// Finds the first region that ends above the address, then checks that it also starts at or below
// it. With regions 0x1000-0x2000 and 0x3000-0x4000, address 0x2000 leads to the second one, whose
// start is too high, so the result is null.
const MapRegion* RegionHolding(uint64_t address) {
    size_t low = 0, high = s_regionCount;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (s_regions[middle].end <= address)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < s_regionCount && s_regions[low].start <= address) return &s_regions[low];
    return nullptr;
}

bool IsReadable(uint64_t address, uint64_t size) {
    if (size == 0) return true;
    // A range that wraps around the address space is refused; otherwise the comparison with
    // address + size below would succeed too early.
    if (address + size < address) return false;
    const MapRegion* region = RegionHolding(address);
    const MapRegion* last = s_regions + s_regionCount;
    uint64_t until = address;
    // A range may cross regions as long as each is readable and no gap lies between. For 0x200
    // bytes at 0x1f00, a region ending at 0x2000 is not enough, but a readable neighbour
    // 0x2000-0x3000 covers the end at 0x2100.
    while (region != nullptr && region < last && region->readable && region->start <= until) {
        until = region->end;
        if (until >= address + size) return true;
        ++region;
    }
    return false;
}

// Reads memory byte by byte through volatile loads that no sanitizer checks:
// the words above a stack pointer lie in a sanitizer's redzones as often as not.
__attribute__((no_sanitize("address", "undefined"))) void CopyMemory(uint64_t address, void* buffer,
                                                                     size_t size) {
    const volatile uint8_t* from = reinterpret_cast<const volatile uint8_t*>(address);
    uint8_t* to = static_cast<uint8_t*>(buffer);
    for (size_t i = 0; i < size; ++i)
        to[i] = from[i];
}

void ReadBuildId(size_t index, uint64_t noteAddress, uint64_t noteSize) {
    static uint8_t notes[4096];
    if (noteSize > sizeof notes) noteSize = sizeof notes;
    if (!ReadCrashMemory(noteAddress, notes, noteSize)) return;
    uint64_t at = 0;
    // A note is a 12-byte header, then name and descriptor, each padded to 4 bytes. A 4-byte name
    // and a 20-byte build id put the descriptor at 16 and the next note at 36. A note that runs
    // past the bytes read ends the search.
    while (at + 12 <= noteSize) {
        uint32_t nameSize = 0, descSize = 0, type = 0;
        std::memcpy(&nameSize, notes + at, 4);
        std::memcpy(&descSize, notes + at + 4, 4);
        std::memcpy(&type, notes + at + 8, 4);
        const uint64_t name = at + 12;
        const uint64_t desc = name + ((nameSize + 3u) & ~3u);
        const uint64_t next = desc + ((descSize + 3u) & ~3u);
        if (next > noteSize) return;
        if (type == NT_GNU_BUILD_ID && nameSize == 4 && std::memcmp(notes + name, "GNU", 4) == 0 &&
            descSize > 0 && descSize <= kMaxBuildId) {
            std::memcpy(s_buildIds[index], notes + desc, descSize);
            s_modules[index].buildId = s_buildIds[index];
            s_modules[index].buildIdSize = descSize;
            return;
        }
        at = next;
    }
}

bool HasCodeWithin(const char* path, uint64_t start, uint64_t end) {
    for (size_t i = 0; i < s_regionCount; ++i) {
        const MapRegion& region = s_regions[i];
        if (region.start >= start && region.start < end && region.executable &&
            std::strcmp(region.path, path) == 0)
            return true;
    }
    return false;
}

// A module is an ELF image mapped from its file's first byte, with code of
// the same file inside its extent; a file only mapped for reading is not one.
void AddModuleAt(const MapRegion& first) {
    if (s_moduleCount == kMaxModules) return;
    Elf64_Ehdr header;
    if (!ReadCrashMemory(first.start, &header, sizeof header)) return;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return;
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        header.e_phnum > kMaxProgramHeaders)
        return;
    Elf64_Phdr segments[kMaxProgramHeaders];
    if (!ReadCrashMemory(first.start + header.e_phoff, segments, header.e_phnum * sizeof(Elf64_Phdr))) return;

    const Elf64_Phdr* firstLoad = nullptr;
    for (size_t i = 0; i < header.e_phnum && firstLoad == nullptr; ++i)
        if (segments[i].p_type == PT_LOAD) firstLoad = &segments[i];
    if (firstLoad == nullptr) return;
    // The region maps file offset 0, and p_vaddr - p_offset is the address that offset was linked
    // at; the difference is what the loader added. An image linked at 0x400000 and mapped there
    // has bias 0, one linked at 0 has its load address as bias.
    const uint64_t bias = first.start - (firstLoad->p_vaddr - firstLoad->p_offset);
    uint64_t end = first.end;
    // Memory sizes rather than file sizes are used, so zero-filled data past the file's contents
    // counts as part of the module.
    for (size_t i = 0; i < header.e_phnum; ++i)
        if (segments[i].p_type == PT_LOAD && bias + segments[i].p_vaddr + segments[i].p_memsz > end)
            end = bias + segments[i].p_vaddr + segments[i].p_memsz;
    if (!HasCodeWithin(first.path, first.start, end)) return;

    const size_t index = s_moduleCount++;
    CrashModule& module = s_modules[index];
    // Clears what an earlier read left in this slot. The note loop below relies on buildId being
    // null until ReadBuildId has found one.
    module = CrashModule{};
    module.base = first.start;
    module.size = end - first.start;
    module.bias = bias;
    module.path = first.path;
    s_segmentCounts[index] = 0;
    for (size_t i = 0; i < header.e_phnum; ++i) {
        const Elf64_Phdr& segment = segments[i];
        if (segment.p_type == PT_NOTE && module.buildId == nullptr)
            ReadBuildId(index, bias + segment.p_vaddr, segment.p_filesz);
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) != 0 &&
            segment.p_memsz <= kMaxDataSegment && s_segmentCounts[index] < kMaxSegmentsOfModule)
            s_segments[index][s_segmentCounts[index]++] = {bias + segment.p_vaddr, segment.p_memsz};
    }
}

void BuildModules() {
    s_moduleCount = 0;
    for (size_t i = 0; i < s_regionCount; ++i) {
        const MapRegion& region = s_regions[i];
        // An ELF header can only be at file offset 0 and must be readable to be checked. The
        // leading '/' leaves out anonymous memory and kernel names such as [heap].
        if (region.offset == 0 && region.path[0] == '/' && region.readable) AddModuleAt(region);
    }
}

} // namespace

bool ReadProcessMap() {
    s_mapComplete = false;
    s_regionCount = 0;
    s_pathPoolUsed = 0;
    s_moduleCount = 0;
    // Must be set before BuildModules runs: that calls ReadCrashMemory, which would otherwise
    // start reading the map again from inside this function.
    s_mapRead = true;
    const int descriptor = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    bool fitted = true;
    size_t lineLength = 0;
    // A read may end in the middle of a line, so s_line and lineLength carry the beginning over to
    // the next block.
    for (;;) {
        const ssize_t got = read(descriptor, s_readBuffer, sizeof s_readBuffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = s_readBuffer[i];
            if (c != '\n') {
                if (lineLength < kMaxLine) s_line[lineLength++] = c; // an overlong path is cut
                continue;
            }
            if (!ParseLine(s_line, lineLength)) fitted = false;
            lineLength = 0;
        }
    }
    if (lineLength > 0 && !ParseLine(s_line, lineLength)) fitted = false;
    close(descriptor);
    BuildModules();
    s_mapComplete = fitted;
    return true;
}

bool ProcessMapRead() {
    return s_mapRead;
}

bool ProcessMapComplete() {
    return s_mapComplete;
}

const MapRegion* Regions(size_t& count) {
    count = s_regionCount;
    return s_regions;
}

const CrashModule* Modules(size_t& count) {
    count = s_moduleCount;
    return s_modules;
}

// An index past the last module gives null and a count of 0.
const DataSegment* DataSegmentsOf(size_t module, size_t& count) {
    count = module < s_moduleCount ? s_segmentCounts[module] : 0;
    return module < s_moduleCount ? s_segments[module] : nullptr;
}

bool FindReadableRange(uint64_t address, uint64_t maxSize, uint64_t searchAbove, uint64_t& start,
                       uint64_t& size) {
    for (size_t i = 0; i < s_regionCount; ++i) {
        const MapRegion& region = s_regions[i];
        if (region.end <= address || !region.readable) continue;
        // Regions rise in address, so once the first readable one is too far above, the later ones
        // are too.
        if (region.start > address && region.start - address > searchAbove) return false;
        start = region.start > address ? region.start : address;
        // Readable neighbours that follow without a gap extend the range.
        uint64_t until = region.end;
        for (size_t j = i + 1; j < s_regionCount && s_regions[j].start == until && s_regions[j].readable; ++j)
            until = s_regions[j].end;
        // For address 0x1800 in a readable region 0x1000-0x3000 with a maxSize of 0x1000, the
        // start is 0x1800 and the 0x1800 bytes left are cut to 0x1000.
        size = until - start < maxSize ? until - start : maxSize;
        return size > 0;
    }
    return false;
}

// Returns what the kernel accepted, which can be less than size, or -1 with errno set.
long RawWrite(int descriptor, const void* data, size_t size) {
    return syscall(SYS_write, descriptor, data, size);
}

// Writes at the given offset and leaves the descriptor's own file position alone.
long RawWriteAt(int descriptor, const void* data, size_t size, uint64_t offset) {
    return syscall(SYS_pwrite64, descriptor, data, size, offset);
}

uint64_t RawThreadId() {
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

} // namespace platform::crash

namespace platform {

bool EnumProcessModuleList(size_t capacity, const CrashModule** modules, size_t* count) {
    if (modules == nullptr || count == nullptr) {
        SetLastError(EINVAL);
        return false;
    }
    if (!crash::ReadProcessMap()) {
        *count = 0;
        SetLastError(EIO);
        return false;
    }
    size_t found = 0;
    *modules = crash::Modules(found);
    // A running process has at least its own executable mapped, so an empty list is reported as a
    // failed read.
    if (found == 0) {
        *count = 0;
        SetLastError(EIO);
        return false;
    }
    if (found > capacity) {
        *count = 0;
        SetLastError(ENOBUFS);
        return false;
    }
    *count = found;
    return true;
}

const CrashModule* FindCrashModule(uint64_t address) {
    if (!crash::ProcessMapRead()) crash::ReadProcessMap();
    size_t count = 0;
    const CrashModule* modules = crash::Modules(count);
    // Subtracting the base first avoids forming base + size. Gaps between a module's segments
    // count as part of it.
    for (size_t i = 0; i < count; ++i)
        if (address >= modules[i].base && address - modules[i].base < modules[i].size) return &modules[i];
    return nullptr;
}

// Cuts the name to size - 1 characters and returns the length after the cut: "/usr/lib/libm.so" in
// a buffer of 5 gives "libm" and 4.
size_t GetModuleBaseNameOf(const CrashModule& module, char* buffer, size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    const char* name = module.path;
    for (const char* p = module.path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    size_t length = 0;
    while (name[length] != '\0' && length + 1 < size) {
        buffer[length] = name[length];
        ++length;
    }
    buffer[length] = '\0';
    return length;
}

// All or nothing: the whole range is checked against the map as last read before the first byte is
// copied, so on false the buffer is untouched.
bool ReadCrashMemory(uint64_t address, void* buffer, size_t size) {
    if (!crash::ProcessMapRead()) crash::ReadProcessMap();
    if (!crash::IsReadable(address, size)) return false;
    crash::CopyMemory(address, buffer, size);
    return true;
}

} // namespace platform
