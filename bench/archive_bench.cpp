// Loading every entry of an archive of "Zlib" entries, against plain zlib
// uncompress of the same bytes from memory. The archive road adds the file
// read, the window, the archiver and the copy into the resource.
#include "core/Directory.h"
#include "core/Singletone.h"
#include "core/cFileStream.h"
#include "core/cMemoryStream.h"
#include "resources/ResourceRegistry.h"
#include "resources/cArchiver.h"
#include "resources/cDataResource.h"
#include "resources/cResourceManager.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

constexpr int kEntries = 64;
constexpr uint32_t kEntrySize = 256 * 1024;

// Text-like bytes, as layouts and tables are: words from a small vocabulary.
std::string MakeEntry(uint32_t seed) {
    static const char* const kWords[] = {"<window ", "name=\"", "button", "\" ",   "x=\"", "120",
                                         "y=\"",     "64",      "/>\n",   "text_", "chip", "cell",
                                         "_main",    "0.75",    "shader", "font"};
    std::mt19937 random(seed);
    std::string bytes;
    while (bytes.size() < kEntrySize)
        bytes += kWords[random() % 16];
    bytes.resize(kEntrySize);
    return bytes;
}

// A folder pack written once as an archive, then mounted from it; and the
// same stored entries kept in memory for the plain road.
class Fixture {
public:
    Fixture() {
        m_folder = std::filesystem::temp_directory_path() / ("archive_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "bench");
        SetWorkingDirectory(m_folder.string());
        for (int i = 0; i < kEntries; ++i) {
            std::ofstream(m_folder / "bench" / ("entry" + std::to_string(i) + ".bin"), std::ios::binary)
                << MakeEntry(static_cast<uint32_t>(i));
        }
        cResourceManager::Instance()->GetPack("bench");
        {
            cFileStream out("bench_archive", 2, 6, 2);
            cResourceManager::Instance()->BuildPack("bench", out, cArchiver::kModeDefault);
        }
        SingletoneBase::DestroyAll();
        std::filesystem::remove_all(m_folder / "bench");
        std::filesystem::rename(m_folder / "bench_archive", m_folder / "bench");
        cResourceManager::Instance()->GetPack("bench");

        for (const auto& [name, resource] : ResourceRegistry<cDataResource>::GetMap()) {
            m_resources.push_back(resource);
            cMemoryStream stored;
            stored.CopyFrom(*resource->GetDataSource().GetStream(), cStream::WholeStream);
            m_stored.emplace_back(reinterpret_cast<const char*>(stored.GetData()), stored.GetSize());
        }
    }
    ~Fixture() {
        SingletoneBase::DestroyAll();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    std::vector<cDataResource*> m_resources;
    std::vector<std::string> m_stored; // size prefix and zlib stream, per entry

private:
    std::filesystem::path m_folder;
};

Fixture& GetFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadArchiveEntries(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    int64_t bytes = 0;
    for (auto _ : state) {
        for (cDataResource* resource : fixture.m_resources) {
            resource->AddRef(); // loads: window read, "Zlib" decode, copy into the resource
            bytes += resource->GetData().GetSize();
            benchmark::DoNotOptimize(resource->GetData().GetData());
            cResource::ReleaseViaManager(resource);
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LoadArchiveEntries)->Unit(benchmark::kMillisecond);

void BM_PlainUncompress(benchmark::State& state) {
    Fixture& fixture = GetFixture();
    std::vector<uint8_t> out(kEntrySize);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& stored : fixture.m_stored) {
            uLongf size = kEntrySize;
            uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(stored.data()) + 4,
                       stored.size() - 4);
            bytes += static_cast<int64_t>(size);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainUncompress)->Unit(benchmark::kMillisecond);

} // namespace
