#pragma once
#include "core/Color.h"
#include "core/Matrix4.h"
#include "core/PropertyBag.h"
#include "core/PropertyFunctions.h"
#include "core/PropertyValue.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "core/cDelegate.h"
#include <string>
#include <string_view>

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

// The functions behind a GUI value. Without a getter, the text stays as it
// was set.
template <> void PropertyFunctions<Matrix4>::Set(const std::string& text);
template <> void PropertyFunctions<Matrix4>::Get(std::string& text);
template <> void PropertyFunctions<Vector3>::Set(const std::string& text);
template <> void PropertyFunctions<Vector3>::Get(std::string& text);
template <> void PropertyFunctions<Color>::Set(const std::string& text);
template <> void PropertyFunctions<Color>::Get(std::string& text);
template <> void PropertyFunctions<Vector2>::Set(const std::string& text);
template <> void PropertyFunctions<Vector2>::Get(std::string& text);

// Binds a GUI value under the name, replacing what the name held (its text is
// handed to the new value, as PropertyBag::Bind does).
template <class T>
void BindGUIProperty(PropertyBag& bag, std::string_view name, const DelegatePtr<T&>& getter,
                     const DelegatePtr<const T&>& setter) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyFunctions<T>(getter, setter)));
}

// Binds a PropertyFunctions of a type that PropertyBag has no Bind for
// (float, std::u16string, char16_t) under the name.
template <class T>
void BindPropertyFunctions(PropertyBag& bag, std::string_view name, const DelegatePtr<T&>& getter,
                           const DelegatePtr<const T&>& setter) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyFunctions<T>(getter, setter)));
}
