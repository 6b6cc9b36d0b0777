/*
 * Turns a page's grid and the gateway's books into lists of text lines that a test can compare
 * directly. Shown reads the grid and Booked the gateway, and for each page both pick the same
 * figures in the same order. Rows are sorted because the two sides may list them differently,
 * while the funds follow the order of kFunds on both sides.
 */
#include "tests/terminal/driver/page_comparison.h"

#include "bus/cells/deal_cells.h"
#include "bus/cells/funds_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/codes/trade_codes.h"
#include "ledgerpane/deals/deal_grid.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/positions/cancel_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "resources/ledgerpane_ids.h"

namespace {

// Indexed by the value of Page, so the order here must follow that enum: Page::Deals is 2 and
// picks IDC_DEALS_GRID.
constexpr int kGridIds[] = {IDC_ORDERS_GRID, IDC_CANCELLABLE_GRID, IDC_DEALS_GRID, IDC_POSITIONS_GRID, IDC_FUNDS_TABLE};

constexpr std::pair<const char*, FundsCell> kFunds[] = {{"动态权益", FundsCell::Equity},
                                                        {"可用资金", FundsCell::Available},
                                                        {"普通品种冻结金额", FundsCell::Frozen},
                                                        {"普通品种保证金", FundsCell::Margin},
                                                        {"普通品种平仓盈亏", FundsCell::CloseProfit}};

// Joins the chosen cells of each row, with a blank after every cell: 12 and 3 give "12 3 ", which
// differs from "1 23 " for 1 and 23.
Texts Lines(const std::vector<Row>& rows, auto... cells) {
    Texts lines;
    for (const Row& row : rows) lines.push_back((std::string() + ... + (row[cells] + ' ')));
    std::ranges::sort(lines);
    return lines;
}

// Each amount stands right of its label.
Texts ShownFunds(const std::vector<Row>& rows) {
    Texts lines;
    for (const auto& [label, cell] : kFunds) {
        for (const Row& row : rows) {
            const auto found = std::ranges::find(row.cells, label);
            // With the label in cell 2, the amount is read from cell 3. A label that the table
            // does not show adds no line, so the list comes out shorter than the booked one.
            if (found != row.cells.end()) lines.push_back(Format("%s %s", label, row[found - row.cells.begin() + 1]));
        }
    }
    return lines;
}

Texts BookedFunds(const Row& funds) {
    Texts lines;
    for (const auto& [label, cell] : kFunds) lines.push_back(Format("%s %s", label, funds[cell]));
    return lines;
}

}  // namespace

// The grid is looked up once, in the main window of this moment. After a new login, which brings a
// new main window, a new comparison is needed.
PageComparison::PageComparison(Terminal& terminal, Page page)
    : m_gateway(terminal.gateway), m_page(page), m_grid(terminal.Main().Child(kGridIds[static_cast<int>(page)])) {}

Texts PageComparison::Shown() const {
    std::vector<Row> rows = m_grid.Rows();
    switch (m_page) {
        case Page::Orders: {
            using enum OrderKey;
            return Lines(rows, Number, Contract, Status, BuySell, OpenClose, Quantity, Price, DealtQuantity);
        }
        case Page::CancellableOrders: return Lines(rows, CancellableKey::Number, CancellableKey::DealtQuantity);
        case Page::Deals: {
            using enum DealKey;
            return Lines(rows, Number, OrderNumber, Contract, BuySell, OpenClose, Quantity, Price);
        }
        case Page::Positions: {
            using enum PositionKey;
            // The grid has subtotal rows, known by their empty direction, for which the books have
            // no counterpart.
            std::erase_if(rows, [](const Row& subtotal) { return subtotal[Direction].empty(); });
            return Lines(rows, Contract, BuyLots, TodayBuyLots, SellLots, TodaySellLots);
        }
        default: return ShownFunds(rows);
    }
}

Texts PageComparison::Booked() const {
    switch (m_page) {
        case Page::Orders: {
            using enum OrderCell;
            return Lines(m_gateway.Orders(), Number, Contract, StatusText, BuySellText, OpenCloseText, Quantity, Price,
                         DealtQuantity);
        }
        case Page::CancellableOrders: {
            std::vector<Row> orders = m_gateway.Orders();
            // The gateway keeps one list of orders, so those that can still be cancelled are the
            // ones whose status is not final.
            std::erase_if(orders, [](const Row& order) { return IsFinalStatus(order[OrderCell::Status]); });
            return Lines(orders, OrderCell::Number, OrderCell::DealtQuantity);
        }
        case Page::Deals: {
            using enum DealCell;
            return Lines(m_gateway.Deals(), Number, OrderNumber, Contract, BuySellText, OpenCloseText, Quantity, Price);
        }
        case Page::Positions: {
            using enum PositionCell;
            return Lines(m_gateway.Positions(), Contract, BuyQuantity, TodayBuyQuantity, SellQuantity,
                         TodaySellQuantity);
        }
        default: return BookedFunds(m_gateway.Funds());
    }
}
