#include "bus/files.h"
#include "bus/tables/exchanges.h"
#include "tests/bus/quotation/quotation_fixture.h"
#include "tests/support/file_bytes.h"
#include "winkit/handles.h"

namespace {

using enum GroupType;

constexpr char kFile[] = "groups\\tbOptionalContractRW.dat";

std::string Set(int selected, int count) {
    return Int32Bytes(selected) + Int32Bytes(256) + Int32Bytes(count);
}

std::string Group(const std::string& name, char hidden, char builtIn, const Items& contracts = {}) {
    std::string bytes = ZeroPadded(name, 30) + hidden + builtIn + Int32Bytes(10) +
                        Int32Bytes(static_cast<int>(contracts.size())) + Int32Bytes(0);
    for (const std::string& contract : contracts) bytes += ZeroPadded("D", 2) + ZeroPadded(contract, 30);
    return bytes;
}

struct OptionalContracts : QuotationFixture {
    OptionalContracts() { DeleteFileA(kFile); }

    bool Load(const std::string& bytes) {
        InitializeQuotationLibrary(nullptr, nullptr);
        MakePath("groups");
        WriteBytes(kFile, bytes);
        return LoadOptionalContracts("groups");
    }

    const std::string file = Int32Bytes(1) + Set(2, 3) + Group("自选", 0, 1, {"a", "b"}) + Group("old", 1, 0) +
                             Group("mine", 0, 0, {"c"}) + Set(0, 1) + Group("自选", 0, 1);
};

}  // namespace

TEST_F(OptionalContracts, BuiltInGroupsFollowTheExchanges) {
    AddExchange({.code = "S", .name = "上期所", .isMainSeat = 1});
    AddExchange({.code = "Z", .name = "郑商所"});
    AddExchange({.code = "D", .name = "大商所", .isMainSeat = 1, .hasCombinations = 1});
    AddIndexContract({});
    WriteBytes("taken", "a file with the folder's name");
    EXPECT_TRUE(LoadOptionalContracts("taken"));
    EXPECT_EQ(Describe(Futures), "*上期所() 大商所() 指数() 自选() ");
    EXPECT_EQ(Describe(Combinations), "*大商所() 自选() ");

    EXPECT_FALSE(SetContractGroupHideFlag(Futures, "自选", true, error));
    EXPECT_EQ(error, "自选合约组不能隐藏！");
    EXPECT_TRUE(SetContractGroupHideFlag(Futures, "自选", false, error));
}

TEST_F(OptionalContracts, AreSavedInTheFixedLayout) {
    EXPECT_FALSE(SaveOptionalContracts());
    LoadOptionalContracts("groups");
    AddGroup(Futures, "自选", {"a", "b"});
    AddGroup(Futures, "old", {});
    AddGroup(Futures, "mine", {"c"});
    SetContractGroupHideFlag(Futures, "old", true, error);
    SelectContractGroup(Futures, "mine", error);
    SelectContractGroupType(Combinations);
    EXPECT_TRUE(SaveOptionalContracts());
    EXPECT_EQ(ReadFileContents(kFile), file);

    DeleteFileA(kFile);
    RemoveDirectoryA("groups");
    EXPECT_FALSE(SaveOptionalContracts());
}

TEST_F(OptionalContracts, SelectionIsRestoredOnceAndSurvivesANewExchange) {
    AddExchange({.code = "S", .name = "上期所", .isMainSeat = 1});
    ASSERT_TRUE(Load(file));
    RestoreSelectedGroups();
    EXPECT_EQ(Describe(Futures), "上期所() 自选(ab) -old() *mine(c) ");
    EXPECT_EQ(GetSelectContractGroupType(), Combinations);

    SelectContractGroupType(Futures);
    RestoreSelectedGroups();
    EXPECT_EQ(GetSelectContractGroupType(), Futures);
}

TEST_F(OptionalContracts, AHiddenSelectionGivesWayAndTheOwnGroupIsNeverHidden) {
    ASSERT_TRUE(Load(Int32Bytes(9) + Set(1, 2) + Group("自选", 1, 1) + Group("old", 1, 0) + ZeroPadded("", 12)));
    RestoreSelectedGroups();
    EXPECT_EQ(Describe(Futures), "*自选() -old() ");
    EXPECT_EQ(GetSelectContractGroupType(), Futures);
}

TEST_F(OptionalContracts, ADamagedFileLoadsWholeOrNotAtAll) {
    for (const std::string& cut : CutShort(file)) {
        EXPECT_FALSE(Load(cut));
        EXPECT_EQ(Describe(Futures), "*自选() ");
    }
    for (const std::string& changed : WithOneByteChanged(file)) {
        if (Load(changed)) continue;
        EXPECT_EQ(Describe(Futures), "*自选() ");
    }
}

TEST_F(OptionalContracts, AFileThatAnotherProgramHeldAtTheStartIsNotOverwritten) {
    ASSERT_TRUE(Load(file));
    InitializeQuotationLibrary(nullptr, nullptr);
    {
        const KernelHandle held(CreateFileA(kFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(LoadOptionalContracts("groups"));
    }
    EXPECT_FALSE(SaveOptionalContracts());
    EXPECT_EQ(ReadFileContents(kFile), file);
}
