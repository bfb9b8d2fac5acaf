// fuzz_seeds <game folder> <seed folder>: the seed corpus of every fuzz
// target from the sample data the build wrote, one sub-folder per target.
// Files go as they are to the targets of their format; the described shaders
// are also saved as QVSRF files, and the small files of the data pack are
// built into an archive, stored and compressed, for the pack target.
#include "FuzzEnvironment.h"
#include "core/Directory.h"
#include "core/TextUtils.h"
#include "core/cMemoryStream.h"
#include "framework/cProfileManager.h"
#include "framework/cTopScoreManager.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "resources/cArchiver.h"
#include "resources/cResource.h"
#include "resources/cResourcePack.h"
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bigger files slow every mutation of the archive down; the readers of
// their formats have their own targets.
constexpr std::uintmax_t kMostPackedBytes = 16384;

const std::multimap<std::string, std::string> kTargetsByExtension = {
    {".xml", "xml"},
    {".resource", "xml"},
    {".resource", "description"},
    {".resource", "shader_description"},
    {".tga", "tga"},
    {".jpg", "jpeg"},
    {".mlf", "model"},
    {".psf", "particle"},
    {".wav", "wav"},
    {".ogg", "ogg"},
    {".fnt", "font_data"},
    {".blf", "level"},
};

// The GUI's resources of the packs, saved in the compiled form an archive
// holds, go to the target of their type.
const std::map<std::string, std::string> kTargetsByType = {
    {"text", "text"},
    {"font", "font"},
    {"form", "form"},
    {"scene", "scene"},
};

// A seed's file name: its path in the game folder (or a resource's name), flattened.
std::string SeedName(const fs::path& relative) {
    std::string name = relative.generic_string();
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return name;
}

void CopySeeds(const fs::path& game, const fs::path& seeds) {
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const auto [first, last] =
            kTargetsByExtension.equal_range(LowerCased(entry.path().extension().string()));
        for (auto target = first; target != last; ++target)
            fs::copy_file(entry.path(), seeds / target->second / SeedName(fs::relative(entry.path(), game)),
                          fs::copy_options::overwrite_existing);
    }
}

// The small files of the data pack, at their places in it, so that the
// shaders described there find their textures.
void CopySmallFiles(const fs::path& pack, const fs::path& packFolder) {
    for (const auto& entry : fs::recursive_directory_iterator(pack)) {
        if (!entry.is_regular_file() || entry.file_size() > kMostPackedBytes) continue;
        const fs::path relative = fs::relative(entry.path(), pack);
        fs::create_directories((packFolder / relative).parent_path());
        fs::copy_file(entry.path(), packFolder / relative, fs::copy_options::overwrite_existing);
    }
}

void WriteStream(const fs::path& path, const cMemoryStream& stream) {
    fuzz::WriteFile(path.string(), stream.GetData(), stream.GetSize());
}

// The pack of the small sample files, mounted as the program mounts a folder
// pack: its described shaders saved alone, and the whole pack as archives.
void WritePackSeeds(const fs::path& seeds, const fs::path& packFolder) {
    if (!SetWorkingDirectory(packFolder.parent_path().string())) return;
    cResourcePack pack(packFolder.filename().string());
    int shader = 0;
    for (const auto& resource : pack.GetResources()) {
        if (std::string(resource->GetTypeName()) != "shader") continue;
        cMemoryStream saved;
        resource->Save(saved);
        WriteStream(seeds / "shader_file" / ("described_" + std::to_string(shader++) + ".qvsrf"), saved);
    }
    for (const uint32_t mode : {cArchiver::kModeDefault, cArchiver::kModeStored}) {
        cMemoryStream archive;
        if (pack.WriteArchive(archive, mode))
            WriteStream(seeds / "pack" / ("sample_data_mode_" + std::to_string(mode)), archive);
    }
}

void WriteCompiledSeeds(const fs::path& game, const fs::path& seeds) {
    if (!SetWorkingDirectory(game.string())) return;
    for (const char* name : {"data", "localization"}) {
        const cResourcePack pack(name);
        for (const auto& resource : pack.GetResources()) {
            const auto target = kTargetsByType.find(resource->GetTypeName());
            if (target == kTargetsByType.end()) continue;
            cMemoryStream saved;
            resource->Save(saved);
            WriteStream(seeds / target->second / SeedName(resource->GetName()), saved);
        }
    }
}

// The three user-data files of a game with two players, one of whom played.
void WriteUserDataSeeds(const fs::path& seeds) {
    const fs::path folder = fs::path(fuzz::ScratchFolder()) / "seed_user";
    {
        GameProfileCreator creator(folder.string());
        cTopScoreManager scores(&creator);
        cProfileManager profiles(&creator);
        profiles.Create(u"Ann");
        profiles.Create(u"\u0411d");
        profiles.Select(u"Ann");
        Profile& profile = *Profile::GetCurrent();
        profile.chosen_totems = {1, 3};
        profile.chosen_powerups = {2};
        profile.won_levels = {0, 1};
        profile.medals[1] = 2;
        profile.spare_strings = {"spare"};
        profile.seen_dialogs["arrival"] = true;
        profile.played_minigames["minigame_0"] = true;
        ZorvatineTopScore::GetCurrent()->Add(u"Ann", 1234);
        ZorvatineTopScore::GetCurrent()->UpdateStageRecord(0, u"Ann", 300, 50.0f);
        scores.Save();
        profiles.Save();
    }
    const fs::path files = folder / "usersdata";
    for (const auto& [file, target] :
         {std::pair{"profiles.pmf", "profile_list"}, std::pair{"topscores.hsf", "best_score"},
          std::pair{"profiles/65110110.prf", "profile"}})
        fs::copy_file(files / file, seeds / target / "sample", fs::copy_options::overwrite_existing);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <game folder> <seed folder>\n");
        return 2;
    }
    const fs::path game = fs::absolute(argv[1]);
    const fs::path seeds = fs::absolute(argv[2]);
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fs::remove_all(seeds);
    for (const char* target :
         {"xml", "settings", "pack", "description", "tga", "jpeg", "shader_file", "shader_description",
          "model", "particle", "wav", "ogg", "font_data", "font", "text", "form", "scene", "level",
          "profile", "profile_list", "best_score"})
        fs::create_directories(seeds / target);
    const fs::path packFolder = fs::path(fuzz::ScratchFolder()) / "seedpack";
    CopySeeds(game, seeds);
    WriteCompiledSeeds(game, seeds);
    CopySmallFiles(game / "data", packFolder);
    WritePackSeeds(seeds, packFolder);
    WriteUserDataSeeds(seeds);
    return 0;
}
