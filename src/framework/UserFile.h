#pragma once
#include "core/cMemoryStream.h"
#include <cstdint>
#include <functional>
#include <string>

// The files that hold what a player saved: the profile list, the profiles
// and the best scores. A save never leaves a cut file and a damaged file is
// never lost: it is set aside, and the backup of the save before is read.
class CheckedReader;

namespace UserFile {

// Every user file starts with its magic's characters and a u32 version.
void WriteHeader(cStream& stream, const std::string& magic, uint32_t version);
// True when the stream starts with exactly this magic and version.
[[nodiscard]] bool ReadHeader(CheckedReader& in, const std::string& magic, uint32_t version);

// The steps of a save, in their order.
enum class SaveStep {
    Written,  // the temporary "<file>.tmp" holds the new content
    Flushed,  // ... and it is on the disk
    BackedUp, // the previous file is now "<file>.bak" (skipped when there was none)
    Replaced, // the temporary has taken the file's name
};
// Called after each step of every Write, when set; null clears it. Tests stop
// a writer here to see what each step leaves on the disk.
using StepHook = void (*)(SaveStep);
void SetStepHook(StepHook hook);

// Writes bytes as the whole file through the steps above, so at every moment
// the file or its backup holds a whole save. A failed step is logged (what
// names the kind of file), the old file stays, and the result is false.
bool Write(const std::string& path, const cMemoryStream& bytes, const char* what);

// Reads the file with parse, which must leave what it fills untouched when it
// refuses the bytes. A refused file is damaged: logged and set aside as
// "<file>.damaged". The backup is then read the same way. True when either
// was read; false, logged unless the file simply does not exist yet, when
// neither could be.
using Parser = std::function<bool(cStream&)>;
bool Read(const std::string& path, const char* what, const Parser& parse);

// Whether the file itself is there (a backup does not count).
bool Exists(const std::string& path);

// Deletes the file with its backup; true when the file is gone.
bool Delete(const std::string& path);

} // namespace UserFile
