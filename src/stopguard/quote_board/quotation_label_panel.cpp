/*
 * Fetches the quote of one contract or combination, shows it on the board and hands clicks to the
 * order panel as proposals. SetContract blanks the board and loads the new quote, and the timer
 * repeats the fetch where polling is on. Each quote, whether fetched or passed in from outside,
 * goes through ShowQuote, which drops those of other contracts. It keeps the shown quote in
 * m_shown, and OnNotify works out the proposal from that.
 */
#include "stopguard/quote_board/quotation_label_panel.h"

#include "bus/calls/global_data_calls.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "bus/quotation/quotes.h"
#include "bus/tables/combinations.h"
#include "orderpanel/controls/panel_font.h"
#include "requests/quotes.h"
#include "winkit/dc.h"

namespace {

// With five levels a side the last day row ends at 314 + 14 = 328, so a further row of 18 pixels
// needs a higher board.
constexpr CSize kBoardSize(240, 334);
constexpr COLORREF kLineColor = RGB(64, 64, 64);
constexpr COLORREF kCaptionColor = RGB(150, 100, 50);
constexpr int kHeaderId = BoardCellId(BoardRow::Header, BoardColumn::Price);
constexpr UINT_PTR kRefreshTimer = 3;

// In pixels. A line and a gap stand above each section.
constexpr int kGap = 4;
constexpr int kRowHeight = 14;
constexpr int kHeaderHeight = 20;
constexpr int kHeaderWidth = 208;
constexpr int kEdgeWidth = 2;
constexpr int kVolumeWidth = 38;  // five digits of the substitute font, which is wider than 宋体
constexpr int kSections[] = {BoardRow::FirstAsk, BoardRow::Last, BoardRow::FirstBid, BoardRow::FirstDay};

// Adds one gap for each section that has begun by this row. The first ask is at 28 + 4 = 32. The
// last price, five rows on, is at 28 + 5 * 18 + 2 * 4 = 126, and Draw puts its line at 122.
int RowTop(int row) {
    int top = 28 + (row - BoardRow::FirstAsk) * (kRowHeight + kGap);
    for (const int first : kSections) top += row >= first ? kGap : 0;
    return top;
}

std::optional<QuoteRecord> FetchQuote(std::string_view exchange, std::string_view contract) {
    std::string unreported;
    return QueryContractQuote(exchange, contract, unreported);
}

// Needs the quotes of the combination and of both legs. Each fetch waits for the one before to
// succeed, and a failure at any step, the calculation included, gives no quote.
std::optional<QuoteRecord> FetchCombinationQuote(std::string_view code) {
    const std::optional<CombineContractRecord> record = FindCombineContract("", "", code);
    if (!record) return std::nullopt;
    const std::string_view exchange = FieldText(record->exchange);
    const std::string_view leg1 = FieldText(record->legs[0]), leg2 = FieldText(record->legs[1]);
    std::optional<QuoteRecord> quote = FetchQuote(exchange, code);
    const std::optional<QuoteRecord> first = quote ? FetchQuote(exchange, leg1) : std::nullopt;
    const std::optional<QuoteRecord> second = first ? FetchQuote(exchange, leg2) : std::nullopt;
    const CombinationDescriptor descriptor = DescribeCombination(exchange, FieldText(record->kind), code, leg1, leg2);
    return second && CalcQuotation(descriptor, *quote, *first, *second) ? quote : std::nullopt;
}

}  // namespace

bool CxQuotationLabelPanel::Create(CPoint at) {
    if (!CxLabelPanel::Create({at, kBoardSize}, m_panel, kDialogBackColor)) return false;
    // The fonts must exist before AddCells, because the label styles hold only their handles. As
    // members they stay alive for later paints.
    m_font = CFont(VaryFont(m_panel, kRowHeight));
    m_boldFont = CFont(VaryFont(m_panel, kRowHeight, FW_BOLD));
    m_headerFont = CFont(VaryFont(m_panel, kHeaderHeight, FW_BOLD));
    AddCells();
    // Without a positive interval, or while GetQuotationStatus() is true, no timer runs. The board
    // then changes only through SetContract, Refresh and ShowQuote.
    if (const int seconds = GetLoginInfo().QuotePollSeconds(); seconds > 0 && !GetQuotationStatus()) {
        SetTimer(kRefreshTimer, seconds * 1000);
    }
    return true;
}

