// An XML document as the engine reads every one: parsed whole by both
// readers (the merging one of the settings file and the one of "xml"
// resources, which keeps top-level elements apart), then written back and
// parsed again, since layouts and settings are saved as well as read.
#include "FuzzEnvironment.h"
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartPlatform();
    cMemoryStream stream;
    fuzz::Fill(stream, data, size);
    cXmlDocument elements;
    (void)elements.LoadElements(stream);

    cXmlDocument document;
    if (!fuzz::LoadDocument(document, data, size)) return 0;
    cMemoryStream saved;
    if (!document.Save(saved)) return 0;
    saved.Seek(0, cStream::SeekBegin);
    cXmlDocument again;
    (void)again.LoadStream(saved);
    return 0;
}
