// The settings file as the program reads it at start-up. Whatever the file
// holds, the folders and names the program sets for itself stay its own: a
// file that could change them would move the settings and log files.
#include "FuzzEnvironment.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr std::array<const char*, 5> kOwnSettings = {"short_name", "company name", "engine_directory",
                                                     "log_directory", "exe_directory"};

struct Start {
    std::string file;
    std::array<std::string, kOwnSettings.size()> own;
};

// A store as at start-up, before the load: a new one for every input, so
// that no setting of one input is left for the next.
cConfig& FreshSettings() {
    SingletoneBase::DestroyAll();
    cConfig& config = *cConfig::Instance();
    config.SetProperty("short_name", "fuzz");
    return config;
}

// The settings after a load without a file: what every load must leave them.
const Start& StartOnce() {
    static const Start start = [] {
        fuzz::StartPlatform();
        cConfig& config = FreshSettings();
        (void)config.Load();
        Start made;
        const std::string folder =
            fuzz::ScratchFolder() + "/data/" + config.GetProperty("company name") + "/fuzz";
        std::filesystem::create_directories(folder);
        made.file = folder + "/fuzz.xml";
        for (size_t i = 0; i < kOwnSettings.size(); ++i)
            made.own[i] = config.GetProperty(kOwnSettings[i]);
        return made;
    }();
    return start;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Start& start = StartOnce();
    fuzz::WriteFile(start.file, data, size);
    cConfig& config = FreshSettings();
    (void)config.Load();
    for (size_t i = 0; i < kOwnSettings.size(); ++i)
        if (config.GetProperty(kOwnSettings[i]) != start.own[i]) std::abort();
    return 0;
}
