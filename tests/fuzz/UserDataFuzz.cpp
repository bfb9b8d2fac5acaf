/*
 * Empties the scratch user folder and plants the input as its one file, so nothing an earlier
 * input left there is read with this one.
 */
#include "UserDataFuzz.h"
#include "FuzzEnvironment.h"
#include <filesystem>

namespace fuzz {

std::string PlantUserFile(const std::string& relative, const uint8_t* data, size_t size) {
    StartEngine();
    RegisterGameTypes();
    const std::string folder = ScratchFolder() + "/user";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/usersdata/profiles");
    WriteFile(folder + "/usersdata/" + relative, data, size);
    return folder;
}

} // namespace fuzz
