#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Interleaved 16-bit stereo at the given rate as one Ogg Vorbis stream of
// the given quality (-0.1 to 1). The stream's serial number is fixed, so the
// same samples always give the same bytes. Nothing when the encoder refuses
// the settings.
[[nodiscard]] std::optional<std::string> EncodeOggVorbis(const std::vector<int16_t>& stereo, uint32_t rate,
                                                         float quality);
