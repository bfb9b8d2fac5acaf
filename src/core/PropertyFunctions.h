#pragma once
#include "core/PropertyValue.h"
#include "core/cDelegate.h"
#include <string>

// Forwards the value to a pair of functions: the setter receives the parsed
// value, the getter fills the value to be written out. Either may be empty:
// without a setter, setting does nothing; without a getter, a number reads 0,
// a truth value "false", a wide text or character the empty text, and a
// narrow text is left as the reader's text was.
//
// Wide texts are UTF-16 and travel as UTF-8 text; a character property takes
// the first UTF-16 unit of its text (0 for the empty text).
//
// Set and Get are specialised per type: the core types below, the GUI's
// value types in gui/GUIProperties.h. Any other type fails to link.
template <class T> class PropertyFunctions final : public PropertyValue {
public:
    using Getter = DelegatePtr<T&>;       // fills its argument
    using Setter = DelegatePtr<const T&>; // takes the new value

    PropertyFunctions(Getter getter, Setter setter)
        : m_getter(std::move(getter)), m_setter(std::move(setter)) {}
    ~PropertyFunctions() override {
        m_setter.Release();
        m_getter.Release();
    }

    void Set(const std::string& text) override;
    void Get(std::string& text) override;

private:
    Getter m_getter;
    Setter m_setter;
};

template <> void PropertyFunctions<int32_t>::Set(const std::string& text);
template <> void PropertyFunctions<int32_t>::Get(std::string& text);
template <> void PropertyFunctions<float>::Set(const std::string& text);
template <> void PropertyFunctions<float>::Get(std::string& text);
template <> void PropertyFunctions<bool>::Set(const std::string& text);
template <> void PropertyFunctions<bool>::Get(std::string& text);
template <> void PropertyFunctions<std::string>::Set(const std::string& text);
template <> void PropertyFunctions<std::string>::Get(std::string& text);
template <> void PropertyFunctions<std::u16string>::Set(const std::string& text);
template <> void PropertyFunctions<std::u16string>::Get(std::string& text);
template <> void PropertyFunctions<char16_t>::Set(const std::string& text);
template <> void PropertyFunctions<char16_t>::Get(std::string& text);
