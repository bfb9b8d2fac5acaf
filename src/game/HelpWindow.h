#pragma once
#include "framework/GameMenuBase.h"
#include <cstdint>
#include <vector>

// The paged help, built from "gui\windows\help_window": page i holds the
// direct children whose "object" is "page_" followed by i + 1, up to the
// first number that no child carries. One page shows at a time; the arrows
// turn the pages and "ok" closes the help.
class HelpWindow : public GameMenuBase {
public:
    HelpWindow();
    ~HelpWindow() override;

    // Starts at the first page.
    void Show() override;
    // Nothing for an index without a page. Shows the page's windows alone and
    // enables each arrow while there is a page on its side.
    void ShowPage(int32_t page);

    void OnPrevPage(GUIWindow* clicked);
    void OnNextPage(GUIWindow* clicked);

    [[nodiscard]] int32_t GetCurrentPage() const { return m_currentPage; }
    [[nodiscard]] size_t GetPageCount() const { return m_pages.size(); }

private:
    std::vector<std::vector<GUIWindow*>> m_pages; // the windows are the form's children
    int32_t m_currentPage = 0;
};

// The click handler that only hides the form it is bound in: the nearest
// form among the clicked window and its ancestors.
void HideOnClick(GUIWindow* clicked);
