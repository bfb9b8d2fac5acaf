#include "render/model/ColorTrack.h"

void ColorTrack::Evaluate() {
    if (m_key0 >= keys.size() || m_key1 >= keys.size()) return;
    color = Lerp(keys[m_key0], keys[m_key1], m_blend);
}

void ColorTrack::Apply() {
    // Without keys there is no colour of the track's own to give, and the
    // caller's colour (a window's alpha) must stay.
    if (m_target != nullptr && !keys.empty()) m_target->SetColor(color);
}

std::unique_ptr<AnimTrack> ColorTrack::Clone(AnimTarget* target) const {
    return CloneFor(*this, target);
}
