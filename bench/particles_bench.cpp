// Updating and batching 10 000 live particles: the emission and motion step
// of a running system, then its batch's rebuild of the camera-facing quads.
// Reported per particle and frame ("per_particle"); the aim is below 50 ns.
#include "app/cApplication.h"
#include "core/Singletone.h"
#include "core/cMemoryStream.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include "render/particle/ParticleSystem.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kParticles = 10000;

class Fields {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    void F32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        U32(bits);
    }
    void Repeat(float value, int count) {
        for (int i = 0; i < count; ++i)
            F32(value);
    }
    [[nodiscard]] std::vector<uint8_t> File() const {
        Fields header;
        header.U32(static_cast<uint32_t>(13 + m_bytes.size()));
        for (const char c : std::string("QVPSF"))
            header.U8(static_cast<uint8_t>(c));
        header.U32(205);
        std::vector<uint8_t> out = header.m_bytes;
        out.insert(out.end(), m_bytes.begin(), m_bytes.end());
        return out;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// Every particle born in the first step and alive for the whole run; they
// turn, fall under gravity and bounce on the floor.
std::vector<uint8_t> BusySystem() {
    Fields f;
    f.U32(kParticles);
    f.F32(1000.0f); // period
    f.U8(1);
    f.F32(1.0f); // gravity
    f.U8(1);
    f.F32(-50.0f); // floor
    f.F32(0.8f);   // bounce
    f.U8(0);
    f.F32(0.0f);
    f.U8(0); // bursts
    f.F32(static_cast<float>(kParticles));
    f.Repeat(0.0f, 5);   // rate
    f.Repeat(1.0e9f, 6); // life
    f.Repeat(0.0f, 6);   // life variation
    for (int k = 0; k < 6; ++k) {
        f.F32(0.0f);
        f.F32(0.0f);
        f.F32(1.0f);
    }                   // direction
    f.Repeat(0.5f, 18); // direction variation
    f.Repeat(1.0f, 24); // colour
    f.Repeat(2.0f, 6);  // size
    f.Repeat(1.0f, 6);  // speed
    f.Repeat(0.2f, 6);  // speed variation
    f.U32(1);           // box
    f.Repeat(-5.0f, 3);
    f.Repeat(5.0f, 3);
    f.Repeat(0.01f, 6);  // rotation
    f.Repeat(0.005f, 6); // rotation variation
    return f.File();
}

void ParticleFrame(benchmark::State& state) {
    SingletoneBase::DestroyAll();
    platform::SelectBackend(platform::Backend::Headless);
    platform::headless::Reset();
    platform::headless::ResetGpu();
    if (!cApplication::Instance()->Create(cApplication::CreateInfo{}, "bench", "bench")) {
        state.SkipWithError("no window");
        return;
    }
    const std::vector<uint8_t> file = BusySystem();
    cMemoryStream stream;
    stream.Write(file.data(), static_cast<uint32_t>(file.size()));
    stream.Seek(0, cStream::SeekBegin);
    const ParticleSystem loaded("particle", stream);
    ParticleSystem running(loaded);
    running.emitting = true;
    running.Step(0.016f);
    if (running.liveCount != kParticles) {
        state.SkipWithError("not every particle is alive");
        return;
    }
    for (auto _ : state) {
        running.GetBatch()->Update();
        running.Step(0.016f);
        benchmark::DoNotOptimize(running.liveCount);
    }
    // Seconds per particle and frame, printed with its SI prefix ("40n" is 40 ns).
    state.counters["per_particle"] = benchmark::Counter(
        kParticles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ParticleFrame)->Unit(benchmark::kMillisecond);

} // namespace
