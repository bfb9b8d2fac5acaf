#include "gui/GUITextTable.h"

std::u16string GUITextTable::GetText(const std::string& /*id*/) const { return {}; }
