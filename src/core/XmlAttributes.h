#pragma once
#include "core/Vector2.h"
#include <cstdint>
#include <string>
#include <string_view>

class cXmlNode;

// Attribute readers. The node may be null; a missing node or attribute gives
// the default. Numbers are read in the "C" form whatever the locale; text that
// holds no number gives what atof and sscanf give: 0, or the default for a
// component that is missing altogether.

// A colour as data files write it: three integers, "255 128 0".
struct XmlColor {
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;

    bool operator==(const XmlColor&) const = default;
};

[[nodiscard]] std::string GetXmlString(const cXmlNode* node, std::string_view attribute,
                                       std::string_view fallback);
// True for "1" or "true", false for any other text.
[[nodiscard]] bool GetXmlBool(const cXmlNode* node, std::string_view attribute, bool fallback);
// The value as atoi reads it: 0 for text that is no number.
[[nodiscard]] int32_t GetXmlInt(const cXmlNode* node, std::string_view attribute, int32_t fallback);
// A count: the value as atoi reads it, a negative one read as 0.
[[nodiscard]] uint32_t GetXmlCount(const cXmlNode* node, std::string_view attribute, uint32_t fallback);
// The value as atof reads it, narrowed to float: 0 for text that is no number.
[[nodiscard]] float GetXmlFloat(const cXmlNode* node, std::string_view attribute, float fallback);
// Three integers separated by white space ("%d %d %d"). Reading stops at the
// first component that is not a number; that one and those after it keep the
// default's values.
[[nodiscard]] XmlColor GetXmlColor(const cXmlNode* node, std::string_view attribute,
                                   const XmlColor& fallback);
// Two floats separated by white space ("%f %f"); a component that is not
// there keeps the default's value, as in GetXmlColor.
[[nodiscard]] Vector2 GetXmlVector2(const cXmlNode* node, std::string_view attribute,
                                    const Vector2& fallback);

// The attribute's value as atoi reads it (0 when it starts with no number),
// stored in value and returned. A null attribute leaves value as it was.
int32_t XmlAttributeToInt(const cXmlNode* attribute, int32_t& value);
