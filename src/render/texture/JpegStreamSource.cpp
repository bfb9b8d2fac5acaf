/*
 * Feeds libjpeg from a cStream through the callbacks of a source manager. InstallJpegStreamSource
 * hangs a record on info.src; libjpeg then calls InitSource once before reading, FillInputBuffer
 * whenever the buffer runs dry and SkipInputData to pass over data it does not need. Each of these
 * finds the stream and the buffer again through info->src. The decompressor must already be
 * created, because its memory manager supplies the record, and the stream must outlive the
 * decoding.
 */
#include "render/texture/JpegStreamSource.h"
#include "core/cStream.h"
#include <new>

namespace {

constexpr uint32_t kBufferSize = 4096;
constexpr JOCTET kEndOfImage[2] = {0xFF, 0xD9};

struct JpegStreamSource {
    jpeg_source_mgr manager; // first: libjpeg's pointer to it is one to the record
    cStream* stream;         // borrowed
    JOCTET* buffer;          // kBufferSize bytes from the permanent pool
    boolean startOfFile;
};

JpegStreamSource& SourceOf(j_decompress_ptr info) {
    return *reinterpret_cast<JpegStreamSource*>(info->src);
}

void InitSource(j_decompress_ptr info) {
    SourceOf(info).startOfFile = TRUE;
}

boolean FillInputBuffer(j_decompress_ptr info) {
    JpegStreamSource& source = SourceOf(info);
    uint32_t count = source.stream->Read(source.buffer, kBufferSize);
    // FALSE would tell libjpeg that input is suspended, and the scanline loop in JpegCodec would
    // then turn without progress. So an empty read still yields two bytes and TRUE.
    if (count == 0) {
        source.buffer[0] = kEndOfImage[0];
        source.buffer[1] = kEndOfImage[1];
        count = 2;
    }
    source.manager.next_input_byte = source.buffer;
    source.manager.bytes_in_buffer = count;
    source.startOfFile = FALSE;
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    JpegStreamSource& source = SourceOf(info);
    auto left = static_cast<std::size_t>(count);
    // With 100 bytes buffered and 5000 to skip, 4900 are left after the first pass and 804 after a
    // full refill of 4096; the next refill covers those. Past the end of the stream each refill
    // brings two bytes, so the loop still ends.
    while (left > source.manager.bytes_in_buffer) {
        left -= source.manager.bytes_in_buffer;
        (void)FillInputBuffer(info);
    }
    source.manager.next_input_byte += left;
    source.manager.bytes_in_buffer -= left;
}

// The pool owns the memory and the caller the stream, so nothing is released. The stream may stand
// beyond the image's end, as it is read in whole buffers.
void TermSource(j_decompress_ptr /*info*/) {}

} // namespace

void InstallJpegStreamSource(jpeg_decompress_struct& info, cStream& stream) {
    auto* common = reinterpret_cast<j_common_ptr>(&info);
    // A second call reuses the record and buffer, so a source already present must be one
    // installed here.
    if (info.src == nullptr) {
        void* memory = (*info.mem->alloc_small)(common, JPOOL_PERMANENT, sizeof(JpegStreamSource));
        auto* source = new (memory) JpegStreamSource{};
        source->buffer = static_cast<JOCTET*>(
            (*info.mem->alloc_small)(common, JPOOL_PERMANENT, kBufferSize * sizeof(JOCTET)));
        info.src = &source->manager;
    }
    JpegStreamSource& source = SourceOf(&info);
    source.manager.init_source = InitSource;
    source.manager.fill_input_buffer = FillInputBuffer;
    source.manager.skip_input_data = SkipInputData;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = TermSource;
    // An empty buffer makes libjpeg's first read call FillInputBuffer.
    source.manager.bytes_in_buffer = 0;
    source.manager.next_input_byte = nullptr;
    source.stream = &stream;
}
