#pragma once
#include <string>

// A path split into its parts. Only the backslash separates folders, so a "."
// inside a folder name is not taken for an extension.
//   data\gui\Main.Menu.TGA -> extension "tga", folder "data\gui",
//   name "Main.Menu", folderAndName "data\gui\Main.Menu".
struct FilePath {
    FilePath() = default;
    explicit FilePath(const std::string& fullPath);

    std::string path;          // as given
    std::string extension;     // after the name's last ".", lower-cased (ASCII); empty without "."
    std::string folder;        // before the last "\"; empty without "\"
    std::string name;          // after the last "\", without the extension and its "."
    std::string folderAndName; // folder + "\" + name, so "\" + name without a folder

    bool operator==(const FilePath&) const = default;
};
