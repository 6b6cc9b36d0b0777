#include "ledgerpane/related/related_page.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "ledgerpane/conditions/condition_page.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/page/plain_grid.h"
#include "ledgerpane/profit_loss/profit_loss_page.h"
#include "requests/cancels.h"
#include "resources/ledgerpane_conditions_ids.h"
#include "winkit/app.h"

namespace {

constexpr Shortcut kCancelOpeningKey{12001, "撤销开仓委托单(%s)"};
constexpr Shortcut kCancelClosingKey{12002, "撤销平仓委托单(%s)"};
constexpr Shortcut kModifyKey{12003, "修改止损止盈单(%s)"};
constexpr Shortcut kRefreshKey{12004, "刷新(%s)"};
constexpr Shortcut kClearKey{12005, "清空(%s)"};

constexpr int kButtons[] = {IDC_RELATED_CANCEL_OPENING, IDC_RELATED_CANCEL_CLOSING, IDC_RELATED_MODIFY,
                            IDC_RELATED_REFRESH, IDC_RELATED_CLEAR};
constexpr const char* kRowNames[] = {"开仓委托单号", "平仓委托单号", "止损止盈单号", "止损条件单号", "止盈条件单号"};
constexpr std::pair<const char*, int> kColumnWidths[] = {{"名称", 100}, {"内容", 100}, {"状态", 148}};
constexpr int kCellBytes = 50;

// In pixels.
constexpr int kGridWidth = 350, kGridHeight = 136, kTitleHeight = 24, kButtonsGap = 8, kButtonsWidth = 200;

constexpr COLORREF kNameBack = RGB(224, 255, 224), kValueBack = RGB(255, 255, 224);

}  // namespace

CQueryRelatedDlg::CQueryRelatedDlg(CQueryMainDlg& window) : CQueryPage(window, PageKind::RelatedOrders) {
    // While the trader types here, the frame takes no key for a shortcut.
    Routes().OnQuestion("_QueryChecked", [this] { return IsTyping(); });
}

void CQueryRelatedDlg::InitPage() {
    AddButton(
        IDC_RELATED_CANCEL_OPENING, [this] { OnCancelOpening(); }, kCancelOpeningKey);
    AddButton(
        IDC_RELATED_CANCEL_CLOSING, [this] { OnCancelClosing(); }, kCancelClosingKey);
    AddButton(
        IDC_RELATED_MODIFY, [this] { OnModify(); }, kModifyKey);
    AddButton(
        IDC_RELATED_REFRESH, [this] { OnRefresh(); }, kRefreshKey);
    AddButton(
        IDC_RELATED_CLEAR, [this] { OnClear(); }, kClearKey);
    InitGrid();
    SetOpeningNumber("");
    Show({});
}

void CQueryRelatedDlg::InitGrid() {
    CreatePlainGrid(m_grid, std::ssize(kColumnWidths), std::ssize(kColumnWidths), this, IDC_RELATED_GRID);
    m_grid.SetTitleRowHeight(kTitleHeight);
    m_grid.SetTextColors(false, kBlack, kValueBack, kValueBack);
    m_grid.DisableCursorBar();
    for (const auto& [title, width] : kColumnWidths) m_grid.AddColumn(title, kCellBytes, GridAlign::Left, width);
    for (const char* name : kRowNames) {
        const int row = m_grid.InsertRow(-1);
        m_grid.SetCellText(row, RelatedKey::Name, name);
        m_grid.SetCellColors(row, RelatedKey::Name, kGridColor, kNameBack);
    }
}

void CQueryRelatedDlg::LayOutContent(const CRect& area) {
    m_grid.MoveWindow(area.left, area.top, kGridWidth, kGridHeight);
    const int left = area.left + kGridWidth + kButtonsGap;
    LayOutButtonRow(*this, kButtons, {left, area.top, left + kButtonsWidth, area.bottom});
    // Alone in their lines, these are as wide as the two below them.
    const int width = GetDlgItem(IDC_RELATED_CLEAR).GetRectInParent().right - left;
    for (const int id : {IDC_RELATED_CANCEL_OPENING, IDC_RELATED_CANCEL_CLOSING, IDC_RELATED_MODIFY}) {
        WindowRef button = GetDlgItem(id);
        const CSize fitted = button.GetWindowRect().Size();
        button.Resize({std::max<int>(width, fitted.cx), fitted.cy});
    }
}

