#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The user-data readers' shared set-up: a fresh engine with the GUI, and
// a user-data folder holding only the input, as the file at relative
// (under "usersdata"). Returns the user-data folder.
namespace fuzz {

std::string PlantUserFile(const std::string& relative, const uint8_t* data, size_t size);

} // namespace fuzz
