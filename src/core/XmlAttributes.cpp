#include "core/XmlAttributes.h"
#include "core/TextUtils.h"
#include "core/cXmlNode.h"

namespace {

const std::string* FindValue(const cXmlNode* node, std::string_view attribute) {
    if (node == nullptr) return nullptr;
    const cXmlNode* found = node->FindAttribute(attribute);
    return found != nullptr ? &found->GetValue() : nullptr;
}

// Reads the next number of a "%d %d" or "%f %f" list into value; false, with
// value untouched, when the rest of the text does not start with one.
template <class T, class Parser> bool ReadNext(std::string_view& text, T& value, Parser parse) {
    size_t consumed = 0;
    const T number = parse(text, &consumed);
    if (consumed == 0) return false;
    value = number;
    text.remove_prefix(consumed);
    return true;
}

} // namespace

std::string GetXmlString(const cXmlNode* node, std::string_view attribute, std::string_view fallback) {
    const std::string* value = FindValue(node, attribute);
    return value != nullptr ? *value : std::string(fallback);
}

float GetXmlFloat(const cXmlNode* node, std::string_view attribute, float fallback) {
    const std::string* value = FindValue(node, attribute);
    return value != nullptr ? ParseFloat(*value) : fallback;
}

XmlColor GetXmlColor(const cXmlNode* node, std::string_view attribute, const XmlColor& fallback) {
    const std::string* value = FindValue(node, attribute);
    XmlColor color = fallback;
    if (value == nullptr) return color;
    std::string_view text = *value;
    auto parse = [](std::string_view part, size_t* consumed) { return ParseInt(part, consumed); };
    ReadNext(text, color.r, parse) && ReadNext(text, color.g, parse) && ReadNext(text, color.b, parse);
    return color;
}

Vector2 GetXmlVector2(const cXmlNode* node, std::string_view attribute, const Vector2& fallback) {
    const std::string* value = FindValue(node, attribute);
    Vector2 vector = fallback;
    if (value == nullptr) return vector;
    std::string_view text = *value;
    auto parse = [](std::string_view part, size_t* consumed) { return ParseFloat(part, consumed); };
    ReadNext(text, vector.x, parse) && ReadNext(text, vector.y, parse);
    return vector;
}

int32_t XmlAttributeToInt(const cXmlNode* attribute, int32_t& value) {
    if (attribute != nullptr) value = ParseInt(attribute->GetValue());
    return value;
}
