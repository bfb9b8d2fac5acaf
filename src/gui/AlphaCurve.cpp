/*
 * Keeps alpha keys sorted as they are added and turns a position into a colour for one target.
 * Apply returns early on an empty list because ValueAt relies on at least one key.
 */
#include "gui/AlphaCurve.h"
#include "gui/GUIVisual.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

AlphaCurve AlphaCurve::AlphaCurveForModel(ModelInstance* model) {
    AlphaCurve curve;
    curve.m_model = model;
    return curve;
}

void AlphaCurve::AddKey(float position, float value) {
    const auto after = std::upper_bound(m_keys.begin(), m_keys.end(), position,
                                        [](float p, const Key& key) { return p < key.position; });
    m_keys.insert(after, Key{position, value});
}

float AlphaCurve::ValueAt(float position) const {
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const Key& key = m_keys[i];
        if (key.position < position) continue;
        if (i == 0) return key.value;
        const Key& previous = m_keys[i - 1];
        // The previous key lies strictly below the position and this one at or above it, so the
        // divisor is never zero. Keys (10, 0) and (20, 1) give 0.5 at position 15.
        const float f =
            std::clamp((position - previous.position) / (key.position - previous.position), 0.0f, 1.0f);
        return previous.value + f * (key.value - previous.value);
    }
    return m_keys.back().value;
}

void AlphaCurve::Apply(float position) {
    if (m_keys.empty()) return;
    if (m_model != nullptr) position = FramePosition(*m_model);
    m_color = Color{1.0f, 1.0f, 1.0f, ValueAt(position)};
    if (m_window != nullptr)
        m_window->SetColor(m_color, true);
    else if (m_model != nullptr)
        m_model->SetColor(m_color);
}
