/*
 * Lets the user pick a contract and one of its exchange's seats, queries the rates on a button
 * press and shows them in a grid with a column per hedge kind, next to the margin of the positions
 * held. A change of either choice clears the results, as they belong to the pair that was queried.
 * The index of the chosen contract entry ties the parts together: m_exchanges gives its exchange,
 * which decides the seats, and m_seatsOf remembers for which entry they were filled.
 */
#include "ledgerpane/contracts/fee_rate_dialog.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/numbers.h"
#include "bus/tables/exchanges.h"
#include "ledgerpane/page/table_watch.h"
#include "resources/ledgerpane_contracts_ids.h"

namespace {

// Grid row n shows entry n of HedgeRates, so these labels must keep its order: the four margin
// rates, then the fees.
constexpr const char* kRateLabels[kRateCount] = {
    "买保证金率按金额收取",  "买保证金率按手数收取",  "卖保证金率按金额收取",  "卖保证金率按手数收取",
    "开平手续费按金额收取",  "开平手续费按手数收取",  "开平附加费1按金额收取", "开平附加费1按手数收取",
    "开平附加费2按金额收取", "开平附加费2按手数收取", "平今手续费按金额收取",  "平今手续费按手数收取",
    "平今附加费1按金额收取", "平今附加费1按手数收取", "平今附加费2按金额收取", "平今附加费2按手数收取",
    "交割手续费按金额收取",  "交割手续费按手数收取",
};

struct HedgeColumn {
    const char* title;
    COLORREF back;
};
// In the order of ContractRates. A COLORREF has blue in its high byte, so 0xE0FFFF is a light
// yellow, not a light cyan.
constexpr HedgeColumn kHedgeColumns[kHedgeCount] = {{"投机", 0xE0FFE0}, {"保值", 0xE0FFFF}, {"套利", 0xE0FFFF}};
constexpr int kLabelKey = 0;
constexpr int kFirstHedgeKey = 1;
constexpr int kColumnCount = kFirstHedgeKey + kHedgeCount;
constexpr int kCellBytes = 80;

// In pixels.
constexpr int kLabelWidth = 155;
constexpr int kRateWidth = 100;
constexpr int kTitleHeight = 24;
constexpr int kRowHeight = 22;
constexpr int kFontHeight = -12;
constexpr int kMargin = 4;
constexpr int kGridTop = 66;

// Adds up the rows of the position table that match both contract and seat. Without a match the
// sum is 0.
double EstimateHeldMargin(std::string_view contract, std::string_view seat, const ContractRates& rates) {
    const int multiplier = GetContractMultiplier(contract);
    double sum = 0;
    ForEachTableRow(kPositionTable, [&](const RowBlock& position, int) {
        if (position[PositionCell::Contract] != contract || position[PositionCell::Seat] != seat) return;
        sum += EstimateMargin(position, rates, multiplier);
    });
    return sum;
}

}  // namespace

CFeeRateDlg::CFeeRateDlg(std::string contract, CWnd* parent)
    : ActionDialog(IDD_FEE_RATES, parent), m_firstContract(std::move(contract)) {}

bool CFeeRateDlg::OnInitDialog() {
    ActionDialog::OnInitDialog();
    AddLabels({IDC_RATES_CONTRACT_LABEL, IDC_RATES_SEAT_LABEL});
    BindControl(IDC_RATES_CONTRACT, m_contract);
    BindControl(IDC_RATES_SEAT, m_seat);
    AddNotification(IDC_RATES_CONTRACT, CBN_SELCHANGE, [this] { OnContractChange(); });
    AddNotification(IDC_RATES_CONTRACT, CBN_SELENDCANCEL, [this] { KeepSeatsWithContract(); });
    AddNotification(IDC_RATES_CONTRACT, CBN_CLOSEUP, [this] { KeepSeatsWithContract(); });
    AddNotification(IDC_RATES_SEAT, CBN_SELCHANGE, [this] { ClearRates(); });
    AddButton(IDC_RATES_QUERY, [this] { QueryRates(); });
    BindControl(IDC_RATES_MARGIN, m_margin);
    m_boldFont = CFont(MakeLogFont(kFontFace, kFontHeight, FW_BOLD));
    AddLabel(IDC_RATES_MARGIN_LABEL).SetFont(m_boldFont.Handle());
    m_margin.EnableWindow(false);
    CreateGrid();
    LayOut();

    // Each contract is added to both lists in the same step, which keeps them parallel. This
    // relies on the combo box appending its entries: a sorted one would pair contracts with the
    // wrong exchanges.
    for (const RowBlock& contract : GetContractInfo()) {
        m_exchanges.emplace_back(contract[ContractCell::Exchange]);
        const int index = m_contract.AddString(contract[ContractCell::Code]);
        if (contract[ContractCell::Code] == m_firstContract) m_contract.SetCurSel(index);
    }
    // A selection made by code sends no CBN_SELCHANGE, so the seats are filled by a direct call.
    // The grid must exist by now, because the call also clears the rates.
    OnContractChange();
    return true;
}

