#include "frame/hints/hint_history_dlg.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "frame/hints/hint_history.h"
#include "resources/frame_ids.h"

CHintHistoryDlg::CHintHistoryDlg(CWnd* parent) : CTextListDlg(IDD_HINT_HISTORY, parent) {}

bool CHintHistoryDlg::OnInitDialog() {
    constexpr int kColumnWidth = 800;
    CTextListDlg::OnInitDialog();
    BindControl(IDC_HISTORY_REFRESH, m_refresh);
    BindControl(IDC_HISTORY_CATEGORY, m_category);
    BindList(IDC_HISTORY_LIST, "重要信息", kColumnWidth);
    for (const HintCategory& category : HintCategories()) m_category.AddString(category.caption);
    m_category.SetCurSel(0);
    FillList();
    return true;
}

bool CHintHistoryDlg::OnCommand(UINT id, UINT code, HWND control) {
    const bool refill =
        (id == IDC_HISTORY_REFRESH && code == BN_CLICKED) || (id == IDC_HISTORY_CATEGORY && code == CBN_SELCHANGE);
    if (refill) FillList();
    return refill || CTextListDlg::OnCommand(id, code, control);
}

void CHintHistoryDlg::FillList() {
    ShowLines(HintsOfCategory(GetHintText(), HintCategories()[std::max(m_category.GetCurSel(), 0)]));
}
