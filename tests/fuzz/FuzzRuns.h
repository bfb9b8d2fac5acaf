#pragma once
#include <cstddef>
#include <cstdint>

#include "sound/cSoundDecoder.h"

class ImageCodec;
class ShaderRef;

// The work the game does with what a reader gave it, shared by the targets
// that reach the same objects.
namespace fuzz {

// Decodes the bytes with the codec, then converts the picture as a texture would.
void RunImageCodec(const ImageCodec& codec, const uint8_t* data, size_t size);
// Animates the shader through a few seconds of frames and applies it after each.
void RunShader(const ShaderRef& shader);
// Opens the bytes with the decoder factory, then reads the PCM through to its
// end (bounded) and a looping read past it.
void RunSoundFile(DecoderFactory factory, const uint8_t* data, size_t size);

} // namespace fuzz
