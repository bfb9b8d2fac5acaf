// Runs a fuzz target once on every input it is given, where libFuzzer is not
// at hand (GCC builds): each argument is a file or a folder of files, taken
// in name order. Used by the tests to replay the corpora and the inputs of
// mended findings, so a fixed finding stays fixed.
//
// With FUZZ_ALLOCATION_LIMIT set to a number of bytes, every larger
// allocation fails as one does when memory runs out (std::bad_alloc), so the
// readers' handling of that can be replayed too. Only in builds without
// AddressSanitizer, which has its own operator new and never throws.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#ifndef __SANITIZE_ADDRESS__

namespace {

std::size_t AllocationLimit() {
    static const std::size_t limit = [] {
        const char* text = std::getenv("FUZZ_ALLOCATION_LIMIT");
        return text != nullptr ? std::strtoull(text, nullptr, 10) : SIZE_MAX;
    }();
    return limit;
}

} // namespace

void* operator new(std::size_t size) {
    void* memory = size <= AllocationLimit() ? std::malloc(size != 0 ? size : 1) : nullptr;
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#endif

namespace {

std::vector<std::filesystem::path> InputsOf(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path argument(argv[i]);
        if (!std::filesystem::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool ReadAll(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> inputs = InputsOf(argc, argv);
    // An empty corpus would pass without testing anything.
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    std::vector<uint8_t> bytes;
    for (const std::filesystem::path& input : inputs) {
        if (!ReadAll(input, bytes)) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 1;
        }
        std::fprintf(stderr, "replay: %s\n", input.c_str());
        (void)LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "replay: %zu inputs\n", inputs.size());
    return 0;
}
