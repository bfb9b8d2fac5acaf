/*
 * Implements the recording side of the fake host: forms that keep what they are told, and panel
 * reports turned into list entries. CreateForm makes one Form record, keeps it in forms for the
 * test and hands the board a FakeForm writing to the same record, so each side sees the other's
 * changes at once. Time does not move a form on; its phase changes through Show, Hide,
 * SetTransition or the test's own Enter.
 */
#include "board/support/FakeBoardHost.h"
#include "gui/GUIWindow.h"

namespace board_test {

namespace {

class FakeForm : public BoardForm {
public:
    explicit FakeForm(std::shared_ptr<FakeBoardHost::Form> record) : m_record(std::move(record)) {}
    [[nodiscard]] bool HasLayout() const override { return m_record->hasLayout; }
    void Show() override {
        ++m_record->shows;
        FakeBoardHost::Enter(*m_record, kAppear);
    }
    // A form in another phase goes to disappear with its visibility unchanged; a hidden one keeps
    // its phase, so only the count tells that Hide was called.
    void Hide() override {
        ++m_record->hides;
        if (m_record->phase != kHidden) m_record->phase = kDisappear;
    }
    [[nodiscard]] bool IsVisible() const override { return m_record->visible; }
    void SetVisible(bool visible) override { m_record->visible = visible; }
    [[nodiscard]] int32_t GetPhase() const override { return m_record->phase; }
    void SetTransition(int32_t phase) override { FakeBoardHost::Enter(*m_record, phase); }
    // Counts and does nothing else, so a phase lasts over as many updates as the test wants.
    void Update() override { ++m_record->updates; }
    void SetLevel(int32_t level) override { m_record->level = level; }
    void SetAnimation(const std::string& name) override { m_record->animations.push_back(name); }
    void SetAnimationLoop(const std::string& name, bool loop) override { m_record->loops[name] = loop; }
    [[nodiscard]] GUIWindow* FindChild(const std::string& name) const override {
        for (GUIWindow* child : m_record->children)
            if (child->GetName() == name) return child;
        return nullptr;
    }
    [[nodiscard]] std::vector<GUIWindow*> FindChildrenByObject(const std::string& object) const override {
        std::vector<GUIWindow*> found;
        for (GUIWindow* child : m_record->children)
            if (child->GetProperty("object") == object) found.push_back(child);
        return found;
    }

private:
    std::shared_ptr<FakeBoardHost::Form> m_record;
};

} // namespace

std::unique_ptr<BoardForm> FakeBoardHost::CreateForm(const std::string& name, const std::string& layout,
                                                     BoardForm::Kind kind) {
    auto record = std::make_shared<Form>();
    record->name = name;
    record->layout = layout;
    record->kind = kind;
    record->hasLayout = formsHaveLayout;
    // Layout flag and children are copied now; changing formsHaveLayout or formChildren afterwards
    // does not reach this form.
    if (const auto found = formChildren.find(name); found != formChildren.end()) record->children = found->second;
    forms.push_back(record);
    return std::make_unique<FakeForm>(record);
}

// Searches in order of creation, so the oldest form answers if a name occurs twice; null if none
// has it.
FakeBoardHost::Form* FakeBoardHost::FindForm(const std::string& name) const {
    for (const auto& form : forms)
        if (form->name == name) return form.get();
    return nullptr;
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
    // The colour shares the float field with points and coin counts; the place gets 0 for z.
    reports.push_back({"key", static_cast<float>(colour), {position.x, position.y, 0.0f}});
}

void FakeBoardHost::SandBonus() {
    reports.push_back({"sand bonus", 0.0f, {}});
}

void FakeBoardHost::AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) {
    reports.push_back({"coins", static_cast<float>(count), {position.x, position.y, 0.0f}, delay, withSound});
}

} // namespace board_test
