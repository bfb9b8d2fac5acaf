#pragma once
#include "board/LevelFile.h"
#include "gui/GUIFormResource.h"
#include "resources/ResourceHandle.h"
#include "resources/cResource.h"
#include <string>
#include <vector>

// A level file, "blf": the lists the board is built from. The play screen
// reads them directly; a level whose last Load failed has empty lists and
// must be treated as missing (IsLoaded).
class LevelResource : public cResource {
public:
    using cResource::cResource;
    ~LevelResource() override;

    // Reads the file whole. A refused file logs one error naming the level
    // and the reason and leaves the lists empty.
    bool Load() override;
    // Empties the lists and releases the layout.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "blf"; }

    // The result of the last Load; AddRef does not look at it.
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }

    std::vector<LevelCellRecord> cells;
    std::vector<LevelConnectionRecord> connections;
    std::vector<LevelCellList> moveLines;
    std::vector<LevelCellList> links;
    // The window layout shown over the board, as named in the file (empty for
    // none), and held; a name that names no layout leaves the handle empty.
    std::string layoutName;
    ResourceHandle<GUIFormResource> layout;
    LevelTrailer trailer;

private:
    bool m_loaded = false;
};
