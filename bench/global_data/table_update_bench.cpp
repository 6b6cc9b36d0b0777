#include "bench/measure.h"
#include "bus/cells/order_cells.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"

namespace {

constexpr int kUpdateCount = 2000;

// The time that updates spread over the whole of a table of that many orders take.
double UpdateSeconds(FakeBus& bus, int orderCount) {
    const RowChain order = RowOf(kOrderCellCount, {{OrderCell::Exchange, "A"}, {OrderCell::OrderingSeat, "seat"}});
    const auto post = [&order](int number) {
        order->Set(OrderCell::Number, number);
        ModifyOrderRecord(*order);
    };

    ClearTableRecord(kOrderTable);
    for (int number = 0; number < orderCount; ++number) post(number);
    bus.ForgetCalls();
    const double seconds = Seconds([&] {
        for (int update = 0; update < kUpdateCount; ++update) post(update * 7919 % orderCount);
    });
    EXPECT_TRUE(GetTableRecordWithNo(kOrderTable, orderCount - 1) && !GetTableRecordWithNo(kOrderTable, orderCount));
    return seconds;
}

}  // namespace

TEST(GlobalData, AnUpdateCostsTheSameInALargeTable) {
    FakeBus bus;
    bus.Load("GlobalData.dll");
    const double ratio = MedianRatio(
        5, [&] { return UpdateSeconds(bus, 10'000); }, [&] { return UpdateSeconds(bus, 100); });
    ReportRatio("table_update", ratio, 2.0);
}
