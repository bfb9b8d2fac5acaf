/*
 * Mounts a pack from an archive file or a folder tree and can write the mounted resources out as
 * an archive. Both ways of mounting end in AddResource, which takes ownership and registers the
 * name. An archive holds the magic, the encoded string tables, the directory and then the entries'
 * bytes; it is checked as a whole before its first resource is created. A folder is walked by
 * changing the working directory, so each push needs its pop, while m_currentPath follows the walk
 * to build resource names.
 */
#include "resources/cResourcePack.h"
#include "core/Directory.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "platform/Folder.h"
#include "resources/StringVector.h"
#include "resources/cArchiveFile.h"
#include "resources/cArchiver.h"
#include "resources/cResourceManager.h"
#include <new>

namespace {

// Five u32 fields of 4 bytes each, as ReadPackDirectory reads them.
constexpr uint32_t kEntryBytes = 20;

// A narrow string whose count must fit in what is left of the stream.
bool ReadCheckedString(cStream& stream, std::string& text) {
    uint32_t length = 0;
    // The length is compared with the bytes left before the resize, so a damaged length cannot
    // cause a huge allocation.
    if (!ReadU32(stream, length) || length > stream.GetRemaining()) return false;
    text.resize(length);
    return length == 0 || stream.Read(text.data(), length) == length;
}

bool WriteAll(cStream& out, const cMemoryStream& bytes) {
    const uint32_t size = bytes.GetSize();
    return size == 0 || out.Write(bytes.GetData(), size) == size;
}

// The tables and the directory of an archive.
struct ArchiveContents {
    std::vector<std::string> methods, types, names;
    std::vector<PackEntry> entries;
};

// Reads the whole archive's tables and directory and checks them against
// the file: nothing that is mounted can make a read fall outside it. Null
// when the archive is whole, else what is wrong with it.
const char* ReadArchiveContents(cStream& in, ArchiveContents& contents) {
    uint32_t magic = 0;
    std::string blockMethod;
    uint32_t blockSize = 0;
    if (!ReadU32(in, magic) || magic != cResourcePack::kArchiveMagic)
        return "it does not start with the archive magic";
    if (!ReadCheckedString(in, blockMethod) || !ReadU32(in, blockSize) || blockSize > in.GetRemaining()) {
        return "its table block runs past the end of the file";
    }
    cMemoryStream stored, block;
    // Takes exactly the encoded block and leaves the input at the directory, which is read from
    // there further down.
    stored.CopyFrom(in, blockSize);
    if (!cArchiver::Instance()->Decompress(stored, block, blockMethod))
        return "its table block does not decode";
    // The lists are read from the current position, which after decoding need not be the start.
    block.Seek(0, cStream::SeekBegin);
    if (!ReadStringVector(block, contents.methods) || !ReadStringVector(block, contents.types) ||
        !ReadStringVector(block, contents.names)) {
        return "its string tables are truncated";
    }
    if (!ReadPackDirectory(in, contents.entries)) return "its directory runs past the end of the file";
    for (const PackEntry& entry : contents.entries) {
        // Added in 64 bits, since a 32-bit sum could wrap: offset 0xFFFFFFF0 with size 0x20 would
        // become 0x10 and pass.
        if (uint64_t{entry.offset} + entry.size > in.GetSize()) return "an entry lies outside the file";
        // OpenArchive indexes the tables with these values without a further check. An index equal
        // to the table's size is already outside.
        if (entry.typeIndex >= contents.types.size() || entry.nameIndex >= contents.names.size() ||
            entry.methodIndex >= contents.methods.size()) {
            return "an entry names a string outside the tables";
        }
    }
    return nullptr;
}

} // namespace

bool ReadPackDirectory(cStream& stream, std::vector<PackEntry>& entries) {
    entries.clear();
    uint32_t count = 0;
    // Dividing the bytes left avoids a product that could wrap: with 100 bytes left, a count of 5
    // passes and 6 is refused before anything is allocated.
    if (!ReadU32(stream, count) || count > stream.GetRemaining() / kEntryBytes) return false;
    entries.resize(count);
    for (PackEntry& entry : entries) {
        if (!ReadU32(stream, entry.offset) || !ReadU32(stream, entry.size) ||
            !ReadU32(stream, entry.typeIndex) || !ReadU32(stream, entry.nameIndex) ||
            !ReadU32(stream, entry.methodIndex)) {
            entries.clear();
            return false;
        }
    }
    return true;
}

