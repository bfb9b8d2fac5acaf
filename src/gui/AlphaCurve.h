#pragma once
#include "core/Color.h"
#include <vector>

class GUIWindow;
class ModelInstance;

// A key-framed alpha: drives the colour of a window, or of a model instance,
// from an animation position. Keys are sorted by position and interpolated
// linearly; before the first key the first value holds, after the last the
// last one.
class AlphaCurve {
public:
    struct Key {
        float position = 0.0f;
        float value = 0.0f;
    };

    // A curve for the window (not owned); no keys.
    explicit AlphaCurve(GUIWindow* window) : m_window(window) {}
    // A curve whose position is the model's animation frame (not owned).
    [[nodiscard]] static AlphaCurve AlphaCurveForModel(ModelInstance* model);

    // After every key of an equal or lower position, so keys of one position
    // keep the order in which they were added.
    void AddKey(float position, float value);
    void ClearKeys() { m_keys.clear(); }

    // Nothing without keys. The colour becomes (1, 1, 1, value at the
    // position); a window's curve gives it to the window as its own colour,
    // a model's curve reads the position from the model's frame instead and
    // sets the model's colour.
    void Apply(float position);

    [[nodiscard]] const std::vector<Key>& GetKeys() const { return m_keys; }
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    [[nodiscard]] ModelInstance* GetTargetModel() const { return m_model; }

private:
    AlphaCurve() = default;
    [[nodiscard]] float ValueAt(float position) const;

    GUIWindow* m_window = nullptr;    // borrowed
    ModelInstance* m_model = nullptr; // borrowed
    Color m_color;
    std::vector<Key> m_keys;
};
