#pragma once
#include "resources/cResource.h"

// A level file, "blf". What Load builds comes with the board.
class LevelResource : public cResource {
public:
    using cResource::cResource;
    bool Load() override { return true; }
    bool Unload() override { return true; }
    void Register() override {
        cResource::Register();
        ResourceRegistry<LevelResource>::Enter(GetName(), this);
    }
    void Unregister() override {
        cResource::Unregister();
        ResourceRegistry<LevelResource>::Remove(GetName());
    }
    [[nodiscard]] const char* GetTypeName() const override { return "blf"; }
};
