#pragma once
#include <string>

// Texts of the current language by text id.
class GUITextTable {
public:
    // Empty for an unknown id.
    [[nodiscard]] std::u16string GetText(const std::string& id) const;
};