void CFeeRateDlg::CreateGrid() {
    m_grid.Create(kColumnCount, kColumnCount, {}, this, IDC_RATES_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER);
    m_grid.SetTitleRowHeight(kTitleHeight);
    m_grid.SetTextRowHeight(kRowHeight);
    m_grid.SetTitleFont(MakeLogFont(kFontFace, kFontHeight));
    m_grid.SetTextFont(MakeLogFont(kFontFace, kFontHeight));
    m_grid.DisableCursorBar();
    m_grid.SetColumnSort(false);
    m_grid.AddColumn("内容", kCellBytes, GridAlign::Left, kLabelWidth);
    for (const HedgeColumn& column : kHedgeColumns) {
        m_grid.AddColumn(column.title, kCellBytes, GridAlign::Right, kRateWidth, 'N');
    }

    // Without the right to see fees only the margin rows are made. ShowRates goes by the number of
    // rows, so the fees then stay out of the grid although they were received.
    const int rowCount = QueryAvailableMenuItem(MenuItem::Fees) ? kRateCount : kMarginRateCount;
    for (int row = 0; row < rowCount; ++row) {
        m_grid.InsertRow(row);
        m_grid.SetCellText(row, kLabelKey, kRateLabels[row]);
        m_grid.SetCellColors(row, kLabelKey, kBlack, kWhite);
    }
}

void CFeeRateDlg::LayOut() {
    CRect area = GetClientRect().Deflated(kMargin, kMargin);
    area.top = kGridTop;
    // In a window lower than kGridTop the bottom would lie above the top; the grid then gets a
    // height of 0 instead of a negative one.
    area.bottom = std::max(area.bottom, area.top);
    m_grid.MoveWindow(area);
}

void CFeeRateDlg::OnSize(UINT type, int width, int height) {
    ActionDialog::OnSize(type, width, height);
    LayOut();
}

void CFeeRateDlg::OnContractChange() {
    ClearRates();
    m_seat.ResetContent();
    const int chosen = m_seatsOf = m_contract.GetCurSel();
    // With no contract chosen the seat list stays empty and m_seatsOf is negative, as GetCurSel
    // is.
    if (chosen < 0) return;
    for (const ExchangeRecord& exchange : GetExchanges()) {
        if (FieldText(exchange.code) != m_exchanges.at(chosen)) continue;
        const int index = m_seat.AddString(FieldText(exchange.seat));
        // The exchange's main seat is preselected; the others are there to choose.
        if (exchange.isMainSeat) m_seat.SetCurSel(index);
    }
}

void CFeeRateDlg::KeepSeatsWithContract() {
    if (m_contract.GetCurSel() != m_seatsOf) OnContractChange();
}

void CFeeRateDlg::QueryRates() {
    KeepSeatsWithContract();
    const int chosen = m_contract.GetCurSel();
    if (chosen < 0) return;
    const std::string contract = m_contract.GetItemText(chosen), seat = m_seat.GetItemText(m_seat.GetCurSel());
    std::string error;
    const ContractRates rates = QueryContractRates(m_exchanges.at(chosen), seat, contract, error);
    // Shown after a failure too: the rates are then all empty, so the grid is blank and the margin
    // comes to 0, while the hint gives the reason.
    ShowRates(rates);
    m_margin.SetWindowText(FormatTwoDecimals(EstimateHeldMargin(contract, seat, rates)));
    if (!error.empty()) SetHintText(HintType::Error, error);
}

void CFeeRateDlg::ShowRates(const ContractRates& rates) {
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        for (int hedge = 0; hedge < kHedgeCount; ++hedge) {
            // Column 0 holds the labels, so hedge kind 0 goes to column 1.
            m_grid.SetCellText(row, kFirstHedgeKey + hedge, rates[hedge][row]);
            m_grid.SetCellColors(row, kFirstHedgeKey + hedge, kBlack, kHedgeColumns[hedge].back);
        }
    }
}

void CFeeRateDlg::ClearRates() {
    // Empty rates blank the cells but still set their colours, so the columns have their
    // backgrounds before the first query.
    ShowRates({});
    m_margin.SetWindowText("");
}
