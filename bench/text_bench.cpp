// Drawing a 1000-character text of Latin and Cyrillic words into a text
// model with the sample font "fonts\regular": one glyph lookup and, for all
// but the blanks, one quad per character. Reported per character
// ("per_character"); the aim is below 100 ns.
#include "app/cApplication.h"
#include "core/Directory.h"
#include "core/Singletone.h"
#include "gui/GUIFont.h"
#include "gui/GUISystem.h"
#include "gui/TextModel.h"
#include "render/RenderManager.h"
#include "resources/cResourceManager.h"
#include "support/HeadlessBackend.h"
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kCharacters = 1000;

std::u16string MixedText() {
    const std::u16string words[] = {u"Match ", u"three ",    u"relics ", u"Привет, ", u"путник! ",
                                    u"Ёлки ",  u"зелёные. ", u"Café ",   u"crème, ",  u"in a row. "};
    std::u16string text;
    for (std::size_t i = 0; text.size() < kCharacters; ++i)
        text += words[i % std::size(words)];
    text.resize(kCharacters);
    return text;
}

void DrawText(benchmark::State& state) {
    ResetHeadlessBackend();
    if (!cApplication::Instance()->Create(cApplication::CreateInfo{}, "bench", "bench")) {
        state.SkipWithError("no window");
        return;
    }
    RenderManager::Instance();
    GUISystem::Instance();
    SetWorkingDirectory(GAME_DIR);
    cResourceManager::Instance()->GetPack("data");
    const GUIFont font{ResourceHandle<GUIFontResource>("fonts\\regular")};
    if (font.GetGlyphs().empty()) {
        state.SkipWithError("the sample font is missing");
        return;
    }
    const auto model = CreateTextModel();
    const std::u16string text = MixedText();
    for (auto _ : state) {
        font.DrawText(*model, Color{}, text);
        benchmark::DoNotOptimize(model->GetModel()->GetIndexCount());
    }
    // Seconds per character, printed with its SI prefix ("40n" is 40 ns).
    state.counters["per_character"] = benchmark::Counter(
        kCharacters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    SingletoneBase::DestroyAll();
}
BENCHMARK(DrawText)->Unit(benchmark::kMicrosecond);

} // namespace
