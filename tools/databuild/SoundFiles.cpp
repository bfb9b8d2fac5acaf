#include "SoundFiles.h"
#include "OggVorbis.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRate = 44100;

class ByteWriter {
public:
    void U16(uint16_t value) {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        m_bytes.push_back(static_cast<char>(value >> 8));
    }
    void U32(uint32_t value) {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    void Id(const char (&id)[5]) { m_bytes.append(id, 4); }
    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A mono signal in -1 to 1, to be placed into the stereo mix.
using Signal = std::vector<float>;

size_t Frames(float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(kRate));
}

// A sine gliding from one frequency to another, with a short attack and an
// exponential decay, so that nothing clicks at either end.
Signal Glide(float seconds, float fromHz, float toHz, float decay) {
    Signal out(Frames(seconds));
    double phase = 0.0;
    const size_t attack = Frames(0.005f);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out.size());
        const double hz = static_cast<double>(fromHz) + static_cast<double>(toHz - fromHz) * t;
        phase += 2.0 * std::numbers::pi * hz / kRate;
        double envelope = std::exp(-static_cast<double>(decay) * t);
        if (i < attack) envelope *= static_cast<double>(i) / static_cast<double>(attack);
        envelope *= std::min(1.0, static_cast<double>(out.size() - i) / static_cast<double>(attack));
        out[i] = static_cast<float>(std::sin(phase) * envelope);
    }
    return out;
}

// Short broadband click: a decaying burst of a fixed pseudo-random sequence.
Signal Click(float seconds, uint32_t seed) {
    Signal out(Frames(seconds));
    uint32_t state = seed;
    for (size_t i = 0; i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        const double t = static_cast<double>(i) / static_cast<double>(out.size());
        out[i] = static_cast<float>(noise * std::exp(-8.0 * t) * (1.0 - t));
    }
    return out;
}

void Add(Signal& into, const Signal& signal, size_t at, float gain) {
    if (into.size() < at + signal.size()) into.resize(at + signal.size(), 0.0f);
    for (size_t i = 0; i < signal.size(); ++i)
        into[at + i] += signal[i] * gain;
}

// Left and right from one signal, panned (-1 left to 1 right), at a peak of amplitude.
StereoSamples ToStereo(const Signal& signal, float pan, float amplitude) {
    StereoSamples out(signal.size() * 2);
    const float left = amplitude * std::min(1.0f, 1.0f - pan);
    const float right = amplitude * std::min(1.0f, 1.0f + pan);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float s = std::clamp(signal[i], -1.0f, 1.0f);
        out[2 * i] = static_cast<int16_t>(std::lrint(s * left * 32767.0f));
        out[2 * i + 1] = static_cast<int16_t>(std::lrint(s * right * 32767.0f));
    }
    return out;
}

// A loop of four chords, two seconds each; every note fades in and out
// within its chord, so the end meets the start without a click.
StereoSamples MenuMusic() {
    const float chords[4][3] = {
        {220.00f, 277.18f, 329.63f}, // A major
        {196.00f, 246.94f, 293.66f}, // G major
        {174.61f, 220.00f, 261.63f}, // F major
        {196.00f, 246.94f, 329.63f}, // G with E on top
    };
    const size_t chordFrames = Frames(2.0f);
    StereoSamples out(chordFrames * 4 * 2);
    for (size_t c = 0; c < 4; ++c) {
        for (size_t n = 0; n < 3; ++n) {
            const double hz = chords[c][n];
            const double pan = (static_cast<double>(n) - 1.0) * 0.5;
            for (size_t i = 0; i < chordFrames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double window =
                    std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(chordFrames));
                const double tone = std::sin(2.0 * std::numbers::pi * hz * t) +
                                    0.3 * std::sin(4.0 * std::numbers::pi * hz * t);
                const double s = 0.18 * window * window * tone;
                const size_t frame = c * chordFrames + i;
                out[2 * frame] = static_cast<int16_t>(
                    std::clamp(out[2 * frame] + std::lrint(s * (1.0 - pan) * 32767.0), -32768L, 32767L));
                out[2 * frame + 1] = static_cast<int16_t>(
                    std::clamp(out[2 * frame + 1] + std::lrint(s * (1.0 + pan) * 32767.0), -32768L, 32767L));
            }
        }
    }
    return out;
}

} // namespace

