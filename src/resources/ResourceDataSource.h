#pragma once
#include "core/cSharedPtr.h"
#include "core/cStream.h"
#include <cstdint>
#include <string>

class cMemoryStream;

// Where a resource's bytes lie: a stream (an archive entry's window) with the
// name of the compression method of its bytes, or the path of a file, or
// nothing (a resource that its description defines completely). Copies share
// the stream; the last copy deletes it.
struct ResourceDataSource {
    ResourceDataSource() = default;
    // Stored bytes, encoded with method ("" when stored as they are).
    ResourceDataSource(cSharedPtr<cStream> source, std::string method);
    // A file's full path.
    explicit ResourceDataSource(std::string file);

    // Puts the decoded bytes into target and rewinds it (a file replaces
    // its content; stream bytes go in at its position).
    // False only for a source with neither stream nor path: a failed decode
    // or a missing file leaves target empty or partial and answers true.
    bool ReadInto(cMemoryStream& target);
    // Whether there is a stream or a path, that is, whether ReadInto can succeed.
    [[nodiscard]] bool HasData() const { return stream || !path.empty(); }
    // The stored size: for a compressed entry the compressed size; for a file
    // its size; 0 without either.
    [[nodiscard]] uint32_t GetSize() const;
    // The stream; for a file, one opened on it on the first call, which stays
    // the source's stream from then on; null without either.
    [[nodiscard]] cStream* GetStream();

    cSharedPtr<cStream> stream;
    std::string path;
    std::string method;
};
