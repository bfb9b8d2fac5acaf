/*
 * Turns playing time into two key numbers and a blend fraction. SetSequence derives the rate from
 * the chosen sequence, Advance moves the position by that rate, and the result is mapped from
 * sequence frames to absolute frames and then to keys. The position counts from the sequence's
 * first frame, so it starts at 0 whatever that frame's number is.
 */
#include "render/model/ModelAnimation.h"
#include "app/cTimerManager.h"
#include <cmath>

ModelAnimation::ModelAnimation(uint32_t frameCount, uint32_t firstKeyFrame)
    : m_frameCount(frameCount), m_firstKeyFrame(firstKeyFrame) {
    // With no frames, frameCount - 1 would wrap to the largest unsigned value.
    if (frameCount != 0) {
        AddSequence("def", Sequence{0.0f, false, 0, frameCount - 1});
        SetSequence("def");
    }
}

void ModelAnimation::AddSequence(const std::string& name, const Sequence& sequence) {
    m_sequences.emplace(name, sequence);
}

void ModelAnimation::SetSequence(const std::string& name) {
    const auto found = m_sequences.find(name);
    if (found == m_sequences.end()) return;
    const Sequence& sequence = found->second;
    m_current = name;
    // Frames 10 to 30 over 2 seconds give 10 frames per second. A duration of 0 gives rate 0
    // instead of a division by zero, so the position holds still.
    m_rate =
        sequence.duration != 0.0f
            ? (static_cast<float>(sequence.last) - static_cast<float>(sequence.first)) / sequence.duration
            : 0.0f;
    m_loop = sequence.loop;
    m_firstFrame = sequence.first;
    m_duration = sequence.duration;
    m_position = 0.0f;
}

void ModelAnimation::Stop() {
    m_playing = false;
    // Duration times rate is last minus first, the position of the last frame.
    m_position = m_forward ? 0.0f : m_duration * m_rate;
}

void ModelAnimation::SetFrame(float frame) {
    const auto found = m_sequences.find(m_current);
    if (found == m_sequences.end()) return;
    const Sequence& sequence = found->second;
    if (static_cast<float>(sequence.first) <= frame && frame <= static_cast<float>(sequence.last))
        m_position = frame - static_cast<float>(sequence.first);
}

void ModelAnimation::SetLoop(const std::string& name, bool loop) {
    const auto found = m_sequences.find(name);
    if (found == m_sequences.end()) return;
    found->second.loop = loop;
    if (name == m_current) m_loop = loop;
}

void ModelAnimation::Update() {
    Advance(cTimerManager::Instance()->GetFrameTime());
}

void ModelAnimation::Advance(float dt) {
    // Without a current sequence this adds a default one, a single frame that does not loop, so
    // the rest needs no special case.
    const Sequence sequence = m_sequences.try_emplace(m_current, Sequence{}).first->second;
    // Frames given the wrong way round count as one frame.
    const uint32_t span = sequence.last >= sequence.first ? sequence.last - sequence.first + 1 : 1;
    const auto steps = static_cast<float>(span - 1);
    m_loop = sequence.loop;
    m_blend = 0.0f;
    m_key0 = 0;
    m_key1 = 0;
    if (m_playing) {
        if (m_forward) {
            m_position += dt * m_rate;
        } else {
            m_position -= dt * m_rate;
            if (m_position < 0.0f) {
                if (m_loop) {
                    m_position = m_duration * m_rate;
                } else {
                    m_position = 0.0f;
                    m_playing = false;
                }
            }
        }
    }
    // A sequence given the wrong way round has a rate below 0 going forwards:
    // it stays on its one frame, and one that does not loop ends there.
    if (m_position < 0.0f) m_position = 0.0f;
    // With 5 frames, position 4 is the end: key 4 is held with blend 0, so key1 has no weight.
    if (!m_loop && m_position + 1.0f >= static_cast<float>(span)) {
        m_key0 = span - 1;
        m_key1 = 0;
        m_position = steps;
        m_playing = false;
    } else {
        // A looping sequence cycles over span - 1 steps: its last frame is
        // reached only as the blend target of the frame before it.
        if (span > 1 && m_position >= steps) m_position = std::fmod(m_position, steps);
        const float whole = std::floor(m_position);
        m_key0 = static_cast<uint32_t>(whole);
        m_blend = m_position - whole;
        if (m_key0 >= span) m_key0 %= span;
        m_key1 = m_key0 + 1 >= span ? 0 : m_key0 + 1;
    }
    uint32_t* keys[2] = {&m_key0, &m_key1};
    // From here the keys are absolute frames, then key numbers: with first frame 10 and first key
    // frame 5, key 2 becomes 12 and then 7. Frames before the first key show key 0 unblended, and
    // the clamp keeps both within the model's frame count.
    for (uint32_t* key : keys) {
        *key += m_firstFrame;
        if (*key < m_firstKeyFrame) {
            *key = 0;
            m_blend = 0.0f;
        } else {
            *key -= m_firstKeyFrame;
        }
        const uint32_t last = m_frameCount == 0 ? 0 : m_frameCount - 1;
        if (*key > last) *key = last;
    }
}
