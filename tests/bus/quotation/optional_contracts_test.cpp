/*
 * Checks the trader's contract groups: how they are built from the exchanges, saved to a file,
 * loaded again and rescued from a damaged one. The helpers build the file byte by byte, so the
 * tests fix its layout and do not merely compare a save with a load. Loading has to come before
 * saving, because a save replaces the file and would lose groups that were not read. Describe
 * lists the groups of a type, with * for the selected one, - for a hidden one and the contracts in
 * parentheses.
 */
#include "bus/files.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"
#include "tests/bus/quotation/quotation_fixture.h"
#include "tests/support/file_bytes.h"
#include "winkit/handles.h"

namespace {

using enum GroupType;

constexpr char kFile[] = "groups\\tbOptionalContractRW.dat";

std::string Set(int selected, int count) {
    return Int32Bytes(selected) + Int32Bytes(256) + Int32Bytes(count);
}

// The head takes 30 + 1 + 1 + 4 + 4 + 4 = 44 bytes, with the contract count at offset 36. Each
// contract adds 2 + 30 = 32.
std::string Group(const std::string& name, char hidden, char builtIn, const Items& contracts = {}) {
    std::string bytes = ZeroPadded(name, 30) + hidden + builtIn + Int32Bytes(10) +
                        Int32Bytes(static_cast<int>(contracts.size())) + Int32Bytes(0);
    for (const std::string& contract : contracts) bytes += ZeroPadded("D", 2) + ZeroPadded(contract, 30);
    return bytes;
}

struct OptionalContracts : QuotationFixture {
    // The file stays on disk between tests, so each starts by removing what an earlier one left.
    OptionalContracts() { DeleteFileA(kFile); }

    bool Load(const std::string& bytes) {
        // Drops the groups in memory, since a test may load many times in a row.
        InitializeQuotationLibrary(nullptr, nullptr);
        MakePath("groups");
        WriteBytes(kFile, bytes);
        // Removes the numbered copies until a number is missing, so the next damaged file is again
        // kept as .damaged1.
        for (int number = 1; DeleteFileA(Format("%s.damaged%d", kFile, number).c_str()); ++number) {
        }
        error.clear();
        return LoadOptionalContracts("groups", error);
    }

    // The leading 1 selects the combinations and the 2 selects "mine", the third group. In all
    // this makes 300 bytes, the last 44 being the only group of the second type.
    const std::string file = Int32Bytes(1) + Set(2, 3) + Group("自选", 0, 1, {"a", "b"}) + Group("old", 1, 0) +
                             Group("mine", 0, 0, {"c"}) + Set(0, 1) + Group("自选", 0, 1);
};

}  // namespace

TEST_F(OptionalContracts, BuiltInGroupsFollowTheExchanges) {
    AddExchange({.code = "S", .name = "上期所", .isMainSeat = 1});
    AddExchange({.code = "Z", .name = "郑商所"});
    AddExchange({.code = "D", .name = "大商所", .isMainSeat = 1, .hasCombinations = 1});
    // One index contract is enough for the index group to appear. The exchange without a main seat
    // gets no group, and just one exchange has combinations.
    AddIndexContract({});
    // With a file in the folder's place there is nothing to read, which counts as a start without
    // groups and not as damage.
    WriteBytes("taken", "a file with the folder's name");
    EXPECT_TRUE(LoadOptionalContracts("taken", error));
    EXPECT_EQ(Describe(Futures), "*上期所() 大商所() 指数() 自选() ");
    EXPECT_EQ(Describe(Combinations), "*大商所() 自选() ");

    EXPECT_FALSE(SetContractGroupHideFlag(Futures, "自选", true, error));
    EXPECT_EQ(error, "自选合约组不能隐藏！");
    EXPECT_TRUE(SetContractGroupHideFlag(Futures, "自选", false, error));
}

TEST_F(OptionalContracts, AreSavedInTheFixedLayout) {
    // Nothing has been loaded yet, so saving is refused.
    EXPECT_FALSE(SaveOptionalContracts());
    // The file does not exist here, but the call is still needed to allow the save below.
    LoadOptionalContracts("groups", error);
    AddGroup(Futures, "自选", {"a", "b"});
    AddGroup(Futures, "old", {});
    AddGroup(Futures, "mine", {"c"});
    SetContractGroupHideFlag(Futures, "old", true, error);
    SelectContractGroup(Futures, "mine", error);
    SelectContractGroupType(Combinations);
    EXPECT_TRUE(SaveOptionalContracts());
    EXPECT_EQ(ReadFileContents(kFile), file);

    DeleteFileA(kFile);
    // A folder can be removed only when it is empty, so the file goes first. Saving then fails
    // instead of creating the folder again.
    RemoveDirectoryA("groups");
    EXPECT_FALSE(SaveOptionalContracts());
}

TEST_F(OptionalContracts, SelectionIsRestoredOnceAndSurvivesANewExchange) {
    AddExchange({.code = "S", .name = "上期所", .isMainSeat = 1});
    ASSERT_TRUE(Load(file));
    RestoreSelectedGroups();
    // The exchange's group is new and comes first, moving "mine" from position 2 to 3. The
    // selection must follow the group and not the stored number.
    EXPECT_EQ(Describe(Futures), "上期所() 自选(ab) -old() *mine(c) ");
    EXPECT_EQ(GetSelectContractGroupType(), Combinations);

    SelectContractGroupType(Futures);
    // A second call must not undo what has been selected since the first.
    RestoreSelectedGroups();
    EXPECT_EQ(GetSelectContractGroupType(), Futures);
}

