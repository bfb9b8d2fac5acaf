/*
 * Stores named text properties and connects them to typed variables or delegates. Every binding
 * function wraps its target in a PropertyValue and goes through Bind, which carries over text
 * already held by the slot found by operator[].
 */
#include "core/PropertyBag.h"

void PropertySlot::SetText(const std::string& text) {
    if (!value) value.Reset(new PropertyValueStore);
    value->Set(text);
}

const std::string& PropertySlot::GetText() {
    if (value) value->Get(cachedText);
    return cachedText;
}

PropertySlot& PropertyBag::operator[](std::string_view name) {
    auto found = m_slots.find(name);
    // The std::string key is built only for a new name. Map nodes do not move, so slot references
    // handed out earlier survive this insertion.
    if (found == m_slots.end()) found = m_slots.emplace(std::string(name), PropertySlot{}).first;
    return found->second;
}

void PropertyBag::Bind(PropertySlot& slot, const cSharedPtr<PropertyValue>& value) {
    if (!slot.value) {
        slot.value = value;
        return;
    }
    // Read before the replacement, because the text comes from the old value. With "5" stored by
    // name, BindInt then sends 5 to its setter. An old string binding without a getter leaves
    // cachedText untouched, so that earlier text is carried over.
    const std::string text = slot.GetText();
    slot.value = value;
    slot.SetText(text);
}

void PropertyBag::BindInt(std::string_view name, const DelegatePtr<int32_t&>& getter,
                          const DelegatePtr<const int32_t&>& setter) {
    Bind((*this)[name], cSharedPtr<PropertyValue>(new PropertyFunctions<int32_t>(getter, setter)));
}

void PropertyBag::BindString(std::string_view name, const DelegatePtr<std::string&>& getter,
                             const DelegatePtr<const std::string&>& setter) {
    Bind((*this)[name], cSharedPtr<PropertyValue>(new PropertyFunctions<std::string>(getter, setter)));
}

void PropertyBag::BindBool(std::string_view name, const DelegatePtr<bool&>& getter,
                           const DelegatePtr<const bool&>& setter) {
    Bind((*this)[name], cSharedPtr<PropertyValue>(new PropertyFunctions<bool>(getter, setter)));
}

void RegisterIntProperty(PropertyBag& bag, std::string_view name, int32_t* variable) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyValueModifier<int32_t>(variable)));
}

void RegisterFloatProperty(PropertyBag& bag, std::string_view name, float* variable) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyValueModifier<float>(variable)));
}

void RegisterBoolProperty(PropertyBag& bag, std::string_view name, bool* variable) {
    PropertyBag::Bind(bag[name], cSharedPtr<PropertyValue>(new PropertyValueModifier<bool>(variable)));
}
