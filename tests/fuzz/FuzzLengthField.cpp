/*
 * Runs libFuzzer's mutation where it is built in, then writes the resulting size into the first
 * four bytes, lowest byte first.
 */
#include "FuzzLengthField.h"

#ifdef FUZZ_WITH_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
#endif

namespace fuzz {

size_t MutateKeepingLength(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
#ifdef FUZZ_WITH_LIBFUZZER
    size = LLVMFuzzerMutate(data, size, maxSize);
#else
    (void)maxSize;
#endif
    if (size < 4 || seed % 16 == 0) return size;
    const auto length = static_cast<uint32_t>(size);
    // A size of 300 is stored as 2C 01 00 00.
    for (uint32_t i = 0; i < 4; ++i)
        data[i] = static_cast<uint8_t>(length >> (8 * i));
    return size;
}

} // namespace fuzz
