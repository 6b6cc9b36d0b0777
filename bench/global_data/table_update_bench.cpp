#include "bench/measure.h"
#include "bus/cells/order_cells.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"

// Both tables exist side by side and hold the same kind of row, so that the state of the heap favours neither. The
// library is called directly, because the fake bus would keep a copy of every call.
TEST(GlobalData, AnUpdateCostsTheSameInALargeTable) {
    constexpr int kLargeCount = 10'000;
    constexpr int kSmallCount = 100;
    constexpr int kUpdateCount = 5000;
    constexpr int kStride = 7919;  // a prime, which spreads the updates over the whole table

    FakeBus bus;
    BusEntry* globalData = bus.Load("GlobalData.dll");
    const RowChain order = RowOf(kOrderCellCount, {{OrderCell::Exchange, "A"}, {OrderCell::OrderingSeat, "seat"}});
    const auto post = [&](std::string_view table, int rowCount, int postCount) {
        ParamTable items{table, order.First(), OrderCell::Number, OrderCell::Exchange, OrderCell::OrderingSeat};
        for (int index = 0; index < postCount; ++index) {
            order->Set(OrderCell::Number, index * kStride % rowCount);
            globalData(kGlobalData, "_ModifyTableRecord", &items, nullptr, 0, nullptr, 0);
        }
    };
    post(kOrderTable, kLargeCount, kLargeCount);
    post(kDealTable, kSmallCount, kSmallCount);

    const double ratio = TimeRatio(
        9, [&] { post(kOrderTable, kLargeCount, kUpdateCount); }, [&] { post(kDealTable, kSmallCount, kUpdateCount); });
    EXPECT_TRUE(GetTableRecordWithNo(kOrderTable, kLargeCount - 1) && !GetTableRecordWithNo(kOrderTable, kLargeCount));
    ReportRatio("table_update", ratio, 2.0);
}
