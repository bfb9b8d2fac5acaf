#pragma once
#include <cstddef>
#include <cstdint>

// Mutators for formats that check their own bytes: libFuzzer's mutation,
// then the check written back, or almost no mutation would get past it. Now
// and then the check stays as the mutation left it, so that its refusal is
// still tried.
namespace fuzz {

// For formats whose first u32 is the length of the whole file.
size_t MutateKeepingLength(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);
// For Ogg: the checksum of every whole page.
size_t MutateKeepingOggPages(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);

} // namespace fuzz

// Only libFuzzer calls a custom mutator; the replay driver has none.
#ifdef FUZZ_WITH_LIBFUZZER
#define FUZZ_CUSTOM_MUTATOR(mutator)                                                                         \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,                    \
                                              unsigned int seed) {                                           \
        return mutator(data, size, maxSize, seed);                                                           \
    }
#else
#define FUZZ_CUSTOM_MUTATOR(mutator)
#endif
