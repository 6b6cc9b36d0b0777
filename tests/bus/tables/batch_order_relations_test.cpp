#include <gtest/gtest.h>

#include <thread>

#include "bus/files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/served_table_set.h"

namespace {

constexpr char kFile[] = "batches\\tbBatchOrderRelation.dat";

struct BatchRelations : testing::Test {
    BatchRelations() { DeleteFileA(kFile); }

    bool Load(const std::string& bytes, std::string_view owner = "20261226") {
        MakePath("batches");
        WriteBytes(kFile, bytes);
        return LoadBatchOrderRelations("batches", owner);
    }

    FakeBus bus;
    ServedTableSet tables{bus};
    const std::string file = ZeroPadded("20261226", 10) + Int32Bytes(10) + Int32Bytes(1) + ZeroPadded("S", 2) +
                             ZeroPadded("S901", 20) + ZeroPadded("1001", 22) + Int32Bytes(4) + Int32Bytes(2) +
                             ZeroPadded("", 9 * 52);
};

}  // namespace

TEST_F(BatchRelations, ThreadsLoseNoRelationAndShareNoNumber) {
    {
        const auto send = [] {
            for (int count = 0; count < 200; ++count) AddBatchOrderRelation({.batchNumber = NextBatchOrderSequence()});
        };
        const std::jthread senders[] = {std::jthread(send), std::jthread(send), std::jthread(send)};
    }
    std::set<int> numbers;
    for (const BatchOrderRelation& relation : GetBatchOrderRelations()) numbers.insert(relation.batchNumber);
    EXPECT_EQ(numbers.size(), 600u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_FALSE(SaveBatchOrderRelations());
}

TEST_F(BatchRelations, EachAddIsSavedInTheFixedLayout) {
    ASSERT_TRUE(LoadBatchOrderRelations("batches", "20261226"));
    EXPECT_TRUE(SaveBatchOrderRelations());
    EXPECT_EQ(ReadFileContents(kFile), ZeroPadded("20261226", 10) + ZeroPadded(Int32Bytes(10), 528));
    AddBatchOrderRelation({"S", "S901", "1001", 4, 2});
    EXPECT_EQ(ReadFileContents(kFile), file);

    DeleteFileA(kFile);
    RemoveDirectoryA("batches");
    EXPECT_FALSE(SaveBatchOrderRelations());
}

TEST_F(BatchRelations, OnlyTheOwnerGetsTheFileBack) {
    EXPECT_TRUE(Load(file));
    EXPECT_EQ(FindBatchOrderRelation("S", "S901", "1001").value().place, 2);
    EXPECT_FALSE(FindBatchOrderRelation("S", "S901", "1002"));
    EXPECT_EQ(NextBatchOrderSequence(), 5);

    EXPECT_TRUE(Load(file, "20261227"));
    EXPECT_TRUE(GetBatchOrderRelations().empty());
}

TEST_F(BatchRelations, ADamagedFileLoadsWholeOrNotAtAll) {
    for (const std::string& cut : CutShort(file)) {
        EXPECT_FALSE(Load(cut));
        EXPECT_TRUE(GetBatchOrderRelations().empty());
    }
    for (const std::string& changed : WithOneByteChanged(file)) {
        const bool loaded = Load(changed);
        EXPECT_LE(GetBatchOrderRelations().size(), loaded ? 1u : 0u);
    }
}
