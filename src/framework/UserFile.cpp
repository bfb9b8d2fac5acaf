/*
 * Replaces and reads whole files so that an interrupted save leaves an earlier one to fall back
 * on. Write puts the bytes in a temporary, flushes it, moves the present file to the backup name
 * and then moves the temporary into its place. Read tries the file and then the backup through the
 * caller's parser, and moves whichever is refused to a free ".damaged" name. Both sides depend on
 * the same ".bak" suffix. The step hook is one process-wide pointer shared by all writes.
 */
#include "framework/UserFile.h"
#include "core/CheckedReader.h"
#include "core/Directory.h"
#include "core/cFileStream.h"
#include "core/cLog.h"
#include "platform/File.h"
#include "platform/FileMove.h"
#include <filesystem>

namespace UserFile {
namespace {

UserFile::StepHook s_stepHook = nullptr;

void Reached(SaveStep step) {
    if (s_stepHook != nullptr) s_stepHook(step);
}

bool WriteTemporary(const std::string& temporary, const cMemoryStream& bytes) {
    cFileStream file(temporary, cFileStream::CreateAlways, cFileStream::AccessRead | cFileStream::AccessWrite,
                     cFileStream::ShareRead);
    // A short write counts as a failure. The stream is local, so it is gone before Write flushes
    // and renames the file.
    return file.IsOpen() && file.Write(bytes.GetData(), bytes.GetSize()) == bytes.GetSize();
}

// The whole file, parsed; false for a file that is missing or refused.
bool ReadWhole(const std::string& path, const Parser& parse) {
    cFileStream file(path, cFileStream::OpenExisting, cFileStream::AccessRead, cFileStream::ShareRead);
    if (!file.IsOpen()) return false;
    cMemoryStream bytes(file);
    return parse(bytes);
}

// "<file>.damaged", or with ".1", ".2" ... after it when that is taken:
// an older damaged file is not replaced.
std::string FreeAsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code error;
    // With "a.prf.damaged" taken, the next tries are "a.prf.damaged.1" and "a.prf.damaged.2". An
    // error while checking reads as not existing and ends the loop.
    for (int n = 1; std::filesystem::exists(platform::NativePath(aside), error); ++n)
        aside = path + ".damaged." + std::to_string(n);
    return aside;
}

// A damaged file keeps what the player saved, out of the way of the next save.
void SetAside(const std::string& path, const char* what) {
    const std::string aside = FreeAsideName(path);
    if (platform::MoveFileReplacing(path, aside))
        LOG_ERROR("The %s file \"%s\" is damaged; it is kept as \"%s\"", what, path.c_str(), aside.c_str());
    else
        LOG_ERROR("The %s file \"%s\" is damaged and could not be set aside; it is left in place", what,
                  path.c_str());
}

// True when the file exists and parse takes it; a refused file is set aside.
bool ReadOrSetAside(const std::string& path, const char* what, const Parser& parse) {
    if (!Exists(path)) return false;
    if (ReadWhole(path, parse)) return true;
    // Moving the refused file away also keeps the next Write from turning it into the backup in
    // place of a good one. ReadWhole has returned by now, so its stream no longer holds the file.
    SetAside(path, what);
    return false;
}

} // namespace

bool Exists(const std::string& path) {
    // The error_code overload reports a failed check as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(platform::NativePath(path), error);
}

void WriteHeader(cStream& stream, const std::string& magic, uint32_t version) {
    stream.Write(magic.data(), static_cast<uint32_t>(magic.size()));
    WriteU32(stream, version);
}

bool ReadHeader(CheckedReader& in, const std::string& magic, uint32_t version) {
    std::string read(magic.size(), '\0');
    uint32_t readVersion = 0;
    return in.Fits(1, read.size()) &&
           in.GetStream().Read(read.data(), static_cast<uint32_t>(read.size())) == read.size() &&
           read == magic && in.U32(readVersion) && readVersion == version;
}

void SetStepHook(StepHook hook) {
    s_stepHook = hook;
}

bool Write(const std::string& path, const cMemoryStream& bytes, const char* what) {
    const std::string temporary = path + ".tmp";
    const std::string backup = path + ".bak";
    const bool written = WriteTemporary(temporary, bytes);
    if (written) Reached(SaveStep::Written);
    // The flush comes before any rename: otherwise a power loss could leave the final name on
    // content that had not reached the disk.
    if (!written || !platform::FlushFile(temporary)) {
        LOG_ERROR("Could not write the %s file \"%s\"; the previous one stays", what, path.c_str());
        DeleteFileByName(temporary);
        return false;
    }
    Reached(SaveStep::Flushed);
    // The old backup is replaced only now, when the new content is complete in the temporary.
    // Without a present file this step is skipped and an existing backup stays as it is.
    if (Exists(path)) {
        if (!platform::MoveFileReplacing(path, backup)) {
            LOG_ERROR("Could not keep the %s file \"%s\" as its backup; the previous one stays", what,
                      path.c_str());
            DeleteFileByName(temporary);
            return false;
        }
        Reached(SaveStep::BackedUp);
    }
    // If this move fails after the backup step, nothing lies under the main name, and the next
    // Read finds the previous save in the backup.
    if (!platform::MoveFileReplacing(temporary, path)) {
        LOG_ERROR("Could not replace the %s file \"%s\"; the previous save stays", what, path.c_str());
        return false;
    }
    Reached(SaveStep::Replaced);
    return true;
}

bool Read(const std::string& path, const char* what, const Parser& parse) {
    // Noted before the first read, because a refused file is moved away and would look missing
    // afterwards.
    const bool present = Exists(path);
    if (ReadOrSetAside(path, what, parse)) return true;
    const std::string backup = path + ".bak";
    if (ReadOrSetAside(backup, what, parse)) {
        LOG_WARNING("The %s file \"%s\" was %s; its backup was read", what, path.c_str(),
                    present ? "damaged" : "missing");
        return true;
    }
    if (present) LOG_ERROR("The %s file \"%s\" has no readable backup", what, path.c_str());
    return false;
}

bool Delete(const std::string& path) {
    // The backup goes first. In the other order, a stop between the two deletions would let the
    // next Read bring the deleted content back from the backup.
    DeleteFileByName(path + ".bak");
    DeleteFileByName(path);
    return !Exists(path);
}

} // namespace UserFile
