#include "ledgerpane/positions/position_view.h"

#include <algorithm>

#include "bus/calls/global_data_calls.h"
#include "bus/separated_text.h"
#include "ledgerpane/orders/order_cancels.h"
#include "resources/ledgerpane_ids.h"

namespace {

constexpr UINT kCancelItem = 1;
constexpr char kSplitterTip[] = "持仓与可撤之间可调整大小";

// In pixels.
constexpr int kMinPaneHeight = 30;
constexpr int kSplitterThickness = 2;
constexpr int kMinButtonWidth = 28;
constexpr int kButtonPadding = 6;
constexpr int kButtonGap = 2;

}  // namespace

CPositionViewDlg::CPositionViewDlg(Action queryPositions)
    : ActionPane(ShortcutGroup::Positions), m_queryPositions(std::move(queryPositions)) {
    HandOnOtherShortcuts();  // to the page, which holds the view
}

bool CPositionViewDlg::OnInitDialog() {
    ActionPane::OnInitDialog();
    AddQueryButton(IDC_POSITIONS_QUERY, m_queryPositions, kQueryPositionsKey);
    AddQueryButton(
        IDC_CANCELLABLE_QUERY, [this] { QueryCancellableOrders(); }, kQueryCancellableKey);
    CreateGrids();
    m_splitter.Create(CxSplitterCtrl::Orientation::Horizontal, kMinPaneHeight, -kMinPaneHeight, kMinPaneHeight,
                      kSplitterThickness, CxSplitterCtrl::Button::None, true, WS_CHILD, this, IDC_POSITIONS_SPLITTER);
    return false;
}

void CPositionViewDlg::CreateGrids() {
    m_positions.Create({}, this, IDC_POSITIONS_GRID, "QueryPosition");
    m_positions.CreateHoverTipLines({"双击明细生成对应平仓单", kSplitterTip});

    m_orders.Create({}, this, IDC_CANCELLABLE_GRID, "QueryPositDeleteOrder");
    m_orders.CreateHoverTipLines({"双击直接撤单", kSplitterTip});
    m_orders.UseStatusImages();
    const auto cancel = [this](int row) { CancelOrderInRow(m_orders, row, "查持仓双击撤单。"); };
    m_orders.SetDoubleClickAction(cancel);
    m_orders.AddMenuAction("撤单", kCancelItem, cancel, TellNoOrderToCancel);
}

void CPositionViewDlg::UpdateShortcutCaptions() {
    ActionPane::UpdateShortcutCaptions();
    ApplyLayout();
}

void CPositionViewDlg::ApplyLayout() {
    if (!m_splitter.Handle()) return;
    const OrderConfigParam settings = GetOrderConfigParam();
    const CRect area = GetClientRect();
    m_splitter.SetVisible(settings.showCancellableOrders);
    m_orders.SetVisible(settings.showCancellableOrders);
    GetDlgItem(IDC_CANCELLABLE_QUERY).SetVisible(settings.showCancellableOrders);
    if (!settings.showCancellableOrders) return PlacePane(IDC_POSITIONS_QUERY, m_positions, area);

    // A window that is too low for the trader's choice shows both panes all the same, and does not change that choice.
    const int lowest = area.bottom - kMinPaneHeight;
    const int split = std::max(std::min<int>(settings.positionSplitter, lowest), kMinPaneHeight);
    m_splitter.SetPosition(split);
    m_splitter.Place();
    PlacePane(IDC_POSITIONS_QUERY, m_positions, {area.left, area.top, area.right, split - kSplitterThickness / 2});
    PlacePane(IDC_CANCELLABLE_QUERY, m_orders, {area.left, split + kSplitterThickness / 2, area.right, area.bottom});
}

// Wide enough for the names of both shortcut keys.
int CPositionViewDlg::ButtonWidth() const {
    int width = kMinButtonWidth;
    for (const int id : {IDC_POSITIONS_QUERY, IDC_CANCELLABLE_QUERY}) {
        for (const std::string& line : SplitLines(GetDlgItemText(id))) {
            width = std::max<int>(width, MeasureText(line).cx + kButtonPadding);
        }
    }
    return width;
}

void CPositionViewDlg::PlacePane(int buttonId, WindowRef& grid, const CRect& area) {
    const int width = ButtonWidth();
    GetDlgItem(buttonId).MoveWindow({area.left, area.top, area.left + width, area.bottom});
    GetDlgItem(buttonId).Invalidate();
    grid.MoveWindow(area.Deflated(width + kButtonGap, 0, 0, 0));
}

void CPositionViewDlg::OnSize(UINT type, int width, int height) {
    ActionPane::OnSize(type, width, height);
    ApplyLayout();
}

bool CPositionViewDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != m_splitter.Handle()) return ActionPane::OnNotify(header, result);
    const int position = reinterpret_cast<const SplitterNotification&>(header).newPosition;
    ChangeOrderConfigParam([position](OrderConfigParam& settings) { settings.positionSplitter = position; });
    ApplyLayout();
    return true;
}
