/*
 * Checks the packed image behind FieldPack and the heap that serves blocks to several threads. An
 * image starts with a header of 40 bytes and descriptors of 44 bytes, followed by the field data,
 * and it grows in pages of 8192 bytes. The tests compare exact sizes and offsets, follow a plain
 * vector through random edits, and pass one image between packs to show who owns it at each point.
 */
#include "bus/fields/field_pack.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "bus/locked_heap.h"

TEST(FieldPack, FirstImageIsTheFewestPagesThatHoldTheValue) {
    const std::string value(70000, 'x');
    // Data starts at 16 * 44 + 40 = 744. So 744 + 7448 = 8192 fills one page exactly, one byte
    // more takes a second, and 744 + 65535 = 66279 needs nine pages, or 73728.
    for (const auto& [length, size] : {std::pair{7448, 8192u}, {7449, 16384u}, {15641, 24576u}, {65535, 73728u}}) {
        FieldPack pack;
        ASSERT_TRUE(pack.AddField(value.data(), length));
        EXPECT_EQ(pack.Image()->size, size);
        EXPECT_EQ(pack.Image()->dataOffset, 744u);
    }
    FieldPack pack;
    // 65535 is the longest field. A longer one is refused and leaves the pack empty.
    EXPECT_FALSE(pack.AddField(value.data(), 65536));
    EXPECT_FALSE(pack.AddString(value));
    EXPECT_EQ(pack.GetCount(), 0);
}

TEST(FieldPack, SeventeenthFieldMovesTheDataOfAFullImage) {
    FieldPack pack;
    // With its terminator a text takes 460 bytes. Sixteen of them end at 744 + 7360 = 8104,
    // leaving 88 bytes, too few for 16 more descriptors. The seventeenth therefore needs a larger
    // image, with the old data moved up to offset 1448.
    for (char letter = 'a'; letter <= 'q'; ++letter) pack.AddString(std::string(459, letter));
    EXPECT_EQ(pack.Image()->descriptorCapacity, 32);
    EXPECT_EQ(pack.Image()->descriptorGrowStep, 32);
    EXPECT_EQ(pack.Image()->dataOffset, 32u * 44 + 40);
    EXPECT_EQ(pack.Image()->size, 16384u);
    EXPECT_EQ(pack.Image()->dataGrowStep, 16384u);
    for (int position = 0; position < 17; ++position) {
        EXPECT_EQ(pack.GetString(position), std::string(459, static_cast<char>('a' + position)));
    }
}

TEST(FieldPack, FollowsAPlainListThroughInsertsAndRemovals) {
    // The fixed seed gives the same steps on each run, so a failure can be repeated.
    std::mt19937 random(7);
    FieldPack pack;
    std::vector<std::string> model;
    for (int step = 0; step < 1500; ++step) {
        // The position may equal the size, which is valid for an insert at the end but not for a
        // removal, hence the extra test below.
        const int position = random() % (model.size() + 1);
        if (random() % 3 == 0 && position < std::ssize(model)) {
            ASSERT_TRUE(pack.RemoveField(position));
            model.erase(model.begin() + position);
        } else {
            // The step number makes each text unique, so two swapped fields cannot pass unnoticed.
            const std::string text = std::to_string(step) + std::string(random() % 900, '.');
            ASSERT_TRUE(pack.InsertString(position, text));
            model.insert(model.begin() + position, text);
        }
    }
    ASSERT_EQ(pack.GetCount(), std::ssize(model));
    for (int position = 0; position < pack.GetCount(); ++position) ASSERT_EQ(pack.GetString(position), model[position]);
}

