#pragma once
#include <filesystem>
#include <string>

// Model files (QVMLF 202) and particle-system files (QVPSF 205), written
// from their readable descriptions.

// A model description: the root "model" with "kind" (static, frames,
// skinned), "primitive" (list or strip) and, for frames and skinned,
// "first_key"; "indices" as text; then the vertices ("vertex" with "uv",
// "normal", "position"), per "frame" for frames; a skinned model has "node"
// elements (name, box, bounds), "key" elements (frame, node, position,
// rotation, scale) and vertices with "influence" children (node, weight,
// normal, position). Throws std::runtime_error naming the file and the fault.
void WriteModelFile(const std::filesystem::path& description, const std::filesystem::path& out);

// A rectangle in the x-y plane: its lower left corner and its size.
struct QuadRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Texture coordinates of a quad: (left, top) at its top left corner, (right,
// bottom) at its bottom right.
struct QuadUV {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

// The step of a sliding quad from one frame to the next.
struct QuadSlide {
    float x = 0.0f;
    float y = 0.0f;
};

// A quad model of the rectangle, textured as uv says, whose instances measure their box from its
// vertices (the flag 0x8000), so that controls find their hit areas. With from, a model of two vertex frames
// that goes from that rectangle (frame 0) to rect (frame 1); with growBack a third frame goes back to it, so
// a layout can shrink the quad away again. With more than one still frame (and no from), a model of that
// many frames of the same quad: a clock that a long animation runs over; with a slide (x, y), frame k is the
// quad moved k times by it, a model that an animation moves along a straight track.
void WriteQuadModel(const std::filesystem::path& out, const QuadRect& rect, const QuadUV& uv,
                    const QuadRect* from, uint32_t stillFrames = 1, bool growBack = false,
                    const QuadSlide& slide = {});

// A particle-system description: the root "particles" with attributes named
// as the file's fields; six-key fields take six values (three or four per key
// for vectors and colours), separated by spaces.
void WriteParticleFile(const std::filesystem::path& description, const std::filesystem::path& out);

// Every description in source/models and source/particles, written into
// the pack folder (Models\<name>.mlf, particle systems\<name>.psf);
// returns how many files it wrote.
int WriteSampleModels(const std::filesystem::path& source, const std::filesystem::path& pack);
