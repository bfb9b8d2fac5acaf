#include "core/PropertyFunctions.h"
#include "core/TextUtils.h"

namespace {

// Parses the text and hands the value to the setter, if there is one.
template <class T> void SetThrough(const DelegatePtr<const T&>& setter, const T& value) {
    if (setter) setter->Invoke(value);
}

// The value the getter fills; with no getter, the value-initialised one
// (0, false, empty), never an indeterminate one.
template <class T> T GetThrough(const DelegatePtr<T&>& getter) {
    T value{};
    if (getter) getter->Invoke(value);
    return value;
}

} // namespace

template <> void PropertyFunctions<int32_t>::Set(const std::string& text) {
    SetThrough(m_setter, PropertyTextToInt(text));
}
template <> void PropertyFunctions<int32_t>::Get(std::string& text) {
    text = PropertyText(GetThrough(m_getter));
}

template <> void PropertyFunctions<float>::Set(const std::string& text) {
    SetThrough(m_setter, PropertyTextToFloat(text));
}
template <> void PropertyFunctions<float>::Get(std::string& text) {
    text = PropertyText(GetThrough(m_getter));
}

template <> void PropertyFunctions<bool>::Set(const std::string& text) {
    SetThrough(m_setter, PropertyTextToBool(text));
}
template <> void PropertyFunctions<bool>::Get(std::string& text) {
    text = PropertyText(GetThrough(m_getter));
}

template <> void PropertyFunctions<std::string>::Set(const std::string& text) {
    SetThrough(m_setter, text);
}
template <> void PropertyFunctions<std::string>::Get(std::string& text) {
    if (m_getter) m_getter->Invoke(text);
}

template <> void PropertyFunctions<std::u16string>::Set(const std::string& text) {
    SetThrough(m_setter, ToWideString(text));
}
template <> void PropertyFunctions<std::u16string>::Get(std::string& text) {
    text = ToUtf8(GetThrough(m_getter));
}

template <> void PropertyFunctions<char16_t>::Set(const std::string& text) {
    const std::u16string wide = ToWideString(text);
    SetThrough(m_setter, wide.empty() ? u'\0' : wide.front());
}
template <> void PropertyFunctions<char16_t>::Get(std::string& text) {
    const char16_t character = GetThrough(m_getter);
    // The character 0 is "no character", the empty text, as Set reads it.
    text = character == u'\0' ? std::string() : ToUtf8(std::u16string_view(&character, 1));
}
