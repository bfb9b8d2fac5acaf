/*
 * Supplies a resource's bytes from one of two places: the stream if there is one, otherwise the
 * file at the path. ReadInto copies or decompresses them into memory, while GetSize only asks for
 * the stored size. GetStream turns a path into a lasting stream, after which the other calls use
 * that stream and no longer open the file themselves.
 */
#include "resources/ResourceDataSource.h"
#include "core/cFileStream.h"
#include "core/cMemoryStream.h"
#include "resources/cArchiver.h"

namespace {

// Loose files are opened read-only: a game installed where it may not write,
// as system packages install it, must still read every resource.
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kRead = 2;
constexpr uint32_t kShareRead = 2;

} // namespace

ResourceDataSource::ResourceDataSource(cSharedPtr<cStream> source, std::string encoding)
    : stream(std::move(source)), method(std::move(encoding)) {}

ResourceDataSource::ResourceDataSource(std::string file) : path(std::move(file)) {}

bool ResourceDataSource::ReadInto(cMemoryStream& target) {
    if (stream) {
        // Copies of the source share this stream, so an earlier read may have left it at any
        // position.
        stream->Seek(0, cStream::SeekBegin);
        if (!method.empty())
            cArchiver::Instance()->Decompress(*stream, target, method);
        else
            target.CopyFrom(*stream, cStream::WholeStream);
        target.Seek(0, cStream::SeekBegin);
        return true;
    }
    if (!path.empty()) {
        cFileStream file(path, kOpenExisting, kRead, kShareRead);
        target.LoadFrom(file);
        target.Seek(0, cStream::SeekBegin);
        return true;
    }
    return false;
}

uint32_t ResourceDataSource::GetSize() const {
    if (stream) return stream->GetSize();
    if (!path.empty()) return cFileStream(path, kOpenExisting, kRead, kShareRead).GetSize();
    return 0;
}

cStream* ResourceDataSource::GetStream() {
    if (!stream && !path.empty()) stream.Reset(new cFileStream(path, kOpenExisting, kRead, kShareRead));
    return stream.Get();
}
