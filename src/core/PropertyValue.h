#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// A named value that is set and read as text: layouts and the settings file
// give "alignment" or "music_volume" as text, and the owner turns it into a
// field of its own. Numbers are read and written in the "C" form whatever the
// locale: integers as atoi reads them and "%i" writes them, floats as atof
// reads them and "%f" writes them (six decimals).
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
    virtual ~PropertyValue() = default;

    // Takes the value from the text.
    virtual void Set(const std::string& text) = 0;
    // Writes the value into text.
    virtual void Get(std::string& text) = 0;
};

// Keeps the text itself: a value set by name before anyone bound the name.
class PropertyValueStore final : public PropertyValue {
public:
    PropertyValueStore() = default;
    explicit PropertyValueStore(std::string text) : m_text(std::move(text)) {}

    void Set(const std::string& text) override { m_text = text; }
    void Get(std::string& text) override { text = m_text; }

private:
    std::string m_text;
};

// The text conversions the property values share. A truth value is true for
// exactly "1" or "true" (other capitalisations and the empty text are false)
// and written "true" or "false".
[[nodiscard]] int32_t PropertyTextToInt(const std::string& text);
[[nodiscard]] float PropertyTextToFloat(const std::string& text);
[[nodiscard]] bool PropertyTextToBool(const std::string& text);
[[nodiscard]] std::string PropertyText(int32_t value);
[[nodiscard]] std::string PropertyText(float value);
[[nodiscard]] std::string PropertyText(bool value);

// Parses the text into a program variable that it does not own: the
// variable's owner binds it and must outlive every use of the binding.
template <class T> class PropertyValueModifier final : public PropertyValue {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool>,
                  "modifiers exist for int32_t, float and bool");

public:
    explicit PropertyValueModifier(T* variable) : m_variable(variable) {}

    void Set(const std::string& text) override {
        if constexpr (std::is_same_v<T, int32_t>)
            *m_variable = PropertyTextToInt(text);
        else if constexpr (std::is_same_v<T, float>)
            *m_variable = PropertyTextToFloat(text);
        else
            *m_variable = PropertyTextToBool(text);
    }
    void Get(std::string& text) override { text = PropertyText(*m_variable); }

private:
    T* m_variable; // borrowed
};
