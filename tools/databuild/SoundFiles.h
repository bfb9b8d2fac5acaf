#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Interleaved stereo samples at 44100 Hz, 16 bits: left, right, left, ...
using StereoSamples = std::vector<int16_t>;

// A RIFF WAVE file: the "fmt " chunk (PCM, 2 channels, 44100 Hz, 16 bits)
// and the "data" chunk. Throws on failure.
void WriteWav(const std::filesystem::path& path, const StereoSamples& samples);
// An Ogg Vorbis file through libvorbisenc (quality-based VBR). Throws on failure.
void WriteOgg(const std::filesystem::path& path, const StereoSamples& samples, float quality);

// Synthesises the sample effects and the menu music and writes them into the
// pack folder; returns how many files it wrote.
int WriteSampleSounds(const std::filesystem::path& pack);

// The sounds and music the game holds loaded that no other sample writes:
// each is written only when that file does not exist yet. Returns how many
// files it wrote.
int WriteHeldSounds(const std::filesystem::path& pack);
