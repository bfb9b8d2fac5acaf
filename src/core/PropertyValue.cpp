/*
 * Converts property values to and from text, leaving numbers to the locale-independent TextUtils
 * functions, so that every binding type reads and writes the same forms.
 */
#include "core/PropertyValue.h"
#include "core/TextUtils.h"

int32_t PropertyTextToInt(const std::string& text) {
    return ParseInt(text);
}

float PropertyTextToFloat(const std::string& text) {
    return ParseFloat(text);
}

bool PropertyTextToBool(const std::string& text) {
    return text == "1" || text == "true";
}

std::string PropertyText(int32_t value) {
    return ToString(value);
}

std::string PropertyText(float value) {
    return ToString(value);
}

std::string PropertyText(bool value) {
    return value ? "true" : "false";
}
