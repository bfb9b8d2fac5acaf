// The XML reader against pugixml's DOM parser on a window layout of 1 MiB:
// nested window elements, each with many attributes, as the layout files are.
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <string>

namespace {

// A lower bound: Layout stops after the first whole window tree that brings the text to 1,048,576
// bytes or more.
constexpr size_t kTargetSize = 1u << 20;

// Writes one window and, down to depth 0, four children under each, numbering them in document
// order through the shared counter. Depth 3 gives 1 + 4 + 16 + 64 = 85 windows. The attribute
// values derive from the id alone, so the text is the same in every run: id 5 is an "edit" at "5
// 35" with size "45 25".
void AppendWindow(std::string& out, int& counter, int depth, const std::string& indent) {
    const int id = counter++;
    out += indent + "<window type=\"" +
           (id % 3 == 0   ? "button"
            : id % 3 == 1 ? "static"
                          : "edit") +
           "\" name=\"window_" + std::to_string(id) + "\" position=\"" + std::to_string(id % 1024) + " " +
           std::to_string((id * 7) % 768) + "\" size=\"" + std::to_string(40 + id % 200) + " " +
           std::to_string(20 + id % 60) + "\" alpha=\"0.875000\" color=\"255 " + std::to_string(id % 256) +
           " 64\" font=\"fonts\\main_18\" text=\"MENU_ITEM_" + std::to_string(id) +
           "\" align=\"center\" visible=\"true\" enabled=\"true\" sound=\"sounds\\click\" tooltip=\"TIP_" +
           std::to_string(id) + "\" model=\"gui\\panel\\frame_" + std::to_string(id % 17) + "\"";
    if (depth == 0) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (int child = 0; child < 4; ++child)
        AppendWindow(out, counter, depth - 1, indent + "\t");
    out += indent + "</window>\n";
}

const std::string& Layout() {
    // Built once, on the first call, so both benchmarks parse the same string.
    static const std::string layout = [] {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<form name=\"layout\">\n";
        int counter = 0;
        while (out.size() < kTargetSize)
            AppendWindow(out, counter, 3, "\t");
        out += "</form>";
        return out;
    }();
    return layout;
}

void OurReader(benchmark::State& state) {
    const std::string& text = Layout();
    cMemoryStream stream;
    stream.Write(text.data(), static_cast<uint32_t>(text.size()));
    for (auto _ : state) {
        // Each pass must begin at the first byte, not where the Write or the last Load left the
        // position.
        stream.Seek(0, cStream::SeekBegin);
        // Constructed inside the loop, so building and freeing the tree count in the measured
        // time, as in PugixmlDom.
        cXmlDocument document;
        const bool loaded = document.Load(stream);
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(document.GetRoot().GetFirstChild());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(OurReader)->Unit(benchmark::kMillisecond);

void PugixmlDom(benchmark::State& state) {
    const std::string& text = Layout();
    for (auto _ : state) {
        pugi::xml_document document;
        // load_buffer parses a private copy and leaves the shared text unchanged; the copying is
        // part of the measured time.
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(result.status);
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(PugixmlDom)->Unit(benchmark::kMillisecond);

} // namespace
