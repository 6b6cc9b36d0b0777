#pragma once

#include <vector>

#include "ledgerpane/page/action_pane.h"
#include "ledgerpane/page/button_row.h"
#include "ledgerpane/page/page_grid.h"
#include "ledgerpane/page/page_kind.h"
#include "ledgerpane/page/page_routes.h"

class CQueryMainDlg;

// In pixels, round a page's content and below its button row.
inline constexpr int kPageMargin = 4;

// The base of the account window's pages; docs/account-window.md tells how to add one. The object lives for one
// login. It has a window only once the account window has one, and only if the trader is granted the page.
class CQueryPage : public ActionPane {
public:
    CQueryPage(CQueryMainDlg& window, PageKind kind);

    PageKind Kind() const { return m_kind; }
    // Whether the page may be made at its first use: see PageInfo. One that follows a table never is, since it
    // hears of the table's changes only while it has a window.
    bool WaitsForFirstUse() const { return InfoOf(m_kind).madeAtFirstUse && !m_followsTables; }
    // Asks the server for what the page shows.
    virtual void Query() {}
    // The page was chosen by its hot key: it queries if its list is empty, and gives that the focus.
    bool OnPageActivate(int activate, int reserved) override;
    void UpdateShortcutCaptions() override;

protected:
    CQueryMainDlg& MainWindow() const { return m_window; }
    bool IsCurrent() const;

    // For the constructor. Commands and replies arrive whether or not the page has a window; table changes only if so.
    PageRoutes& Routes() const;
    void OnBusCommand(const char* command, Action action);
    void Watch(TableWatch watch, PageRoutes::TableHandler handler);

    // Binds the controls and creates the grid. Captions and layout follow by themselves.
    virtual void InitPage() = 0;
    // The page's list, which fills the room below the button row. `layout` is its section of the grid layouts.
    void CreateGrid(PageGrid& grid, UINT id, std::string layout, std::string_view hoverTip = {});
    // The controls along the top, from left to right; see LayOutButtonRow.
    void SetButtonRow(std::vector<int> controlIds) { m_buttonRow = std::move(controlIds); }
    void LayOut();
    // `area` is what the margins and the button row leave.
    virtual void LayOutContent(const CRect& area);
    // For a page whose content stands at fixed margins in pixels from its edges: from the area that LayOutContent
    // gets, where the button row may have wrapped and reach below the fixed top.
    CRect FixedContent(const CRect& area, const CRect& margins) const;

    // Whether OnPageActivate queries at all.
    virtual bool QueriesWhenEmpty() const { return true; }

    bool OnInitDialog() final;
    void OnSize(UINT type, int width, int height) override;

private:
    CQueryMainDlg& m_window;
    PageKind m_kind;
    PageGrid* m_list = nullptr;
    std::vector<int> m_buttonRow;
    bool m_followsTables = false;
};
