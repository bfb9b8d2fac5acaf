#include "board/support/FakeBoardHost.h"

namespace board_test {

namespace {

class FakeForm : public BoardForm {
public:
    explicit FakeForm(std::shared_ptr<FakeBoardHost::Form> record) : m_record(std::move(record)) {}
    void Show() override {
        ++m_record->shows;
        m_record->visible = true;
    }
    [[nodiscard]] bool IsVisible() const override { return m_record->visible; }

private:
    std::shared_ptr<FakeBoardHost::Form> m_record;
};

} // namespace

std::unique_ptr<BoardForm> FakeBoardHost::CreateForm(const std::string& name, const std::string& layout) {
    forms.push_back(std::make_shared<Form>(Form{name, layout, 0, false}));
    return std::make_unique<FakeForm>(forms.back());
}

void FakeBoardHost::PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop) {
    sounds.push_back({sound ? sound->GetName() : std::string(), loop});
}

void FakeBoardHost::AddScore(int32_t points, const Vector3& position) {
    reports.push_back({"score", static_cast<float>(points), position});
}

void FakeBoardHost::AddMana(float amount) {
    reports.push_back({"mana", amount, {}});
}

void FakeBoardHost::UpdateKeys(int32_t colour, const Vector2& position) {
    reports.push_back({"key", static_cast<float>(colour), {position.x, position.y, 0.0f}});
}

void FakeBoardHost::SandBonus() {
    reports.push_back({"sand bonus", 0.0f, {}});
}

void FakeBoardHost::AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) {
    reports.push_back({"coins", static_cast<float>(count), {position.x, position.y, 0.0f}, delay, withSound});
}

} // namespace board_test
