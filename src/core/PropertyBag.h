#pragma once
#include "core/PropertyFunctions.h"
#include "core/PropertyValue.h"
#include "core/cSharedPtr.h"
#include <map>
#include <string>
#include <string_view>

// The entry of a property bag: the value, and the cached text through which
// it is read. The cached text also carries a value across a rebinding.
struct PropertySlot {
    cSharedPtr<PropertyValue> value;
    std::string cachedText;

    // Gives the text to the value; a slot without one gets a text store first.
    void SetText(const std::string& text);
    // The value's current text, written into the cached text first; a slot
    // without a value reads as its cached text, empty for a new slot.
    [[nodiscard]] const std::string& GetText();
};

// Named properties, ordered by name (compared byte by byte, case-sensitive).
// A value set by name before its owner binds a variable to that name waits
// in the bag as text and is handed over when the binding is made.
class PropertyBag {
public:
    // The slot of that name, created empty (no value, empty text) when new.
    PropertySlot& operator[](std::string_view name);

    // Puts value into the slot. A slot that held a value hands its current
    // text to the new one (an empty new value becomes a text store of it), so
    // text set by name before the binding reaches the bound variable at once;
    // binding to an empty slot applies nothing and the variable keeps its value.
    static void Bind(PropertySlot& slot, const cSharedPtr<PropertyValue>& value);

    // Bind a PropertyFunctions of the type; either delegate may be empty.
    void BindInt(std::string_view name, const DelegatePtr<int32_t&>& getter,
                 const DelegatePtr<const int32_t&>& setter);
    void BindString(std::string_view name, const DelegatePtr<std::string&>& getter,
                    const DelegatePtr<const std::string&>& setter);
    void BindBool(std::string_view name, const DelegatePtr<bool&>& getter,
                  const DelegatePtr<const bool&>& setter);

private:
    std::map<std::string, PropertySlot, std::less<>> m_slots;
};

// Bind a PropertyValueModifier on a variable that the caller owns and keeps
// alive as long as the binding is used.
void RegisterIntProperty(PropertyBag& bag, std::string_view name, int32_t* variable);
void RegisterFloatProperty(PropertyBag& bag, std::string_view name, float* variable);
void RegisterBoolProperty(PropertyBag& bag, std::string_view name, bool* variable);
