/*
 * Loads one level file into the lists the board reads, and empties them again. Load begins with
 * Unload, parses into a local LevelData and moves the result into the members last, so a failed
 * read or a refused file never leaves half-filled lists.
 */
#include "board/LevelResource.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"

namespace {

constexpr const char* kSourceFile = "source\\LevelResource";

} // namespace

LevelResource::~LevelResource() {
    // A virtual call from a destructor stops at this class anyway; the qualified name makes that
    // plain.
    LevelResource::Unload();
}

bool LevelResource::Load() {
    Unload();
    cMemoryStream bytes;
    if (!GetDataSource().ReadInto(bytes)) return false;
    LevelData level;
    std::string reason;
    switch (ReadLevelFile(bytes, level, reason)) {
    case LevelReadResult::WrongMagic:
        LOG_AT(cLog::Error, kSourceFile, 53, "Incorrect \"%s\" file format", GetName().c_str());
        return false;
    case LevelReadResult::Refused:
        LOG_ERROR("Level \"%s\" refused: %s", GetName().c_str(), reason.c_str());
        return false;
    case LevelReadResult::Ok:
        break;
    }
    cells = std::move(level.cells);
    connections = std::move(level.connections);
    moveLines = std::move(level.moveLines);
    links = std::move(level.links);
    layoutName = std::move(level.layoutName);
    // The name must be in the member by now, since the lookup reads it from there.
    layout.SetByName(layoutName);
    trailer = level.trailer;
    m_loaded = true;
    return true;
}

bool LevelResource::Unload() {
    cells.clear();
    connections.clear();
    moveLines.clear();
    links.clear();
    layoutName.clear();
    layout.Release();
    m_loaded = false;
    return true;
}

void LevelResource::Register() {
    cResource::Register();
    ResourceRegistry<LevelResource>::Enter(GetName(), this);
}

void LevelResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<LevelResource>::Remove(GetName());
}