void CxQuotationLabelPanel::AddCells() {
    using enum BoardColumn;
    constexpr const char* kLevelNames[kQuoteLevelCount] = {"①", "②", "③", "④", "⑤"};
    // In the order in which QuoteDisplayRecord::Cells fills the day rows. A change there has to be
    // made here too.
    constexpr const char* kDayCaptions[kBoardDayRowCount][2] = {
        {"涨停", "总手"}, {"跌停", "持仓"}, {"昨结", "最高"}, {"今结", "最低"}, {"昨收", "今开"}};

    const CxLabel::Style style{kCaptionColor, m_font.Handle(), m_boldFont.Handle()};
    const auto add = [&](int row, BoardColumn column, int left, int width, std::string_view text, bool enabled) {
        AddLabel({{left, RowTop(row)}, CSize(width, kRowHeight)}, BoardCellId(row, column), text, style, enabled);
    };
    const auto beginRow = [&](int row, std::string_view caption) {
        add(row, Caption, kGap, 28, caption, false);
        // Prices above the day rows are enabled, as are the totals of the levels. These are the
        // cells for which ProposalAt has an answer.
        add(row, Price, 40, 64, "", row < BoardRow::FirstDay);
    };
    const auto addLevel = [&](int row, const std::string& caption) {
        beginRow(row, caption);
        add(row, Volume, 124, kVolumeWidth, "", false);
        add(row, Total, 175, 50, "", true);
    };

    AddLabel({{kGap, kGap}, CSize(kHeaderWidth, kHeaderHeight)}, kHeaderId, "",
             {kBoardHeaderColor, m_headerFont.Handle(), m_headerFont.Handle()});
    for (int level = 0; level < kQuoteLevelCount; ++level) {
        // The same row arithmetic as in QuoteDisplayRecord::Levels, so that the ids of cells and
        // labels meet.
        addLevel(BoardRow::Last - 1 - level, Format("卖%s", kLevelNames[level]));
        addLevel(BoardRow::FirstBid + level, Format("买%s", kLevelNames[level]));
    }
    beginRow(BoardRow::Last, m_isCombination ? "价差" : "最新");
    if (!m_isCombination) add(BoardRow::Last, Volume, 112, 112, "", false);
    for (int row = BoardRow::FirstDay; const auto& [left, right] : kDayCaptions) {
        beginRow(row, left);
        add(row, Volume, 124, 28, right, false);
        // The row moves on only in this last call, after all cells of the day row have used it.
        add(row++, Total, 160, 70, "", false);
    }
}

void CxQuotationLabelPanel::Draw(CDC& dc) {
    const CRect client = GetClientRect();
    for (int edge = 0; edge < kEdgeWidth; ++edge) {
        dc.Draw3dRect(client.Deflated(edge, edge), kLineColor, kLineColor);
    }
    for (const int first : kSections) {
        dc.DrawLine({client.left, RowTop(first) - kGap}, {client.right, RowTop(first) - kGap}, kLineColor);
    }
}

void CxQuotationLabelPanel::SetContract(std::string_view contract) {
    m_contract = contract;
    // Until a new quote arrives, a click finds nothing to propose, and so cannot offer a price of
    // the previous contract.
    m_shown.reset();
    SetLabel(kHeaderId, contract, kBoardHeaderColor);
    // An empty quote serves only to list the ids of the cells to blank. This also clears the old
    // values when the fetch below fails.
    for (const BoardCell& cell : QuoteDisplayRecord({}, m_isCombination).Cells(0)) SetLabel(cell.id, "", cell.color);
    Refresh();
}

bool CxQuotationLabelPanel::ShowQuote(const QuoteRecord& quote) {
    // A quote may arrive for a contract the board no longer shows. False tells the caller that it
    // was not used.
    if (m_contract.empty() || FieldText(quote.contract) != m_contract) return false;
    m_shown.emplace(quote, m_isCombination);
    for (const auto& [id, text, color] : m_shown->Cells(TickDecimals(GetPriceTick(m_contract)))) {
        SetLabel(id, text, color);
    }
    // The panel gets the quote as it came in, without the marks for missing prices that the copy
    // in m_shown has.
    m_panel.OnQuotationUpdate(quote);
    return true;
}

void CxQuotationLabelPanel::Refresh() {
    if (m_contract.empty()) return;
    const std::optional<QuoteRecord> quote =
        m_isCombination ? FetchCombinationQuote(m_contract) : FetchQuote(GetContractExchange(m_contract), m_contract);
    // After a failed fetch the board keeps what it shows.
    if (quote) ShowQuote(*quote);
}

void CxQuotationLabelPanel::OnTimer(UINT_PTR) {
    // The timer goes on while the board is hidden, but no quotes are requested.
    if (IsWindowVisible()) Refresh();
}

bool CxQuotationLabelPanel::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.code != WM_LBUTTONDOWN) return CxLabelPanel::OnNotify(header, result);
    if (const auto proposal = m_shown ? m_shown->ProposalAt(static_cast<int>(header.idFrom)) : std::nullopt) {
        const QuoteRecord quote = m_shown->Quote();  // the panel's answer may clear the board
        // SendMessage returns after the panel has answered, so the click data can stay on the
        // stack.
        QuoteClickInfo click{{m_hWnd, 0, QuoteClickInfo::kCode}, quote, *proposal};
        m_panel.SendMessage(WM_NOTIFY, 0, static_cast<NMHDR*>(&click));
    }
    // A left press counts as handled even if it proposes nothing.
    return true;
}
