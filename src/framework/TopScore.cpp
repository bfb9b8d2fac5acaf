/*
 * Writes the fixed part of a best-score entry and reads it back in the same order, each stopping
 * at the first field that fails.
 */
#include "framework/TopScore.h"
#include "core/CheckedReader.h"
#include "core/cStream.h"

bool TopScore::Save(cStream& stream) const {
    return WriteU32(stream, reserved[0]) && WriteU32(stream, reserved[1]) &&
           WriteWideString(stream, name) == name.size() * 2 && WriteFloat(stream, value);
}

bool TopScore::Load(cStream& stream) {
    CheckedReader in(stream);
    return in.U32(reserved[0]) && in.U32(reserved[1]) && in.WideText(name) && in.F32(value);
}
