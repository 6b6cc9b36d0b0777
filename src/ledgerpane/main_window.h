#pragma once

#include <memory>
#include <set>
#include <vector>

#include "controls/tab_ctrl.h"
#include "ledgerpane/page/query_page.h"
#include "ledgerpane/page/refusal_requery.h"

// The account window: a tab for each page that the trader is granted. It decides when a page has to query, and hands
// every bus call to the pages that have asked for it.
class CQueryMainDlg : public CxDialog {
public:
    CQueryMainDlg();

    bool WasClosed() const { return !Handle() && !m_tabPages.empty(); }
    PageRoutes& Routes() { return m_routes; }
    // Another page, whether or not it has a tab, made if it waited for its first use. Not for a page's constructor.
    template <class Page>
    Page& GetPage() {
        for (const auto& page : m_pages) {
            if (auto* const wanted = dynamic_cast<Page*>(page.get())) {
                MakePage(*wanted);
                return *wanted;
            }
        }
        throw std::logic_error("the page is not in the page list");
    }
    // Makes the window of a page that has a tab and waits for its first use; once.
    void MakePage(CQueryPage& page);

    // The visible tab's.
    PageKind CurrentPage() const;
    // For a tab's hot key. A page without a tab is ignored.
    void SelectPageByKind(PageKind kind);
    // The page queries when its tab is next chosen.
    void MarkForQuery(PageKind kind) { m_marked.insert(kind); }

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int width, int height) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnTimer(UINT_PTR id) override;

private:
    void AddWindowRoutes();
    void AddPageRoutes();
    void OnRefusedRow(TableWatch watch, const RowBlock& row, const std::string& fault);
    // Queries the pages that are due and waits for the next.
    void RequeryRefusedLists();
    void CreateIn(CWnd* parent);
    void Show();
    void ChooseTab(int index);
    // Makes the page first, if it waited.
    bool SelectTab(int index);
    void MarkAllPagesForQuery();
    void RequeryAccountPages();

    PageRoutes m_routes;
    CxTabCtrl m_tabs;
    std::vector<std::unique_ptr<CQueryPage>> m_pages;
    std::vector<CQueryPage*> m_tabPages;  // by tab index
    std::set<CQueryPage*> m_waiting;      // for their first use, with a tab but no window yet
    std::set<PageKind> m_marked{PageKind::Deals, PageKind::Positions, PageKind::Funds};
    bool m_shownBefore = false;
    RefusalRequery m_refusalRequery;
};
