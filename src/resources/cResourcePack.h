#pragma once
#include "core/FilePath.h"
#include "core/cSharedPtr.h"
#include "resources/cResource.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cArchiveFile;
class cStream;

// One entry of an archive's directory: 20 bytes, five little-endian u32.
struct PackEntry {
    uint32_t offset = 0;      // of the stored data, from the start of the file
    uint32_t size = 0;        // of the stored data
    uint32_t typeIndex = 0;   // into the type table
    uint32_t nameIndex = 0;   // into the name table
    uint32_t methodIndex = 0; // into the method table; 0 is "" (stored)

    bool operator==(const PackEntry&) const = default;
};

// Reads the count N and N entries. False when the stream ends first or N
// needs more bytes than are left; the list is then empty.
bool ReadPackDirectory(cStream& stream, std::vector<PackEntry>& entries);
bool WritePackDirectory(cStream& stream, const std::vector<PackEntry>& entries);

// A mounted pack: every resource of a folder or of an archive file, created,
// registered and owned here; none is loaded by mounting.
//
// A folder pack names each file by the path of its folder inside the pack as
// spelled on disk, a backslash, and the file name without extension in lower
// case: "audio\game\chip_swap", or "\logo" at the top level. Files of
// sub-folders come before the folder's own files; links to folders met
// during the scan are not followed.
//
// Archive file (little-endian u32 numbers; a string is a u32 byte count and
// its bytes):
//   magic 0x5A464452 ("RDFZ"), the table block's method name, the block's
//   stored size S and the S bytes, the count N, N directory entries, then
//   the entries' stored data. The block decodes to three string tables:
//   methods ("" first), types, names.
class cResourcePack {
public:
    static constexpr uint32_t kArchiveMagic = 0x5A464452;

    // Mounts the folder or archive of that name in the working folder: a file
    // of that name is an archive, else a folder. A damaged archive is not
    // mounted: one error entry, an empty pack.
    explicit cResourcePack(const std::string& name);
    // Unregisters every resource, deletes them, then closes the archive.
    virtual ~cResourcePack();
    cResourcePack(const cResourcePack&) = delete;
    cResourcePack& operator=(const cResourcePack&) = delete;

    // Takes the resource over (null is ignored) and registers it.
    void AddResource(std::unique_ptr<cResource> resource);
    // Replaces out's content by the pack as an archive, every resource as
    // its Save writes it, encoded with mode where it IsSmall and stored
    // otherwise. The stream is left after the directory. False when the
    // stream took fewer bytes than written.
    bool WriteArchive(cStream& out, uint32_t mode);

    // In the order they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<cResource>>& GetResources() const { return m_resources; }

private:
    void Open(const std::string& name);
    void OpenArchive(const std::string& name);
    void ScanFolder(const std::string& sub);
    void AddFile(const FilePath& file);

    std::vector<std::unique_ptr<cResource>> m_resources;
    // During a folder scan, the folder being scanned relative to the pack's
    // folder, parts joined by backslashes; empty at the top level.
    std::string m_currentPath;
    cSharedPtr<cArchiveFile> m_archive; // null for a folder pack
};