void WriteWav(const fs::path& path, const StereoSamples& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    ByteWriter out;
    out.Id("RIFF");
    out.U32(36 + dataBytes);
    out.Id("WAVE");
    out.Id("fmt ");
    out.U32(16);
    out.U16(1);         // PCM
    out.U16(2);         // channels
    out.U32(kRate);     // samples per second
    out.U32(kRate * 4); // bytes per second
    out.U16(4);         // block align
    out.U16(16);        // bits per sample
    out.Id("data");
    out.U32(dataBytes);
    for (int16_t sample : samples)
        out.U16(static_cast<uint16_t>(sample));
    WriteFile(path, out.Bytes());
}

void WriteOgg(const fs::path& path, const StereoSamples& samples, float quality) {
    const std::optional<std::string> bytes = EncodeOggVorbis(samples, kRate, quality);
    if (!bytes) throw std::runtime_error("vorbis encoder refused its settings for " + path.string());
    WriteFile(path, *bytes);
}

int WriteSampleSounds(const fs::path& pack) {
    const fs::path game = pack / "audio" / "game";
    int files = 0;

    WriteWav(game / "chip_swap.wav", ToStereo(Glide(0.18f, 440.0f, 880.0f, 3.0f), 0.0f, 0.6f));
    ++files;
    WriteWav(game / "chip_unswap.wav", ToStereo(Glide(0.22f, 880.0f, 330.0f, 3.0f), 0.0f, 0.6f));
    ++files;

    Signal select = Glide(0.08f, 1320.0f, 1320.0f, 6.0f);
    Add(select, Click(0.02f, 7), 0, 0.3f);
    WriteWav(game / "chip_select.wav", ToStereo(select, 0.0f, 0.5f));
    ++files;

    Signal button = Click(0.05f, 11);
    Add(button, Glide(0.05f, 660.0f, 520.0f, 5.0f), 0, 0.5f);
    WriteWav(game / "button02.wav", ToStereo(button, 0.0f, 0.5f));
    ++files;

    // The buttons' default click, and a soft tick as the cursor enters one.
    Signal press = Click(0.04f, 5);
    Add(press, Glide(0.07f, 880.0f, 590.0f, 5.0f), 0, 0.5f);
    WriteWav(game / "button03.wav", ToStereo(press, 0.0f, 0.5f));
    ++files;
    Signal hover = Glide(0.05f, 1760.0f, 1980.0f, 8.0f);
    WriteWav(game / "button_select.wav", ToStereo(hover, 0.0f, 0.25f));
    ++files;

    // The edit box's typing: a short dry tick.
    Signal key = Click(0.02f, 9);
    WriteWav(game / "text.wav", ToStereo(key, 0.0f, 0.4f));
    ++files;

    Signal start; // a rising arpeggio
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.50f};
    for (size_t i = 0; i < 4; ++i)
        Add(start, Glide(0.35f, notes[i], notes[i], 4.0f), Frames(0.09f) * i, 0.45f);
    WriteWav(game / "level_start.wav", ToStereo(start, 0.0f, 0.7f));
    ++files;

    // Breaking ice and a tough shell: a crackle over a falling tone.
    Signal ice = Click(0.12f, 13);
    Add(ice, Glide(0.2f, 2400.0f, 1600.0f, 6.0f), 0, 0.4f);
    WriteWav(game / "chip_ice_destroy.wav", ToStereo(ice, 0.0f, 0.5f));
    ++files;
    Signal tough = Click(0.1f, 3);
    Add(tough, Glide(0.25f, 220.0f, 110.0f, 5.0f), 0, 0.6f);
    WriteWav(game / "chip_tough_destroy.wav", ToStereo(tough, 0.0f, 0.6f));
    ++files;
    // A scored chip, and the brighter chime of a scored key.
    WriteWav(game / "chip_score.wav", ToStereo(Glide(0.15f, 990.0f, 1320.0f, 7.0f), 0.0f, 0.5f));
    ++files;
    Signal scoredKey = Glide(0.3f, 1568.0f, 1568.0f, 5.0f);
    Add(scoredKey, Glide(0.3f, 2093.0f, 2093.0f, 5.0f), Frames(0.06f), 0.5f);
    WriteWav(game / "chip_score_key.wav", ToStereo(scoredKey, 0.0f, 0.5f));
    ++files;

    // The power-ups: a rising shimmer when one appears, a burst when it goes off,
    // pitched by kind (point, cross, colour).
    const std::pair<const char*, float> powerUps[] = {{"simple", 660.0f}, {"linear", 880.0f}, {"discard", 1100.0f}};
    for (const auto& [kind, pitch] : powerUps) {
        WriteWav(game / ("appear_" + std::string(kind) + ".wav"),
                 ToStereo(Glide(0.25f, pitch, pitch * 1.5f, 6.0f), 0.0f, 0.4f));
        Signal burst = Click(0.2f, 17);
        Add(burst, Glide(0.35f, pitch * 0.5f, pitch * 0.25f, 4.0f), 0, 0.6f);
        WriteWav(game / ("powerup_" + std::string(kind) + ".wav"), ToStereo(burst, 0.0f, 0.6f));
        files += 2;
    }

    // The sand gauge filled: a soft falling hiss under a bright three-note bell.
    Signal sandBonus;
    Add(sandBonus, Click(0.6f, 23), 0, 0.25f);
    const float bells[] = {1046.50f, 1318.51f, 1567.98f};
    for (size_t i = 0; i < 3; ++i)
        Add(sandBonus, Glide(0.4f, bells[i], bells[i], 5.0f), Frames(0.12f) * i, 0.4f);
    WriteWav(game / "bonus_sand.wav", ToStereo(sandBonus, 0.0f, 0.6f));
    ++files;
    // A board without moves: two falling notes.
    Signal stuck = Glide(0.3f, 660.0f, 520.0f, 4.0f);
    Add(stuck, Glide(0.4f, 440.0f, 330.0f, 4.0f), Frames(0.25f), 0.5f);
    WriteWav(game / "no_more_moves.wav", ToStereo(stuck, 0.0f, 0.6f));
    ++files;
    // The chain's combo chimes, a step higher for each link of the chain.
    for (int step = 0; step <= 8; ++step) {
        const float pitch = 523.25f * std::pow(2.0f, static_cast<float>(step) / 12.0f);
        Signal chime = Glide(0.25f, pitch, pitch, 5.0f);
        Add(chime, Glide(0.25f, pitch * 1.5f, pitch * 1.5f, 5.0f), Frames(0.05f), 0.4f);
        WriteWav(game / ("combo_" + std::to_string(step) + ".wav"), ToStereo(chime, 0.0f, 0.5f));
        ++files;
    }

    // The panel: a key and a coin landing, the flask filling, coins taking
    // off, three totems waking, three combo pop-ups and the looping alarm.
    WriteWav(game / "crystal_finish.wav", ToStereo(Glide(0.3f, 1175.0f, 1760.0f, 5.0f), 0.0f, 0.5f));
    WriteWav(game / "coin_finish.wav", ToStereo(Glide(0.1f, 2637.0f, 2637.0f, 9.0f), 0.0f, 0.4f));
    WriteWav(game / "mana.wav", ToStereo(Glide(0.6f, 330.0f, 990.0f, 3.0f), 0.0f, 0.6f));
    WriteWav(game / "coin_start.wav", ToStereo(Glide(0.12f, 1976.0f, 2349.0f, 8.0f), 0.0f, 0.4f));
    files += 4;
    for (int i = 0; i < 3; ++i) {
        const float pitch = 523.25f * (1.0f + 0.25f * static_cast<float>(i));
        WriteWav(game / ("totem_ready_" + std::to_string(i) + ".wav"),
                 ToStereo(Glide(0.4f, pitch, pitch * 2.0f, 4.0f), 0.0f, 0.5f));
        Signal combo;
        for (int note = 0; note <= i + 1; ++note)
            Add(combo, Glide(0.2f, pitch * (1.0f + 0.5f * static_cast<float>(note)), pitch, 5.0f),
                Frames(0.08f) * static_cast<size_t>(note), 0.4f);
        WriteWav(game / ("popup_combo_" + std::to_string(i) + ".wav"), ToStereo(combo, 0.0f, 0.5f));
        files += 2;
    }
    Signal alarm = Glide(0.25f, 880.0f, 880.0f, 6.0f);
    Add(alarm, Glide(0.25f, 660.0f, 660.0f, 6.0f), Frames(0.25f), 0.6f);
    WriteWav(game / "time_ending.wav", ToStereo(alarm, 0.0f, 0.4f));
    ++files;

    // The mini-games: a tile taken, two tiles swapping, a tile home; chips
    // turning, a chip on its point; pictures shown, an icon right, an icon wrong; and the fanfare of a won
    // game.
    WriteWav(game / "minigame_0_select.wav", ToStereo(Glide(0.08f, 990.0f, 1180.0f, 6.0f), 0.0f, 0.4f));
    WriteWav(game / "minigame_0_change.wav", ToStereo(Glide(0.2f, 520.0f, 780.0f, 4.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_0_match.wav", ToStereo(Glide(0.25f, 1320.0f, 1760.0f, 5.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_1_swap.wav", ToStereo(Glide(0.3f, 330.0f, 495.0f, 3.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_1_match.wav", ToStereo(Glide(0.25f, 1568.0f, 2093.0f, 5.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_2_showpics.wav", ToStereo(Glide(0.4f, 440.0f, 880.0f, 2.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_2_click.wav", ToStereo(Glide(0.1f, 1175.0f, 1175.0f, 6.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_2_wrong.wav", ToStereo(Glide(0.35f, 220.0f, 147.0f, 3.0f), 0.0f, 0.6f));
    Signal fanfare;
    for (size_t i = 0; i < 4; ++i)
        Add(fanfare, Glide(0.4f, notes[3 - i] * 0.5f + notes[i] * 0.5f, notes[i] * 1.5f, 3.0f),
            Frames(0.12f) * i, 0.4f);
    WriteWav(game / "minigame_complete.wav", ToStereo(fanfare, 0.0f, 0.7f));
    files += 9;

    // The lock: a board sliding, a low rumble. The puzzle: a piece taken, a
    // piece dropped loose, a piece fitting.
    WriteWav(game / "minigame_3_move.wav", ToStereo(Glide(0.3f, 110.0f, 98.0f, 2.0f), 0.0f, 0.5f));
    WriteWav(game / "minigame_4_click.wav", ToStereo(Glide(0.06f, 880.0f, 990.0f, 6.0f), 0.0f, 0.4f));
    WriteWav(game / "minigame_4_release.wav", ToStereo(Glide(0.12f, 440.0f, 392.0f, 5.0f), 0.0f, 0.4f));
    WriteWav(game / "minigame_4_fit.wav", ToStereo(Glide(0.2f, 1047.0f, 1568.0f, 5.0f), 0.0f, 0.5f));
    files += 4;

    // The shop: a coin chime on a purchase, a rising blip as goods go into a
    // slot and a falling one as they come out.
    Signal buy = Click(0.03f, 19);
    Add(buy, Glide(0.25f, 1975.5f, 2637.0f, 6.0f), 0, 0.5f);
    WriteWav(game / "shop_buy.wav", ToStereo(buy, 0.0f, 0.5f));
    WriteWav(game / "shop_totem_select.wav", ToStereo(Glide(0.12f, 740.0f, 1110.0f, 6.0f), 0.0f, 0.5f));
    WriteWav(game / "shop_totem_cancel.wav", ToStereo(Glide(0.12f, 1110.0f, 740.0f, 6.0f), 0.0f, 0.5f));
    files += 3;

    // A new trophy: a short fanfare of a rising fifth held over a shimmer;
    // a journal page: a dry rustle of paper.
    Signal trophyFanfare;
    Add(trophyFanfare, Glide(0.25f, 523.25f, 523.25f, 4.0f), 0, 0.45f);
    Add(trophyFanfare, Glide(0.6f, 783.99f, 783.99f, 3.0f), Frames(0.2f), 0.5f);
    Add(trophyFanfare, Click(0.5f, 29), Frames(0.2f), 0.15f);
    WriteWav(game / "got_trophy.wav", ToStereo(trophyFanfare, 0.0f, 0.6f));
    Signal rustle = Click(0.25f, 31);
    Add(rustle, Click(0.15f, 37), Frames(0.08f), 0.6f);
    WriteWav(game / "journal_page.wav", ToStereo(rustle, 0.0f, 0.4f));
    files += 2;

    // A stage's photo on the map: a camera's click and a soft flash.
    Signal photo = Click(0.03f, 19);
    Add(photo, Glide(0.3f, 1760.0f, 2640.0f, 6.0f), Frames(0.02f), 0.35f);
    WriteWav(game / "stage_photo_appear.wav", ToStereo(photo, 0.0f, 0.5f));
    ++files;

    // The totems' spells: a god called by a rising sweep pitched by totem,
    // a blast as a fireball spell strikes, and a bright blip as the swap
    // picks a cell.
    const std::pair<const char*, float> totems[] = {
        {"discard", 392.0f}, {"explosion", 330.0f}, {"destroy", 294.0f}, {"swap", 440.0f}, {"reshuffle", 494.0f}};
    for (const auto& [totem, pitch] : totems) {
        Signal call = Glide(0.5f, pitch, pitch * 2.0f, 3.0f);
        Add(call, Glide(0.4f, pitch * 1.5f, pitch * 3.0f, 3.0f), Frames(0.1f), 0.3f);
        WriteWav(game / ("totem_" + std::string(totem) + ".wav"), ToStereo(call, 0.0f, 0.5f));
        ++files;
    }
    for (const auto& [totem, pitch] : {totems[0], totems[1], totems[2]}) {
        Signal blast = Click(0.3f, 41);
        Add(blast, Glide(0.5f, pitch * 0.5f, pitch * 0.2f, 3.0f), 0, 0.7f);
        WriteWav(game / ("totem_" + std::string(totem) + "_explosion.wav"), ToStereo(blast, 0.0f, 0.7f));
        ++files;
    }
    WriteWav(game / "totem_swap_select.wav", ToStereo(Glide(0.1f, 1320.0f, 1760.0f, 7.0f), 0.0f, 0.4f));
    ++files;

    // The level results: a ticking loop while a bonus counts up, a chime as
    // each row shows, and a rising fanfare with the medal.
    Signal tick = Click(0.02f, 41);
    Add(tick, Glide(0.04f, 1760.0f, 1760.0f, 8.0f), 0, 0.4f);
    tick.resize(Frames(0.08f), 0.0f);
    WriteWav(game / "score_count.wav", ToStereo(tick, 0.0f, 0.4f));
    WriteWav(game / "score_show.wav", ToStereo(Glide(0.2f, 1046.5f, 1568.0f, 5.0f), 0.0f, 0.5f));
    Signal medalFanfare;
    for (size_t i = 0; i < 3; ++i)
        Add(medalFanfare, Glide(0.45f, notes[i], notes[i + 1], 3.0f), Frames(0.15f) * i, 0.45f);
    WriteWav(game / "medal_complete.wav", ToStereo(medalFanfare, 0.0f, 0.6f));
    files += 3;

    // The play screen: the board shown, a won level's fanfare, a lost
    // level's falling sigh, a rune appearing; the shore's stage music.
    WriteWav(game / "level_show.wav", ToStereo(Glide(0.5f, 392.0f, 784.0f, 3.0f), 0.0f, 0.5f));
    Signal won;
    for (size_t i = 0; i < 4; ++i)
        Add(won, Glide(0.5f, notes[i] * 1.5f, notes[i] * 1.5f, 3.0f), Frames(0.15f) * i, 0.4f);
    WriteWav(game / "level_complete.wav", ToStereo(won, 0.0f, 0.7f));
    Signal lost = Glide(0.6f, 440.0f, 220.0f, 3.0f);
    Add(lost, Glide(0.8f, 330.0f, 165.0f, 3.0f), Frames(0.3f), 0.5f);
    WriteWav(game / "level_lose.wav", ToStereo(lost, 0.0f, 0.6f));
    Signal rune = Glide(0.8f, 1046.5f, 1568.0f, 2.0f);
    Add(rune, Click(0.3f, 41), 0, 0.2f);
    WriteWav(game / "rune_appear.wav", ToStereo(rune, 0.0f, 0.5f));
    WriteOgg(pack / "audio" / "music" / "shore.ogg", MenuMusic(), 0.3f);
    files += 5;

    // A medal pinned into the journal: a bright chime of two bells.
    Signal medal;
    Add(medal, Glide(0.4f, 1318.5f, 1318.5f, 5.0f), 0, 0.4f);
    Add(medal, Glide(0.5f, 1975.5f, 1975.5f, 4.0f), Frames(0.1f), 0.35f);
    WriteWav(game / "medal_stage_screen.wav", ToStereo(medal, 0.0f, 0.5f));
    ++files;

    // The menu's tune also stands for the stage map's and the comics' music.
    for (const char* music : {"menu.ogg", "shop.ogg", "comics.ogg"}) {
        WriteOgg(pack / "audio" / "music" / music, MenuMusic(), 0.3f);
        ++files;
    }
    return files;
}

int WriteHeldSounds(const fs::path& pack) {
    const fs::path game = pack / "audio" / "game";
    int files = 0;
    const auto absent = [](const fs::path& path) {
        std::error_code ignored;
        return !fs::exists(path, ignored);
    };
    // A short tone for each; rising for the good news, falling for the bad.
    const std::pair<const char*, std::pair<float, float>> effects[] = {
        {"combo", {784.0f, 1568.0f}},          {"crystal_start", {1568.0f, 1175.0f}},
        {"level_complete", {523.25f, 1046.5f}}, {"level_lose", {440.0f, 220.0f}},
        {"totem_destroy", {330.0f, 165.0f}},   {"totem_discard", {1100.0f, 1650.0f}},
        {"totem_explosion", {220.0f, 110.0f}}, {"totem_reshuffle", {660.0f, 990.0f}},
        {"totem_swap", {880.0f, 660.0f}},
    };
    for (const auto& [name, pitches] : effects) {
        const fs::path path = game / (std::string(name) + ".wav");
        if (!absent(path)) continue;
        WriteWav(path, ToStereo(Glide(0.3f, pitches.first, pitches.second, 4.0f), 0.0f, 0.5f));
        ++files;
    }
    // The level tunes: the menu's tune until the game has its own.
    for (const char* music : {"game_theme_1.ogg", "game_theme_2.ogg", "game_theme_3.ogg"}) {
        const fs::path path = pack / "audio" / "music" / music;
        if (!absent(path)) continue;
        WriteOgg(path, MenuMusic(), 0.3f);
        ++files;
    }
    return files;
}
