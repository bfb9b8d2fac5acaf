#pragma once
#include "core/Color.h"
#include "core/Matrix4.h"
#include "core/PropertyBag.h"
#include "core/PropertyValue.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "core/cDelegate.h"
#include <string>
#include <string_view>
#include <type_traits>

// The value types that windows add to the property bag, read and written as
// space-separated "%f" numbers:
//   matrix   twelve numbers, a 4 x 3 matrix row by row; the fourth column is
//            always 0, 0, 0, 1
//   Vector3  three numbers
//   Color    four numbers, R G B A
//   Vector2  two numbers
// Reading stops at the first text that is not a number; the numbers left out
// keep the identity (matrix), 1 (colour) or 0 (vectors).
void PropertyTextTo(std::string_view text, Matrix4& out);
void PropertyTextTo(std::string_view text, Vector3& out);
void PropertyTextTo(std::string_view text, Color& out);
void PropertyTextTo(std::string_view text, Vector2& out);

[[nodiscard]] std::string PropertyText(const Matrix4& value);
[[nodiscard]] std::string PropertyText(const Vector3& value);
[[nodiscard]] std::string PropertyText(const Color& value);
[[nodiscard]] std::string PropertyText(const Vector2& value);

// A pair of functions behind a GUI value; either may be empty. Without a
// setter, setting does nothing; without a getter, the text stays as it was set.
template <class T> class GUIPropertyFunctions final : public PropertyValue {
    static_assert(std::is_same_v<T, Matrix4> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                      std::is_same_v<T, Vector2>,
                  "GUI functions exist for Matrix4, Vector3, Color and Vector2");

public:
    using Getter = DelegatePtr<T&>;
    using Setter = DelegatePtr<const T&>;

    GUIPropertyFunctions(Getter getter, Setter setter)
        : m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    void Set(const std::string& text) override {
        if (!m_setter) return;
        T value{};
        PropertyTextTo(text, value);
        m_setter->Invoke(value);
    }
    void Get(std::string& text) override {
        if (!m_getter) return;
        T value{};
        m_getter->Invoke(value);
        text = PropertyText(value);
    }

private:
    Getter m_getter;
    Setter m_setter;
};

// Binds a GUI value under the name, replacing what the name held (its text is
// handed to the new value, as PropertyBag::Bind does).
template <class T>
void BindGUIProperty(PropertyBag& bag, std::string_view name, const DelegatePtr<T&>& getter,
                     const DelegatePtr<const T&>& setter) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new GUIPropertyFunctions<T>(getter, setter)));
}

// Binds a PropertyFunctions of a type that PropertyBag has no Bind for
// (float, std::u16string, char16_t) under the name.
template <class T>
void BindPropertyFunctions(PropertyBag& bag, std::string_view name, const DelegatePtr<T&>& getter,
                           const DelegatePtr<const T&>& setter) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyFunctions<T>(getter, setter)));
}