bool WritePackDirectory(cStream& stream, const std::vector<PackEntry>& entries) {
    bool written = WriteU32(stream, static_cast<uint32_t>(entries.size()));
    for (const PackEntry& entry : entries) {
        // The write stands before the &&, so later fields are still written after a failure, while
        // a single failure keeps the result false.
        written = WriteU32(stream, entry.offset) && written;
        written = WriteU32(stream, entry.size) && written;
        written = WriteU32(stream, entry.typeIndex) && written;
        written = WriteU32(stream, entry.nameIndex) && written;
        written = WriteU32(stream, entry.methodIndex) && written;
    }
    return written;
}

cResourcePack::cResourcePack(const std::string& name) {
    Open(name);
}

cResourcePack::~cResourcePack() {
    // The registries hold plain pointers and the resource's destructor does not remove them. All
    // names therefore go first, before any object they lead to is deleted.
    for (auto& resource : m_resources)
        resource->Unregister();
    for (auto& resource : m_resources)
        resource.reset();
    m_resources.clear();
    m_archive.Reset();
}

void cResourcePack::AddResource(std::unique_ptr<cResource> resource) {
    if (!resource) return;
    // The move below empties the unique_ptr, so the pointer is taken first. The pack owns the
    // resource before the registry learns of it; a name already in the registry then leads to the
    // newer resource.
    cResource* added = resource.get();
    m_resources.push_back(std::move(resource));
    added->Register();
}

void cResourcePack::Open(const std::string& name) {
    m_currentPath.clear();
    const DirectoryListing listing(name);
    // A file of that name is taken as an archive and wins over a folder.
    if (!listing.GetFiles().empty()) {
        OpenArchive(name);
    } else if (!listing.GetFolders().empty()) {
        // The pack's own folder may be a link (an installation that keeps its
        // data elsewhere); only links inside it are not followed.
        if (PushDirectory(name)) {
            ScanFolder(std::string());
        } else {
            LOG_WARNING("The pack folder \"%s\" cannot be entered; the pack stays empty", name.c_str());
        }
        PopDirectory();
    }
}

void cResourcePack::OpenArchive(const std::string& name) {
    cSharedPtr<cArchiveFile> file(new cArchiveFile(name));
    if (!file->IsOpen()) return; // the file layer has logged it

    ArchiveContents contents;
    cArchiveEntryStream whole(file, 0, file->GetSize());
    const char* damage = nullptr;
    // The counts are checked against the bytes present, but a small encoded block can still decode
    // to more than memory holds.
    try {
        damage = ReadArchiveContents(whole, contents);
    } catch (const std::bad_alloc&) {
        damage = "its tables need more memory than is left";
    }
    if (damage != nullptr) {
        LOG_ERROR("Archive \"%s\" is damaged: %s; it is not mounted", name.c_str(), damage);
        return;
    }
    const auto& [methods, types, names, entries] = contents;

    // Kept only once the contents have passed; after a refusal the local references go and the
    // pack holds no file.
    m_archive = file;
    cResourceManager& manager = *cResourceManager::Instance();
    for (const PackEntry& entry : entries) {
        // Each resource gets its own window, and so its own read position, over the one shared
        // file. The method name goes along because the window yields the bytes as stored.
        const ResourceDataSource source(
            cSharedPtr<cStream>(new cArchiveEntryStream(m_archive, entry.offset, entry.size)),
            methods[entry.methodIndex]);
        AddResource(manager.CreateResource(types[entry.typeIndex], names[entry.nameIndex], source));
    }
}

void cResourcePack::ScanFolder(const std::string& sub) {
    const std::string saved = m_currentPath;
    if (!sub.empty()) {
        // Inside "ui", the folder "icons" makes the path "ui\icons"; the saved value brings back
        // "ui" on the way out.
        m_currentPath = m_currentPath.empty() ? sub : m_currentPath + "\\" + sub;
        // A folder that cannot be entered must not be listed in its parent's
        // place: that would scan the parent again under a deeper path.
        if (!PushDirectory(sub)) {
            // A failed push is popped as well, here and in Open.
            PopDirectory();
            LOG_WARNING("The pack folder \"%s\" cannot be entered; it is left out", m_currentPath.c_str());
            m_currentPath = saved;
            return;
        }
    }
    const DirectoryListing listing("*.*");
    for (const std::string& folder : listing.GetFolders()) {
        // Not followed, so a link that points back up the tree cannot make
        // the scan recurse for ever.
        if (platform::IsSymbolicLink(folder)) {
            const std::string link = m_currentPath.empty() ? folder : m_currentPath + "\\" + folder;
            LOG_WARNING("The link \"%s\" in a pack folder is not followed", link.c_str());
            continue;
        }
        // Subfolders come before the files of this folder. As a later registration replaces an
        // earlier one, a name described in both places leads to this folder's resource in the name
        // registry.
        ScanFolder(folder);
    }
    for (const FilePath& file : listing.GetFiles())
        AddFile(file);
    // The top call has an empty sub and pushed nothing; Open pops the pack's own folder.
    if (!sub.empty()) PopDirectory();
    m_currentPath = saved;
}

