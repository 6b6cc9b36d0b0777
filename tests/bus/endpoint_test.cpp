/*
 * Drives the entry points exported by Probe.dll and the parameter table that carries arguments
 * through them. The first test calls the raw export before a link exists. The later endpoint tests
 * load the DLL through FakeBus, after which calls travel from SendBus to the probe's
 * LocalDoDataTransfer, or from the probe to a handler set with On. The ParamTable tests need no
 * DLL: they check growth, refusals and tables whose header does not match their memory.
 */
#include <gtest/gtest.h>

#include "bus/dll_link.h"
#include "bus/request_record.h"
#include "tests/support/fake_bus.h"
#include "tests/support/guarded_memory.h"

TEST(Endpoint, StaysUnlinkedUntilItGetsAllFourLinkItems) {
    HMODULE library = LoadLibraryA("Probe.dll");
    BusEntry* probe = FindBusEntry(library, "DoDataTransfer");
    char error[64] = {};
    // One item short of a link, so the call must fail on the count before any of these numbers is
    // used as a link item.
    ParamTable threeItems{1, 2, 3};

    EXPECT_EQ(probe(nullptr, kCreateDllLink, nullptr, nullptr, 0, error, sizeof error), 0);
    EXPECT_STREQ(error, "参数表不能为空！");
    EXPECT_EQ(probe(nullptr, kCreateDllLink, &threeItems, nullptr, 0, error, sizeof error), 0);
    EXPECT_STREQ(error, "参数表必须包含四个参数！");
    EXPECT_EQ(probe(kFrameWindow, "_Anything", nullptr, nullptr, 0, error, sizeof error), 0);
    EXPECT_STREQ(error, "没有与接口模块建立连接！");

    // A short buffer gets whole characters; a missing one, or a missing name, does no harm.
    probe(kFrameWindow, "_Anything", nullptr, nullptr, 0, error, 6);
    // One of the 6 bytes goes to the terminator. Two characters of 2 bytes take 4 more, and the
    // last byte stays unused because a third character would need 7 bytes in all.
    EXPECT_STREQ(error, "没有");
    EXPECT_EQ(probe(kFrameWindow, "_Anything", nullptr, nullptr, 0, nullptr, 64), 0);
    EXPECT_EQ(probe(nullptr, "_Add", nullptr, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(probe("_Probe", nullptr, nullptr, nullptr, 0, nullptr, 0), 0);
    // Gives back the reference taken by LoadLibraryA, so this test does not keep the unlinked DLL
    // mapped for the next one.
    FreeLibrary(library);
}

TEST(Endpoint, ForwardsAllSevenArgumentsOnceLinked) {
    FakeBus bus;
    BusEntry* probe = bus.Load("Probe.dll");
    BusCall seen;
    // The comma operator copies the call and then yields 7, so the 7 expected below shows that the
    // handler's result came back through the probe.
    bus.On("_Other", "_Command", [&](const BusCall& call) { return seen = call, 7; });

    const char *module = "_Other", *command = "_Command";
    ParamTable table;
    char result[3], error[5];
    EXPECT_EQ(probe(module, command, &table, result, 3, error, 5), 7);
    // Pointers are compared, not texts: the arguments must arrive as they were passed, not as
    // copies.
    EXPECT_TRUE(seen.module == module && seen.command == command && seen.table == &table);
    EXPECT_TRUE(seen.result == result && seen.resultSize == 3 && seen.error == error && seen.errorSize == 5);
}

TEST(Endpoint, AnswersItsOwnNameAndLetsNoExceptionOut) {
    FakeBus bus;
    bus.Load("Probe.dll");
    std::string error;
    EXPECT_EQ(SendBus("_Probe", "_Add", {2, 3}), 5);
    // An exception raised inside the DLL must come out as the result 0, with its message as the
    // error text.
    EXPECT_EQ(SendBus("_Probe", "_Throw", {}, {}, &error), 0);
    EXPECT_EQ(error, "thrown");

    BusEntry* asynchronous = FindBusEntry(GetModuleHandleA("Probe.dll"), "SADoDataTransfer");
    ParamTable items{2, 3};
    // The same command gave 5 above; this export returns 0 instead of the sum.
    EXPECT_EQ(asynchronous("_Probe", "_Add", &items, nullptr, 0, nullptr, 0), 0);
}

TEST(Endpoint, ARecordBuiltInOneLibraryIsReadAndFreedInAnother) {
    FakeBus bus;
    bus.Load("Probe.dll");
    // The assignment stores 1 in the caller's int and is also the nonzero return value.
    bus.On(kCommunication, "_MakeRequestNo", [](const BusCall& call) { return *call.ResultAs<int>() = 1; });

    RequestRecord* record = nullptr;
    ASSERT_TRUE(SendBus("_Probe", "_BuildRequest", {"bye"}, Into(record)));
    EXPECT_EQ(record->commands->Line(), "R||1|5461|bye|");
    // The DLL allocated this record and the test program frees it, which works only if both use
    // one heap. The count of outstanding blocks then shows that its parts went back as well.
    EXPECT_TRUE(FreeRequestRecord(record));
    EXPECT_EQ(bus.OutstandingBlocks(), 0u);
}

TEST(ParamTable, KeepsItemsAcrossGrowthAndRefusesWhatDoesNotFit) {
    // A step of 1 makes the table grow as often as possible, so the items have to survive being
    // moved.
    ParamTable table = ParamTable::WithGrowStep(1);
    EXPECT_EQ(table.GetItem(0), nullptr);
    EXPECT_TRUE(table.AddInt(INT_MIN));
    EXPECT_TRUE(table.AddString(std::string(1023, 'x')));
    // A cell holds 1023 characters and a terminator. A longer text is refused whole and takes no
    // position, so the pointer added next lands at 2.
    EXPECT_FALSE(table.AddString(std::string(1024, 'x')));
    EXPECT_TRUE(table.AddPointer(&table));

    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_STREQ(table.GetItem(0), "-2147483648");
    EXPECT_EQ(table.GetText(1).size(), 1023u);
    EXPECT_EQ(table.GetPointer<ParamTable>(2), &table);
    EXPECT_EQ(table.GetItem(3), nullptr);
    EXPECT_EQ(table.GetItem(-1), nullptr);

    table.Clear();
    table.AddString("again");
    EXPECT_EQ(table.GetText(0), "again");
    // The first call releases the cells; the second finds nothing left to release and says so.
    EXPECT_TRUE(table.Free());
    EXPECT_FALSE(table.Free());
}

TEST(ParamTable, ReadsAndFillsACallersTableOnlyWithinItsCells) {
    std::vector<BrokenTable> broken = BrokenTables(2);
    for (BrokenTable& table : broken) {
        SCOPED_TRACE(table.What());
        EXPECT_FALSE(table.Table()->IsReadable());
        EXPECT_EQ(table.Table()->GetText(1), "");
    }
    // As the frame fills a caller's table with the hint history.
    BrokenTable& countBeyondItsCells = broken.front();
    const std::string cells = countBeyondItsCells.Bytes();
    EXPECT_FALSE(countBeyondItsCells.Table()->AddString("more"));
    // A refused add must not write to the caller's memory, not even to the count.
    EXPECT_EQ(countBeyondItsCells.Bytes(), cells);

    // A caller's table that claims to grow by nothing still grows.
    ParamTable table = ParamTable::WithGrowStep(1);
    table.AddString("first");
    // The cast gives access to the header of the same table, so this overwrites the step that the
    // next add will read.
    reinterpret_cast<ParamTableImage&>(table).growStep = 0;
    EXPECT_TRUE(table.AddString("second"));
    EXPECT_EQ(table.GetText(0), "first");
    EXPECT_EQ(table.GetText(1), "second");
}

// The frame fills a caller's table with a whole day of hints: one block, not a copy of the list at every grow step.
TEST(ParamTable, ReservedRoomTakesALongListWithoutMovingIt) {
    ParamTable table = ParamTable::WithGrowStep(1);
    table.AddString("kept");
    ASSERT_TRUE(table.Reserve(500));
    const ParamTable::Block* block = reinterpret_cast<ParamTableImage&>(table).block;
    // Reserve counts room beyond the items already present: 1 kept + 500 = 501.
    EXPECT_EQ(block->capacity, 501);
    for (int item = 0; item < 500; ++item) ASSERT_TRUE(table.AddInt(item));
    // An unchanged block address after 500 adds shows that nothing was reallocated.
    EXPECT_EQ(reinterpret_cast<ParamTableImage&>(table).block, block);
    EXPECT_EQ(table.GetText(0), "kept");
    EXPECT_EQ(table.GetText(500), "499");
    EXPECT_TRUE(table.Reserve(0));
    EXPECT_EQ(reinterpret_cast<ParamTableImage&>(table).block, block);

    std::vector<BrokenTable> broken = BrokenTables(1);
    EXPECT_FALSE(broken.front().Table()->Reserve(10));
}

TEST(ParamTable, AnOverlongListedItemIsCutAndShiftsNothing) {
    // AddString would refuse the long text, but dropping it from a list would move 4 from position
    // 2 to 1. Here it is cut to 1023 characters instead.
    const ParamTable table{"caption", std::string(2000, 'x'), 4};
    EXPECT_EQ(table.GetText(1).size(), 1023u);
    EXPECT_EQ(table.GetInt(2), 4);
}
