/*
 * Collects the help's pages from its layout and shows one at a time. Both arrow handlers ask
 * ShowPage for the neighbour of m_currentPage without testing the ends themselves, because
 * ShowPage refuses an index out of range.
 */
#include "game/HelpWindow.h"
#include <string>

HelpWindow::HelpWindow() : GameMenuBase("help", nullptr) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\help_window"));
    for (int number = 1;; ++number) {
        std::vector<GUIWindow*> page;
        FindChildrenByObject(page, "page_" + std::to_string(number));
        if (page.empty()) break;
        m_pages.push_back(std::move(page));
    }
    ConnectChildEvent("ok", "on_click", MakeDelegate(&HideOnClick));
    ConnectChildEvent("arrow_left", "on_click", MakeDelegate(this, &HelpWindow::OnPrevPage));
    ConnectChildEvent("arrow_right", "on_click", MakeDelegate(this, &HelpWindow::OnNextPage));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::Show() {
    GameMenuBase::Show();
    ShowPage(0);
}

void HelpWindow::ShowPage(int32_t page) {
    const auto count = static_cast<int32_t>(m_pages.size());
    // This must come before anything is changed: a refused index leaves the windows, the arrows
    // and m_currentPage as they were. With no pages count is 0, so even ShowPage(0) ends here.
    if (page < 0 || page >= count) return;
    for (int32_t j = 0; j < count; ++j)
        for (GUIWindow* window : m_pages[static_cast<size_t>(j)])
            window->SetVisible(j == page);
    m_currentPage = page;
    if (GUIWindow* left = FindChild("arrow_left"); left != nullptr) left->SetEnabled(page != 0);
    if (GUIWindow* right = FindChild("arrow_right"); right != nullptr) right->SetEnabled(page != count - 1);
}

void HelpWindow::OnPrevPage(GUIWindow* /*clicked*/) {
    ShowPage(m_currentPage - 1);
}

void HelpWindow::OnNextPage(GUIWindow* /*clicked*/) {
    ShowPage(m_currentPage + 1);
}

void HideOnClick(GUIWindow* clicked) {
    // The search starts at the clicked window itself, and the return after the first form found
    // keeps outer forms open.
    for (GUIWindow* window = clicked; window != nullptr; window = window->GetParent())
        if (auto* form = dynamic_cast<GameForm*>(window); form != nullptr) {
            form->Hide();
            return;
        }
}
