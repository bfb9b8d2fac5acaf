#pragma once
#include <cstdint>
#include <map>
#include <string>

// A named range of frames. Frame numbers are absolute: key number k of a
// track holds frame k + the model's first key frame.
struct Sequence {
    float duration = 0.0f; // seconds
    bool loop = false;
    uint32_t first = 0;
    uint32_t last = 0;
};

// The named sequences of a model instance and the playing state, turned each
// frame into two key numbers and a blend fraction for the tracks.
class ModelAnimation {
public:
    // With a frame count, the sequence "def" (frames 0 to frame count - 1,
    // duration 0, no loop) is added and made current.
    ModelAnimation(uint32_t frameCount, uint32_t firstKeyFrame);
    ModelAnimation(const ModelAnimation&) = default;
    ModelAnimation& operator=(const ModelAnimation&) = default;
    virtual ~ModelAnimation() = default;

    // An existing sequence of that name is kept as it is.
    void AddSequence(const std::string& name, const Sequence& sequence);
    // Makes the named sequence current at its start; playing and direction
    // stay. A name that is not in the map changes nothing.
    void SetSequence(const std::string& name);
    void Play() { m_playing = true; }
    // Stops and rewinds: to the start going forward, to the end going backward.
    void Stop();
    // Within the current sequence's frames, the position moves there; otherwise nothing changes.
    void SetFrame(float frame);
    void SetLoop(const std::string& name, bool loop);
    // Advances by the timer manager's frame time and computes the keys.
    void Update();
    // The step of Update for dt seconds.
    void Advance(float dt);

    // Direct writes of the playing state, as game code makes them: no
    // check against the sequence; the next Update works from them.
    void SetForward(bool forward) { m_forward = forward; }
    void SetPlaying(bool playing) { m_playing = playing; }
    void SetLooping(bool loop) { m_loop = loop; }
    void SetPosition(float position) { m_position = position; }
    void SetRate(float rate) { m_rate = rate; }
    [[nodiscard]] bool IsForward() const { return m_forward; }
    [[nodiscard]] bool IsPlaying() const { return m_playing; }
    [[nodiscard]] bool IsLooping() const { return m_loop; }
    [[nodiscard]] float GetPosition() const { return m_position; }
    [[nodiscard]] float GetRate() const { return m_rate; }
    [[nodiscard]] float GetDuration() const { return m_duration; }
    [[nodiscard]] uint32_t GetKey0() const { return m_key0; }
    [[nodiscard]] uint32_t GetKey1() const { return m_key1; }
    [[nodiscard]] float GetBlend() const { return m_blend; }
    [[nodiscard]] uint32_t GetFrameCount() const { return m_frameCount; }
    // The model's number of its first key: frames before it show key 0.
    [[nodiscard]] uint32_t GetFirstKeyFrame() const { return m_firstKeyFrame; }
    void SetFirstKeyFrame(uint32_t frame) { m_firstKeyFrame = frame; }
    [[nodiscard]] const std::string& GetSequenceName() const { return m_current; }
    [[nodiscard]] const std::map<std::string, Sequence>& GetSequences() const { return m_sequences; }

private:
    uint32_t m_frameCount;
    uint32_t m_firstKeyFrame;
    float m_rate = 0.0f;     // frames per second
    float m_position = 0.0f; // frames since the sequence's first frame
    float m_duration = 0.0f;
    bool m_forward = true;
    bool m_loop = false;
    bool m_playing = false;
    std::map<std::string, Sequence> m_sequences;
    std::string m_current;
    uint32_t m_firstFrame = 0;
    uint32_t m_key0 = 0;
    uint32_t m_key1 = 0;
    float m_blend = 0.0f;
};
