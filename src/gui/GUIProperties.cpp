/*
 * Converts matrices, vectors and colours to and from the number text that the property bag stores.
 * A Set goes through SetValue, which parses the text with PropertyTextTo and hands the result to
 * the setter. A Get goes through GetValue, which fetches from the getter and writes with
 * PropertyText. ReadFloats and JoinFloats do the number work for all four types, so both
 * directions share one format.
 */
#include "gui/GUIProperties.h"
#include "core/TextUtils.h"
#include <cstddef>

namespace {

// Reads up to count numbers into out, as sscanf reads "%f %f ...": the
// values after the first text that is not a number are left as they were.
void ReadFloats(std::string_view text, float* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        size_t consumed = 0;
        const float value = ParseFloat(text, &consumed);
        // Nothing consumed means the end of the text or something that is no number. "1 2 x" read
        // as a Vector3 therefore gives 1, 2, 0.
        if (consumed == 0) return;
        out[i] = value;
        text.remove_prefix(consumed);
    }
}

// Blanks go only between numbers, so the text neither starts nor ends with one.
std::string JoinFloats(const float* values, size_t count) {
    std::string text;
    std::string number;
    for (size_t i = 0; i < count; ++i) {
        if (i != 0) text += ' ';
        FormatFloat(values[i], number);
        text += number;
    }
    return text;
}

// Without a setter the text is not even parsed.
template <class T> void SetValue(const DelegatePtr<const T&>& setter, const std::string& text) {
    if (!setter) return;
    T value{};
    PropertyTextTo(text, value);
    setter->Invoke(value);
}

template <class T> void GetValue(const DelegatePtr<T&>& getter, std::string& text) {
    if (!getter) return;
    T value{};
    getter->Invoke(value);
    text = PropertyText(value);
}

} // namespace

void PropertyTextTo(std::string_view text, Matrix4& out) {
    // The defaults are the rows of the identity, three numbers each: the text "2" changes only the
    // first element.
    float rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    ReadFloats(text, rows, 12);
    // The identity supplies the fourth column, which the loop skips. Row 3 comes from rows[9] to
    // rows[11] and lands in elements 12 to 14.
    out = Matrix4::Identity;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            out[4 * r + c] = rows[3 * r + c];
}

void PropertyTextTo(std::string_view text, Vector3& out) {
    float values[3] = {0, 0, 0};
    ReadFloats(text, values, 3);
    out = {values[0], values[1], values[2]};
}

void PropertyTextTo(std::string_view text, Color& out) {
    // Three numbers are enough for a colour: "0.5 0.5 0.5" gets alpha 1.
    float values[4] = {1, 1, 1, 1};
    ReadFloats(text, values, 4);
    out = {values[0], values[1], values[2], values[3]};
}

void PropertyTextTo(std::string_view text, Vector2& out) {
    float values[2] = {0, 0};
    ReadFloats(text, values, 2);
    out = {values[0], values[1]};
}

// The fourth column is dropped, so only a matrix with 0, 0, 0, 1 there survives being written and
// read back.
std::string PropertyText(const Matrix4& value) {
    float rows[12];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            rows[3 * r + c] = value[4 * r + c];
    return JoinFloats(rows, 12);
}

std::string PropertyText(const Vector3& value) {
    const float values[3] = {value.x, value.y, value.z};
    return JoinFloats(values, 3);
}

std::string PropertyText(const Color& value) {
    const float values[4] = {value.r, value.g, value.b, value.a};
    return JoinFloats(values, 4);
}

std::string PropertyText(const Vector2& value) {
    const float values[2] = {value.x, value.y};
    return JoinFloats(values, 2);
}

template <> void PropertyFunctions<Matrix4>::Set(const std::string& text) {
    SetValue(m_setter, text);
}
template <> void PropertyFunctions<Matrix4>::Get(std::string& text) {
    GetValue(m_getter, text);
}

template <> void PropertyFunctions<Vector3>::Set(const std::string& text) {
    SetValue(m_setter, text);
}
template <> void PropertyFunctions<Vector3>::Get(std::string& text) {
    GetValue(m_getter, text);
}

template <> void PropertyFunctions<Color>::Set(const std::string& text) {
    SetValue(m_setter, text);
}
template <> void PropertyFunctions<Color>::Get(std::string& text) {
    GetValue(m_getter, text);
}

template <> void PropertyFunctions<Vector2>::Set(const std::string& text) {
    SetValue(m_setter, text);
}
template <> void PropertyFunctions<Vector2>::Get(std::string& text) {
    GetValue(m_getter, text);
}
