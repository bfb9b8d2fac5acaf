#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class cMemoryStream;
class cXmlDocument;

// What every fuzz target shares: the engine as the game has it before it
// mounts its packs, a private folder, and the input as a stream or a file.
namespace fuzz {

// The headless backend and the private folder; set once per process.
void StartPlatform();
// The engine made afresh for an input, with nothing left of the one before
// (its caches would grow without end, and a finding would depend on the
// inputs run before it): the application window and the render manager
// with its device, and every resource type the game reads registered.
void StartEngine();
// What the game registers above the engine once it has started it: the GUI
// system with its types (fonts, font data, texts, forms, scenes) and the
// level type "blf" with its extension.
void RegisterGameTypes();
// A folder of this process's own, made on the first call and removed at exit.
[[nodiscard]] const std::string& ScratchFolder();
// The bytes as a stream positioned at 0.
void Fill(cMemoryStream& stream, const uint8_t* data, size_t size);
// The bytes parsed as a whole document into document; false when they are no XML.
bool LoadDocument(cXmlDocument& document, const uint8_t* data, size_t size);
// The bytes as the whole content of the file.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);

} // namespace fuzz