bool CQueryRelatedDlg::OnPageActivate(int activate, int) {
    if (activate == 1) SetOpeningNumber("");
    return true;
}

bool CQueryRelatedDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (!m_grid.AsEvent(header, GridEvent::EditEnded)) return CQueryPage::OnNotify(header, result);
    if (!NumberIn(kOpeningRow).empty()) OnRefresh();
    return true;
}

std::string CQueryRelatedDlg::NumberIn(Row row) const {
    return std::string(TrimText(m_grid.PeekCellText(row, RelatedKey::Number)));
}

void CQueryRelatedDlg::SetOpeningNumber(std::string_view number) {
    m_grid.SetCellText(kOpeningRow, RelatedKey::Number, number, GridCellType::Edit);
}

bool CQueryRelatedDlg::IsTyping() const {
    return m_grid.GetCellManager().GetEditWindow(kOpeningRow, RelatedKey::Number);
}

void CQueryRelatedDlg::Show(const RelatedOrders& related) {
    const std::pair<Row, const RelatedOrders::Entry&> rows[] = {{kOpeningRow, related.opening},
                                                                {kClosingRow, related.closing},
                                                                {kProfitLossRow, related.profitLoss},
                                                                {kStopLossRow, related.stopLoss},
                                                                {kTakeProfitRow, related.takeProfit}};
    for (const auto& [row, entry] : rows) {
        if (row != kOpeningRow) m_grid.SetCellText(row, RelatedKey::Number, entry.number);
        m_grid.SetCellText(row, RelatedKey::State, entry.state);
    }
    GetDlgItem(IDC_RELATED_CANCEL_OPENING).EnableWindow(related.opening.changeable);
    GetDlgItem(IDC_RELATED_CANCEL_CLOSING).EnableWindow(related.closing.changeable);
    GetDlgItem(IDC_RELATED_MODIFY).EnableWindow(related.profitLoss.changeable);
}

void CQueryRelatedDlg::OnRefresh() {
    if (IsTyping()) {
        m_grid.GetCellManager().FinishEdit();  // which refreshes, if a number was typed
        if (!NumberIn(kOpeningRow).empty()) return;
    }
    const std::string number = NumberIn(kOpeningRow);
    if (number.empty()) return OnClear();
    Show({});
    SetOpeningNumber(number);
    m_awaitsReply = true;
    MainWindow().GetPage<CQueryConditionDlg>().Query();
}

void CQueryRelatedDlg::OnConditionReply() {
    if (std::exchange(m_awaitsReply, false)) Show(FindRelatedOrders(NumberIn(kOpeningRow)));
}

void CQueryRelatedDlg::OnClear() {
    m_grid.GetCellManager().FinishEdit();
    SetOpeningNumber("");
    Show({});
    m_grid.EditCell(kOpeningRow, RelatedKey::Number);
}

void CQueryRelatedDlg::OnModify() {
    MainWindow().GetPage<CQueryProfitLossDlg>().Modify(NumberIn(kProfitLossRow));
}

void CQueryRelatedDlg::OnCancelOpening() {
    if (CancelOrderIn(kOpeningRow)) Show(FindRelatedOrders(NumberIn(kOpeningRow)));
}

bool CQueryRelatedDlg::CancelOrderIn(Row row) {
    // A number that is being typed is not the one whose orders are shown.
    if (IsTyping()) return false;
    const std::string number = NumberIn(row);
    const RowChain order = number.empty() ? RowChain() : GetTableRecord(kOrderTable, {{OrderCell::Number, number}});
    if (!order) {
        AppMessageBox(Format("委托单：%s，不存在！", number));
        return false;
    }
    if (MessageBox(Format("撤销委托单：%s ？", number), "撤销委托", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;

    std::string error;
    const bool sent = CancelOrder(ReplyTo(ReplyKind::CancelOrder), OrderRefOf(*order), error);
    AppMessageBox(sent ? Format("撤销委托单：%s\n撤销指令已经发出。", number) : error,
                  sent ? kSuccessBox : kFailureBox);
    return sent;
}
