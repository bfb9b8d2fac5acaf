#pragma once
#include <string_view>

namespace platform {

// Gives the file at from the name to, replacing a file of that name in one
// step, as MoveFileEx with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH:
// from's content reaches the disk before the name changes, so after a crash
// or a power cut to holds either its old or its new content, never a part of
// it. Paths are the engine's (backslashes mapped). False, with both files as
// they were, when it fails; the reason is left in GetLastError.
bool MoveFileReplacing(std::string_view from, std::string_view to);

// Puts the file's written content on the disk (fsync). False when the file
// cannot be opened or flushed.
bool FlushFile(std::string_view path);

} // namespace platform
