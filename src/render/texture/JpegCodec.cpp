#include "render/texture/JpegCodec.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "render/texture/Image.h"
#include "render/texture/JpegStreamSource.h"
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr uint8_t kSignature[4] = {0xFF, 0xD8, 0xFF, 0xE0}; // start of image, APP0
// The sides come from the header alone, and libjpeg decodes a scan that ends
// early as grey: a file of a few hundred bytes could otherwise have gigabytes
// allocated and filled. No texture the devices take is larger than this.
constexpr uint64_t kMostPixels = uint64_t{4096} * 4096;

struct JpegErrorManager {
    jpeg_error_mgr manager; // first: libjpeg's pointer to it is one to the record
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's error exit must not return: after a fatal error the decompressor
// is in no state to go on, and asked again it reports the next error. So the
// exit leaves libjpeg with a long jump back into DecodeJpeg. Nothing on the
// way holds a destructor: this frame and libjpeg's are plain C.
[[noreturn]] void ExitOnError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings (corrupt data, a premature end) go to the log instead of stderr.
void OutputMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    LOG_WARNING("JPEG image: %s", text);
}

// The decoding between the creation and the destruction of the decompressor.
// Every object alive in this frame is trivially destructible, because the
// error exit jumps back to the setjmp below from inside libjpeg. The image
// belongs to the caller.
bool DecodeJpeg(jpeg_decompress_struct& info, JpegErrorManager& error, cStream& stream, Image& image) {
    if (setjmp(error.jump) != 0) return false;
    jpeg_create_decompress(&info);
    InstallJpegStreamSource(info, stream);
    (void)jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0) {
        std::strcpy(error.message, "the image has no pixels");
        return false;
    }
    if (uint64_t{info.image_width} * info.image_height > kMostPixels) {
        std::snprintf(error.message, sizeof error.message,
                      "the image declares %u x %u pixels, more than a texture holds", info.image_width,
                      info.image_height);
        return false;
    }
    (void)jpeg_start_decompress(&info);
    image.SetSize(info.output_width, info.output_height, static_cast<uint32_t>(info.output_components) * 8);
    // libjpeg delivers the top row first; the image keeps the bottom in row 0.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.GetRow(info.output_height - 1 - info.output_scanline);
        (void)jpeg_read_scanlines(&info, &row, 1);
    }
    (void)jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool JpegCodec::Load(Image& image, cStream& stream) const {
    const uint32_t start = stream.GetPosition();
    uint8_t signature[4] = {};
    const uint32_t read = stream.Read(signature, sizeof signature);
    stream.Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    if (read != sizeof signature || std::memcmp(signature, kSignature, sizeof signature) != 0) return false;

    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info); // jpeg_destroy_decompress sees no pool before the creation
    JpegErrorManager error;
    std::memset(&error, 0, sizeof error);
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = ExitOnError;
    error.manager.output_message = OutputMessage;

    Image decoded;
    bool decodedAll = false;
    try {
        decodedAll = DecodeJpeg(info, error, stream, decoded);
    } catch (const std::bad_alloc&) {
        std::strcpy(error.message, "not enough memory for the image");
    }
    jpeg_destroy_decompress(&info);
    if (!decodedAll) {
        LOG_ERROR("JPEG image: %s", error.message);
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool JpegCodec::Save(const Image& /*image*/, cStream& /*stream*/) const {
    LOG_ERROR("JPEG image: writing JPEG files is not supported");
    return false;
}
