#pragma once
#include "board/ChipItem.h"
#include <memory>

// The layer of a power-up chip. So far it shows nothing.
class ChipBomb : public ChipItem {
public:
    explicit ChipBomb(const ChipItemValues* values = nullptr) : ChipItem(values) {}

    void Render(int /*layerSlot*/) override {}
    void SetColor(float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/) override {}
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override {
        return std::make_unique<ChipBomb>(values);
    }
};
