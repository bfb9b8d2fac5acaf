/*
 * Splits at the last backslash and then looks for a dot only in what follows, so ".cfg" gets an
 * empty name and the extension "cfg".
 */
#include "core/FilePath.h"
#include "core/TextUtils.h"

FilePath::FilePath(const std::string& fullPath) : path(fullPath) {
    const size_t slash = fullPath.rfind('\\');
    std::string fileName = fullPath;
    if (slash != std::string::npos) {
        folder = fullPath.substr(0, slash);
        fileName = fullPath.substr(slash + 1);
    }
    const size_t dot = fileName.rfind('.');
    if (dot != std::string::npos) {
        extension = LowerCased(fileName.substr(dot + 1));
        name = fileName.substr(0, dot);
    } else {
        name = fileName;
    }
    folderAndName = folder + "\\" + name;
}
