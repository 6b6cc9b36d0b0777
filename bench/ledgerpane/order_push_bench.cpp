#include "bench/measure.h"
#include "bus/bus_names.h"
#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/records/global_tables.h"
#include "ledgerpane/orders/order_grid.h"
#include "resources/ledgerpane_ids.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"
#include "tests/support/windows.h"
#include "winkit/app.h"
#include "winkit/resources.h"

namespace {

const CvxGrid* FindOrderGrid(const WindowRef& window) {
    for (HWND child = ::GetWindow(window.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == IDC_ORDERS_GRID) return static_cast<CvxGrid*>(CWnd::FromHandle(child));
        if (const CvxGrid* grid = FindOrderGrid(WindowRef(child))) return grid;
    }
    return nullptr;
}

}  // namespace

// From the write into the order table to the changed cells of both order lists, which show every order. Painting is
// left out: it would weigh on the short list, where more of the updates meet a visible row.
TEST(AccountWindow, AnOrderUpdateCostsTheSameInALongList) {
    constexpr int kUpdateCount = 2000;
    constexpr int kStride = 7919;  // a prime, which spreads the updates over the whole list

    const ResourceLibrary resources("Resources.dll");
    TestWindow parent;
    FakeBus bus;
    bus.Load("GlobalData.dll");
    bus.Load("Ledgerpane.dll");
    SendBus(kLedgerpane, "_CreateWindow", {kPlainticket, static_cast<CWnd*>(&parent)});
    const CvxGrid* const grid = FindOrderGrid(parent);
    ASSERT_TRUE(grid);

    // A whole order, as the gateway pushes it: the account window refuses a row that lacks a field that it needs, and
    // queries the lists again.
    using enum OrderCell;
    const RowChain order = RowOf(kOrderCellCount, {{Exchange, "S"},
                                                   {Seat, "S001"},
                                                   {OrderingSeat, "S001"},
                                                   {TradingCode, "81000001"},
                                                   {Contract, "rb2705"},
                                                   {Status, "p"},
                                                   {BuySell, ::BuySell::kBuy},
                                                   {OpenClose, ::OpenClose::kOpen},
                                                   {Hedge, ::Hedge::kSpeculation},
                                                   {Quantity, "5"},
                                                   {Price, "3500"}});
    const auto push = [&](int number, int dealtLots) {
        order->Set(Number, number);
        order->Set(DealtQuantity, dealtLots);
        ModifyOrderRecord(*order);
        bus.ForgetCalls();
    };
    const auto timeUpdates = [&](int orderCount) {
        ClearTableRecord(kOrderTable);
        for (int number = 0; number < orderCount; ++number) push(number, 1);
        PumpWaitingMessages();
        const double seconds = Seconds([&] {
            for (int update = 0; update < kUpdateCount; ++update) push(update * kStride % orderCount, 2);
        });
        EXPECT_EQ(grid->GetRowCount(), orderCount);
        EXPECT_EQ(grid->GetCellText(kStride % orderCount, OrderKey::DealtQuantity), "2");
        return seconds;
    };
    ReportRatio("order_push",
                MedianRatio(
                    5, [&] { return timeUpdates(10'000); }, [&] { return timeUpdates(100); }),
                2.0);
}
