/*
 * Changes the tables held by GlobalData.dll and checks both the rows and the messages sent to a
 * registered watcher. The fixture turns each message into text such as "insert 1a at 0" and keeps
 * them in order. It can also run one action from inside a chosen message, which is how the tests
 * read or change the table in the middle of a refill.
 */
#include <gmock/gmock.h>

#include <future>

#include "bus/cells/condition_cells.h"
#include "bus/cells/order_cells.h"
#include "tests/support/fake_bus.h"
#include "tests/support/table_rows.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum OrderCell;

namespace {

// Exchange and seat are the same for all orders made here, so the number alone tells them apart.
RowChain Order(std::string_view number, std::string_view status, int cellCount = kOrderCellCount) {
    return RowOf(cellCount, {{Number, number}, {Exchange, "A"}, {OrderingSeat, "seat"}, {Status, status}});
}

void FillOrders(std::initializer_list<std::string_view> numbers) {
    RowChain rows;
    for (const std::string_view number : numbers) rows.Append(Order(number, "a"));
    std::string error;
    EXPECT_TRUE(ReplaceTableRecords(kOrderTable, rows, error));
}

// Asks for rows 0, 1, 2 and so on until one is missing, so the count is what the calling thread
// can see at that moment.
int CountOrders() {
    int count = 0;
    while (GetTableRecordWithNo(kOrderTable, count)) ++count;
    return count;
}

class Tables : public testing::Test {
protected:
    Tables() {
        bus.Load("GlobalData.dll");
        bus.On("_Watcher", "_Changed", [this](const BusCall& call) {
            static constexpr const char* kChanges[] = {"clear", "insert", "update", "end"};
            // Null for "clear" and "end", which concern no single row and are logged without
            // number, status or position.
            const RowBlock* row = call.Pointer<RowBlock>(2);
            changes.push_back(kChanges[call.Int(0)] +
                              (row ? Format(" %s%s at %d", (*row)[Number], (*row)[Status], call.Int(3)) : ""));
            // The value given at registration must come back with each message.
            EXPECT_EQ(call.Int(1), 0x1001);
            // The action is swapped for an empty one before it runs, so a nested change with the
            // same text cannot start it again. The message is already logged by then, which puts
            // nested messages after it.
            if (changes.back() == trigger) std::exchange(action, [] {})();
            return 1;
        });
        RegisterTableWatch(kOrderTable, "_Watcher", "_Changed", 0x1001);
    }

    // Runs inside the watcher's callback for that change, once.
    void During(std::string change, std::function<void()> what) {
        trigger = std::move(change);
        action = std::move(what);
    }

    FakeBus bus;
    std::vector<std::string> changes;
    std::string trigger;
    std::function<void()> action;
};

}  // namespace

TEST_F(Tables, TwoOrdersOfOneSeatAreTwoRowsAndARepostUpdates) {
    // The fixture has registered this watcher already; a second registration must not make the
    // messages below arrive twice.
    RegisterTableWatch(kOrderTable, "_Watcher", "_Changed", 0x1001);
    // Sent with fewer cells than a full order row; the stored row must still have room for all of
    // them, as the capacity check shows.
    ModifyOrderRecord(*Order("1", "a", kShortOrderCellCount));
    ModifyOrderRecord(*Order("2", "a"));
    EXPECT_EQ(GetTableRecord(kOrderTable, {{Status, "a"}}).Count(), 2);
    EXPECT_EQ(GetOrderRecord("1", "A", "seat")->capacity, kOrderCellCount);

    // Same number, exchange and seat as the first order, so row 0 is updated in place and moves
    // from the matches for status a to those for c.
    ModifyOrderRecord(*Order("1", "c"));
    EXPECT_THAT(changes, ElementsAre("insert 1a at 0", "insert 2a at 1", "update 1c at 0"));
    EXPECT_THAT(ColumnOf(GetTableRecord(kOrderTable, {{Status, "a"}}), Number), ElementsAre("2"));
    EXPECT_THAT(ColumnOf(GetTableRecord(kOrderTable, {{Status, "c"}}), Number), ElementsAre("1"));
    EXPECT_FALSE(GetOrderRecord("1", "A", ""));
    // "As" and "eat" join to the same text as "A" and "seat", so the key parts have to be compared
    // separately.
    EXPECT_FALSE(GetOrderRecord("1", "As", "eat"));
}

