#pragma once

// The wide-character classes that texts shown to the player need, built in
// so that they do not depend on which locales the system has installed.
// A character is one UTF-16 code unit.

// The simple lower-case mapping of Latin (ASCII, Latin-1, Latin Extended-A),
// Greek and Cyrillic letters; every other character maps to itself.
[[nodiscard]] char16_t WideToLower(char16_t c);

// Unicode's White_Space set: tab to carriage return, blank, next line,
// no-break space, the ogham space mark, the spaces U+2000 to U+200A, the
// line and paragraph separators, the narrow no-break and medium mathematical
// spaces, and the ideographic space.
[[nodiscard]] bool IsWideSpace(char16_t c);
