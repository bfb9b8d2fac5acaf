/*
 * Turns the text of XML attributes into typed values, with a fallback from the caller. The GetXml
 * functions look the attribute up through FindValue, which reports absence as null, and convert
 * text that is present with the parsers of TextUtils and PropertyValue. Colours and vectors go
 * through ReadNext, which takes one number at a time off the front of a view. Nothing here keeps
 * state or reports bad text.
 */
#include "core/XmlAttributes.h"
#include "core/PropertyValue.h"
#include "core/TextUtils.h"
#include "core/cXmlNode.h"

namespace {

// The pointer leads to the attribute's own string, so use it before the attribute changes. An
// attribute that is present but empty gives a non-null pointer and does not count as missing.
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
    // A parsed 0 and no number look alike in the result; consumed tells them apart.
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

bool GetXmlBool(const cXmlNode* node, std::string_view attribute, bool fallback) {
    const std::string* value = FindValue(node, attribute);
    return value != nullptr ? PropertyTextToBool(*value) : fallback;
}

int32_t GetXmlInt(const cXmlNode* node, std::string_view attribute, int32_t fallback) {
    const std::string* value = FindValue(node, attribute);
    return value != nullptr ? ParseInt(*value) : fallback;
}

uint32_t GetXmlCount(const cXmlNode* node, std::string_view attribute, uint32_t fallback) {
    const std::string* value = FindValue(node, attribute);
    if (value == nullptr) return fallback;
    const int32_t count = ParseInt(*value);
    // A direct cast would turn -1 into 4294967295.
    return count > 0 ? static_cast<uint32_t>(count) : 0u;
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
    // The chain stops at the first false: "255,128,0" sets r to 255, then the comma starts no
    // number, so g and b keep the fallback.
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