TEST_F(OptionalContracts, AHiddenSelectionGivesWayAndTheOwnGroupIsNeverHidden) {
    // The type 9 does not exist and falls back to futures. The selected "old" is hidden, so the
    // selection moves to the own group, whose hidden flag is ignored. The 12 zero bytes are a
    // second set without groups.
    ASSERT_TRUE(Load(Int32Bytes(9) + Set(1, 2) + Group("自选", 1, 1) + Group("old", 1, 0) + ZeroPadded("", 12)));
    RestoreSelectedGroups();
    EXPECT_EQ(Describe(Futures), "*自选() -old() ");
    EXPECT_EQ(GetSelectContractGroupType(), Futures);
}

// The trader's groups that can be read are loaded, and the file is kept as it was found, since the save at the exit
// replaces it.
TEST_F(OptionalContracts, ADamagedFileGivesWhatCanBeReadAndIsKeptAside) {
    const std::string copy = std::string(kFile) + ".damaged1";
    const std::string wholeFutures = "自选(ab) -old() mine(c) ";
    const std::string start = Int32Bytes(0) + Set(0, 2) + Group("自选", 0, 1, {"a"});
    // Overwrites the contract count in the head of the second group.
    const std::string badCount = start + Group("mine", 0, 0, {"c"}).replace(36, 4, Int32Bytes(-1));
    // The read count covers both types. One byte short leaves 43 of the last 44 bytes, so three
    // groups remain. A group cut inside a contract is dropped whole, but one with a bad second
    // code keeps its first contract and still counts.
    const struct {
        const char* name;
        std::string bytes;
        const char* fault;
        std::string futures;
        int readCount;
    } kCases[] = {
        {"one byte short", file.substr(0, file.size() - 1), "第1个合约组的头不完整", wholeFutures, 3},
        {"inside a contract", file.substr(0, file.find(ZeroPadded("c", 30)) + 3),
         "第3个合约组无法读出（合约数1与文件的长度不符）", "自选(ab) -old() ", 2},
        {"a name that is no text", start + Group("\x01\x02", 0, 0), "第2个合约组无法读出（名称不是文字）", "自选(a) ",
         1},
        {"a flag of 5", start + Group("mine", 5, 0), "第2个合约组无法读出（隐藏标志不对）", "自选(a) ", 1},
        {"a contract code that is no code", start + Group("mine", 0, 0, {"c", "d\x7f"}),
         "合约组“mine”的第2个合约无法读出（合约代码不对）", "自选(a) mine(c) ", 2},
        {"a byte too many", file + "x", "文件末尾多出1字节", wholeFutures, 4},
        {"a group that counts -1 contracts", badCount, "第2个合约组无法读出（合约数-1与文件的长度不符）", "自选(a) ",
         1},
        {"two bytes", file.substr(0, 2), "文件只有2字节", "", 0},
        {"empty", "", "文件只有0字节", "", 0},
    };
    for (const auto& [name, bytes, fault, futures, readCount] : kCases) {
        EXPECT_FALSE(Load(bytes)) << name;
        EXPECT_EQ(error, Format("自选合约文件%s已损坏：%s。原文件已另存为%s；能读出的%d个合约组已载入，请核对！", kFile,
                                fault, copy, readCount))
            << name;
        // The own group exists even when nothing could be read, and the first group is selected
        // because no selection has been restored.
        EXPECT_EQ(Describe(Futures), futures.empty() ? "*自选() " : "*" + futures) << name;
        EXPECT_EQ(ReadFileContents(copy), bytes) << name;
        // This save replaces the damaged file; the copy must still hold the original bytes
        // afterwards.
        EXPECT_TRUE(SaveOptionalContracts()) << name;
        EXPECT_EQ(ReadFileContents(copy), bytes) << name;
    }
    // Whatever the damage, what was read is sound and the copy is the file as it was.
    for (const std::string& changed : WithOneByteChanged(file)) {
        // Some changes, such as another letter in a name, still give a valid file and are passed
        // over.
        if (Load(changed)) continue;
        EXPECT_THAT(error, testing::StartsWith(Format("自选合约文件%s已损坏：", kFile)));
        EXPECT_EQ(ReadFileContents(copy), changed);
    }
}

// Random bytes in the file's place are never taken as groups.
TEST_F(OptionalContracts, RandomBytesGiveNoGroup) {
    // The seed is printed on failure, so the same bytes can be produced again.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        EXPECT_FALSE(Load(RandomBytes(seed, 1000))) << seed;
        EXPECT_THAT(error, testing::HasSubstr("能读出的0个合约组已载入")) << seed;
        EXPECT_EQ(Describe(Futures), "*自选() ") << seed;
        EXPECT_EQ(Describe(Combinations), "*自选() ") << seed;
    }
}

TEST_F(OptionalContracts, AFileThatAnotherProgramHeldAtTheStartIsNotOverwritten) {
    ASSERT_TRUE(Load(file));
    // Forgets the groups just loaded, as a new start of the program would.
    InitializeQuotationLibrary(nullptr, nullptr);
    {
        // A share mode of 0 keeps others from opening the file until this handle closes at the end
        // of the block.
        const KernelHandle held(CreateFileA(kFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(LoadOptionalContracts("groups", error));
    }
    // The file is free again, but its groups were not read, so saving now would replace them with
    // an empty set.
    EXPECT_FALSE(SaveOptionalContracts());
    EXPECT_EQ(ReadFileContents(kFile), file);
}