void cResourcePack::AddFile(const FilePath& file) {
    // Only the file name is lower-cased: "Menu.XML" in "Ui" becomes "Ui\menu.xml". In the pack's
    // own folder the path is empty, so the name starts with the backslash.
    const std::string name = m_currentPath + "\\" + LowerCased(file.name);
    // The full path is stored because the data may be read later, when the scan has left this
    // working directory.
    const ResourceDataSource source(GetWorkingDirectory() + "\\" + file.path);
    cResourceManager& manager = *cResourceManager::Instance();
    if (file.extension == "resource") {
        std::vector<std::unique_ptr<cResource>> described;
        manager.ReadDescriptionFile(source.path, described);
        // A description file that defines nothing usable, or cannot be opened, is mounted as a
        // resource of its own raw bytes.
        if (described.empty()) described.push_back(manager.CreateResource("data", name, source));
        for (auto& resource : described)
            AddResource(std::move(resource));
        return;
    }
    AddResource(manager.CreateResourceByExtension(file.extension, name, source));
}

bool cResourcePack::WriteArchive(cStream& out, uint32_t mode) {
    cArchiver& archiver = *cArchiver::Instance();
    out.SetSize(0);
    out.Seek(0, cStream::SeekBegin);

    std::vector<std::string> methods, types, names;
    // The list starts with the empty name, so method index 0 stands for stored bytes.
    archiver.ListMethods(methods);
    for (const auto& resource : m_resources) {
        const std::string type = resource->GetTypeName();
        // Each string is stored once and shared by index: resources of types xml, data, xml give
        // the table xml, data and the type indices 0, 1, 0.
        if (FindStringIndex(types, type) < 0) types.push_back(type);
        if (FindStringIndex(names, resource->GetName()) < 0) names.push_back(resource->GetName());
    }

    bool written = WriteU32(out, kArchiveMagic);
    cMemoryStream tables, block;
    WriteStringVector(tables, methods);
    WriteStringVector(tables, types);
    WriteStringVector(tables, names);
    std::string blockMethod;
    archiver.Compress(tables, block, cArchiver::kModeDefault, blockMethod);
    // The method's name stands unencoded ahead of the block, since a reader needs it to decode the
    // tables.
    written = WriteString(out, blockMethod) == blockMethod.size() && written;
    written = WriteU32(out, block.GetSize()) && written;
    written = WriteAll(out, block) && written;

    const uint32_t directory = out.GetPosition();
    std::vector<PackEntry> entries(m_resources.size());
    // Reserves the directory's place before the offsets are known. Its size depends only on the
    // count, 4 bytes plus 20 for each entry, so 3 resources reserve 64 bytes and the final
    // directory fits exactly.
    written = WritePackDirectory(out, entries) && written;
    for (size_t i = 0; i < m_resources.size(); ++i) {
        cResource& resource = *m_resources[i];
        cMemoryStream saved, encoded;
        resource.Save(saved);
        std::string method;
        // A resource that is not small is stored as it is, whatever mode the caller chose.
        archiver.Compress(saved, encoded, resource.IsSmall() ? mode : cArchiver::kModeStored, method);
        PackEntry& entry = entries[i];
        // Taken before the bytes are written, so it is where the entry starts.
        entry.offset = out.GetPosition();
        entry.size = encoded.GetSize();
        entry.typeIndex = static_cast<uint32_t>(FindStringIndex(types, resource.GetTypeName()));
        entry.nameIndex = static_cast<uint32_t>(FindStringIndex(names, resource.GetName()));
        // Compress reports the empty name or a registered one, and the list holds both, so the
        // search finds it.
        entry.methodIndex = static_cast<uint32_t>(FindStringIndex(methods, method));
        written = WriteAll(out, encoded) && written;
    }
    // Goes back to overwrite the reserved directory with the real entries. The stream's position
    // ends behind the directory, not at the end of the archive.
    written = out.Seek(static_cast<int32_t>(directory), cStream::SeekBegin) == directory && written;
    written = WritePackDirectory(out, entries) && written;
    return written;
}
