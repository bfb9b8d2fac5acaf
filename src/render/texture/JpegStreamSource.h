#pragma once
// Module-private: the libjpeg data source of JpegCodec.
#include <cstdio> // jpeglib.h uses FILE without including it
#include <jpeglib.h>

class cStream;

// Makes the decompressor read from the stream's position, in pieces of 4096
// bytes. The source and its buffer come from the decompressor's permanent
// pool and go with it. When the stream ends, the source hands out an
// end-of-image marker, so that a truncated file ends as a complete one.
void InstallJpegStreamSource(jpeg_decompress_struct& info, cStream& stream);