TEST(FieldPack, NamesTypesAndIndexes) {
    FieldPack pack;
    // Names keep 31 characters, which is why the lookup below uses 31 and not 40.
    pack.AddDouble(2.5, std::string(40, 'n'));
    pack.AddString("abcdef", "code", FieldType::String, 9);
    pack.InsertInt(0, -7, "lots");

    // The index follows the order of creation, not the position: the field inserted at 0 came
    // third and has index 2.
    EXPECT_EQ(pack.Image()->Descriptors()[0].index, 2);
    EXPECT_EQ(pack.Image()->nextIndex, 3);
    EXPECT_EQ(pack.GetIntByName("lots"), -7);
    EXPECT_EQ(pack.GetDoubleByName(std::string(31, 'n')), 2.5);
    EXPECT_EQ(pack.GetFieldType(1), FieldType::Double);
    EXPECT_EQ(pack.GetFieldFlag(2), 9);

    char buffer[7];
    // The field was created for "abcdef" and keeps its 7 bytes, terminator included. Seven letters
    // would need 8 and are refused, while "ab" fits and leaves the length at 7, so a buffer of 6
    // gets nothing.
    EXPECT_FALSE(pack.SetString(2, "abcdefg"));
    EXPECT_TRUE(pack.SetString(2, "ab"));
    EXPECT_EQ(pack.GetValue(2, buffer, 6), 0);
    EXPECT_EQ(pack.GetValue(2, buffer, 7), 7);
    EXPECT_STREQ(buffer, "ab");

    // These are the positions just outside 0 to 2 at either end.
    for (const int missing : {-1, 3}) {
        EXPECT_EQ(pack.GetString(missing), "");
        EXPECT_EQ(pack.GetInt(missing), 0);
        EXPECT_EQ(pack.GetValuePtr(missing), nullptr);
        EXPECT_FALSE(pack.RemoveField(missing));
    }
}

TEST(FieldPack, AnImageIsCopiedLentAndHandedOver) {
    FieldPack sender;
    sender.AddString("one");
    sender.AddString("two");
    FieldPack copy(sender.Image());
    FieldPackImage* image = sender.Detach();
    // After Detach the sender has no image left to clear; the caller holds it now.
    EXPECT_FALSE(sender.Clear());
    {
        // The borrowed pack must not free the image at the end of this scope, because the receiver
        // attaches it afterwards.
        const BorrowedFieldPack lent(image);
        EXPECT_EQ(lent->GetCount(), 2);
        EXPECT_EQ(lent->GetString(1), "two");
    }

    FieldPack receiver;
    receiver.Attach(image);
    // Attach made the receiver the owner, so this frees the image. The copy still reads its texts
    // because it has an image of its own.
    EXPECT_TRUE(receiver.Clear());
    EXPECT_EQ(copy.GetString(1), "two");
    EXPECT_TRUE(copy.Clear());
}

TEST(LockedHeap, ServesThreadsSideBySide) {
    LockedHeap heap;
    // An address on the stack does not belong to the heap, so Free must refuse it.
    int foreign = 0;
    EXPECT_FALSE(heap.Free(&foreign));
    void* const kept = heap.Alloc(16);
    EXPECT_EQ(heap.BlocksOut(), 1);

    std::vector<std::jthread> threads;
    for (char mark = 'a'; mark < 'e'; ++mark) {
        threads.emplace_back([&heap, mark] {
            for (std::size_t size = 1; size < 4000; ++size) {
                auto* block = static_cast<char*>(heap.Alloc(size));
                ASSERT_NE(block, nullptr);
                // Each thread fills its block with its own letter; a block handed to two threads
                // at once could show a foreign letter in the check that follows.
                std::memset(block, mark, size);
                ASSERT_EQ(std::string_view(block, size).find_first_not_of(mark), std::string_view::npos);
                ASSERT_TRUE(heap.Free(block));
            }
        });
    }
    // Destroying a jthread joins it, so the count is read after the threads have ended. Only the
    // kept block may remain.
    threads.clear();
    EXPECT_EQ(heap.BlocksOut(), 1);
    EXPECT_TRUE(heap.Free(kept));
    EXPECT_EQ(heap.BlocksOut(), 0);
}