TEST_F(Tables, ARefillReplacesTheRows) {
    FillOrders({"1"});
    EXPECT_TRUE(GetOrderRecord("1", "A", "seat"));
    changes.clear();

    FillOrders({"2", "3"});
    EXPECT_FALSE(GetOrderRecord("1", "A", "seat"));
    ClearTableRecord(kOrderTable);
    EXPECT_THAT(changes, ElementsAre("clear", "insert 2a at 0", "insert 3a at 1", "end", "clear", "end"));
    EXPECT_EQ(CountOrders(), 0);
}

TEST_F(Tables, AWatcherSeesTheRowsSoFarAndAnotherThreadAllOfThem) {
    int ownCount = 0, otherCount = 0;
    During("insert 2a at 1", [&] {
        ownCount = CountOrders();
        // The callback waits for the other thread, so that thread's reads must not wait for the
        // refill to end, or both would hang.
        otherCount = std::async(std::launch::async, CountOrders).get();
    });
    FillOrders({"1", "2", "3"});
    EXPECT_EQ(ownCount, 2);
    EXPECT_EQ(otherCount, 3);
}

TEST_F(Tables, AChangeFromInsideARefillIsNeitherLostNorDoubled) {
    // At this point only row 1 is visible. The repost of 1 is therefore an update, while 2 and 3
    // are inserts; the refill's own older 2a must then neither add a second row nor undo the newer
    // status.
    During("insert 1a at 0", [] {
        for (const char* number : {"1", "2", "3"}) ModifyOrderRecord(*Order(number, "c"));
    });
    FillOrders({"1", "2"});
    EXPECT_THAT(changes,
                ElementsAre("clear", "insert 1a at 0", "update 1c at 0", "insert 2c at 1", "insert 3c at 2", "end"));
}

TEST_F(Tables, ARefillFromInsideARefillEndsTheEarlierOne) {
    // The inner refill runs to its end first. The outer one then stops without inserting 2 and
    // without an "end" of its own.
    During("insert 1a at 0", [] { FillOrders({"9"}); });
    FillOrders({"1", "2"});
    EXPECT_THAT(changes, ElementsAre("clear", "insert 1a at 0", "clear", "insert 9a at 0", "end"));
    EXPECT_EQ(CountOrders(), 1);
}

TEST_F(Tables, TheNumberBehindADeletedConditionOrderIsNoKeyColumn) {
    // The order's number is chosen to equal the index of the State column. Were it taken for a
    // further key column, the changed State would no longer match the stored row, and the update
    // would miss it.
    const std::string stateColumn = std::to_string(static_cast<int>(ConditionCell::State));
    FillTable(kConditionOrderTable, kConditionCellCount, {{{ConditionCell::Number, stateColumn}}});
    const RowChain row = GetTableRecordWithNo(kConditionOrderTable, 0);
    row->Set(ConditionCell::State, "d");

    EXPECT_TRUE(ModifyTableRecord(kConditionOrderTable, *row, {ConditionCell::Number, stateColumn}));
    EXPECT_THAT(
        ColumnOf(GetTableRecord(kConditionOrderTable, {{ConditionCell::Number, stateColumn}}), ConditionCell::State),
        ElementsAre("d"));
}

TEST_F(Tables, AMalformedCallIsRefusedWithAReason) {
    const RowChain row = Order("1", "a");
    // Sends the raw command, expects 0 as its result and hands back the error text.
    const auto reason = [](const char* command, const ParamTable& items) {
        std::string error;
        EXPECT_EQ(SendBus(kGlobalData, command, items, {}, &error), 0) << command;
        return error;
    };
    EXPECT_EQ(reason("_ModifyTableRecord", {kOrderTable, row.First()}), "参数表必须包含三个参数！");
    EXPECT_EQ(reason("_ModifyTableRecord", {kOrderTable, 0, Number}), "记录不能为空！");
    EXPECT_EQ(reason("_ModifyTableRecord", {kOrderTable, row.First(), 44}), "关键列不在记录之内！");
    EXPECT_EQ(reason("_ClearTableRecord", {"_Nothing"}), "数据表不存在：_Nothing！");
    // The helper passes no output buffer, which is the fault meant here; the row number 0 is not.
    EXPECT_EQ(reason("_GetTableRecordWithNo", {kOrderTable, 0}), "输出缓存为空！");
    EXPECT_FALSE(GetTableRecordWithNo(kOrderTable, -1));
    // Refused calls must not reach the watcher.
    EXPECT_THAT(changes, IsEmpty());
}
