#pragma once
// Shared by the Crash*.cpp files of the platform layer only.
#include "platform/Crash.h"
#include <cstddef>
#include <cstdint>

namespace platform::crash {

// One line of /proc/self/maps.
struct MapRegion {
    uint64_t start = 0;
    uint64_t end = 0;
    uint64_t offset = 0;        // in the mapped file
    const char* path = nullptr; // "" for anonymous memory
    bool readable = false, writable = false, executable = false;
};

// A part of a module that the minidump copies: its writable segments (data and bss).
struct DataSegment {
    uint64_t start = 0;
    uint64_t size = 0;
};

constexpr size_t kMaxModules = 1024;
constexpr size_t kMaxSegmentsOfModule = 4;

// Reads /proc/self/maps into reserved memory and builds the module list from
// it. False when the map cannot be read (the lists are then empty); a map too
// large for the reserved memory leaves what fitted and ProcessMapComplete false.
bool ReadProcessMap();
[[nodiscard]] bool ProcessMapRead();
[[nodiscard]] bool ProcessMapComplete();
[[nodiscard]] const MapRegion* Regions(size_t& count);
[[nodiscard]] const CrashModule* Modules(size_t& count);
// The writable segments of module i of Modules().
[[nodiscard]] const DataSegment* DataSegmentsOf(size_t module, size_t& count);
// The part of [address, address + maxSize) that is readable and contiguous
// from the first readable byte at or above address (at most `searchAbove`
// bytes above it). False when there is none.
bool FindReadableRange(uint64_t address, uint64_t maxSize, uint64_t searchAbove, uint64_t& start,
                       uint64_t& size);

[[nodiscard]] const char* SymbolFolder();

// write(2) without the C library's wrapper, so that a sanitizer's interceptor
// does not check the source bytes (a stack copied whole holds poisoned redzones).
long RawWrite(int descriptor, const void* data, size_t size);
long RawWriteAt(int descriptor, const void* data, size_t size, uint64_t offset);
[[nodiscard]] uint64_t RawThreadId();

} // namespace platform::crash
