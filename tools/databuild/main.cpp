// databuild SOURCE GAME: assembles the packs "data" and "localization" in the
// runnable folder GAME from the sources in SOURCE (the repository's data/).
//
// Files are copied as they are, except description files (".resource"),
// which are checked and written out in the engine's XML layout. Every file
// format the engine reads gets its writer here, so that the sample data
// exercises every reader.
#include "DescriptionFile.h"
#include "FontFiles.h"
#include "ImageFiles.h"
#include "JournalImages.h"
#include "LevelFiles.h"
#include "ModelFiles.h"
#include "SceneFiles.h"
#include "ShaderFiles.h"
#include "SoundFiles.h"
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPacks[] = {"data", "localization"};

bool IsDescription(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".resource";
}

// Copies the source tree of one pack; returns how many files it wrote.
int AssemblePack(const fs::path& source, const fs::path& target) {
    // The pack is rebuilt from nothing, so a file removed from data/ leaves
    // the game's pack as well.
    fs::remove_all(target);
    fs::create_directories(target);
    if (!fs::is_directory(source)) return 0;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        const fs::path out = target / relative;
        if (entry.is_directory()) {
            fs::create_directories(out);
        } else if (entry.is_regular_file()) {
            if (IsDescription(entry.path())) {
                const DescriptionFile description = DescriptionFile::Read(entry.path());
                description.Write(out);
                files += WriteSceneModels(description, entry.path(), target);
            } else
                fs::copy_file(entry.path(), out, fs::copy_options::overwrite_existing);
            ++files;
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: databuild SOURCE_DATA_FOLDER GAME_FOLDER\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path game = argv[2];
    try {
        fs::create_directories(game);
        for (const char* pack : kPacks) {
            const int files = AssemblePack(source / pack, game / pack);
            std::cout << "databuild: " << pack << ": " << files << " files\n";
        }
        // Drawn and synthesised, not copied: written after the pack's sources are assembled.
        std::cout << "databuild: data: " << WriteSampleImages(game / "data") << " images\n";
        std::cout << "databuild: data: " << WriteSampleShaders(game / "data") << " shaders\n";
        std::cout << "databuild: data: " << WriteSampleSounds(game / "data") << " sounds\n";
        std::cout << "databuild: data: " << WriteHeldSounds(game / "data") << " held sounds\n";
        std::cout << "databuild: data: " << WriteSampleModels(source, game / "data") << " models and particle systems\n";
        std::cout << "databuild: data: " << WriteSampleFonts(source, game / "data") << " fonts\n";
        std::cout << "databuild: data: " << WriteSampleLevels(source, game / "data") << " levels\n";
        std::cout << "databuild: data: " << WriteJournalImages(game / "data") << " journal images\n";
    } catch (const std::exception& error) {
        std::cerr << "databuild: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
