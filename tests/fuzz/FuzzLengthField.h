#pragma once
#include <cstddef>
#include <cstdint>

namespace fuzz {

// For formats whose first u32 is the length of the whole file: libFuzzer's
// mutation, then, most times, that length written back, or almost no
// mutation would get past the header. Now and then the length stays as the
// mutation left it, so that its refusal is still tried.
size_t MutateKeepingLength(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);

} // namespace fuzz

// Only libFuzzer calls a custom mutator; the replay driver has none.
#ifdef FUZZ_WITH_LIBFUZZER
#define FUZZ_LENGTH_FIELD_AT_START                                                                           \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,                    \
                                              unsigned int seed) {                                           \
        return fuzz::MutateKeepingLength(data, size, maxSize, seed);                                         \
    }
#else
#define FUZZ_LENGTH_FIELD_AT_START
#endif
