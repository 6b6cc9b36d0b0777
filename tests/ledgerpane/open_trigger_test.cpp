/*
 * Checks how open-trigger orders are kept on disk and carried from one trading day to the next.
 * The fixture saves a real two-record file and keeps its bytes; tests write altered versions of
 * those bytes back and load them, so they depend on the exact record layout. A record's lots equal
 * its position in the list, which lets assertions name the surviving records by lots alone. The
 * tests share one path on disk, so they must not run at the same time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bus/files.h"
#include "bus/text.h"
#include "ledgerpane/open_trigger/open_trigger_file.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kToday[] = "20261228";
// The count is an int in bytes 17 to 20 and the last number an int in bytes 21 to 24, so the first
// record starts at 25.
constexpr std::size_t kHeaderSize = 25, kCountOffset = 17, kLastNumberOffset = 21;

LoginInfo LoginOn(std::string_view date) {
    LoginInfo login{.account = "777", .folderPrefix = "TEST"};
    CopyText(login.tradingDate, date);
    return login;
}

// Orders for 1, 2, 3... lots.
OpenTriggerList ListWith(std::initializer_list<std::string_view> statuses) {
    OpenTriggerList list;
    for (const std::string_view status : statuses) {
        list.Add({.contract = "rb2705", .quantity = std::to_string(list.lastNumber + 1)}, "", kToday);
        CopyText(list.records.back().status, status);
    }
    return list;
}

std::vector<std::string> LotsOf(const std::vector<OpenTriggerRecord>& records) {
    std::vector<std::string> lots;
    for (const OpenTriggerRecord& record : records) lots.emplace_back(record.quantity);
    return lots;
}

using namespace TriggerStatus;

struct OpenTriggerFile : testing::Test {
    OpenTriggerFile() {
        LoadOpenTriggerFile(login);
        EXPECT_TRUE(SaveOpenTriggerFile(login, ListWith({kUnsent, kUnsent})));
        saved = ReadFileContents(path).value_or("");
    }
    ~OpenTriggerFile() override {
        // Only the numbered copies are removed here; the main file stays and is written again by
        // the next fixture's constructor.
        for (int number = 1; number < 100; ++number) DeleteFileA(Format("%s.damaged%d", path, number).c_str());
    }
    LoadedOpenTriggers LoadWithDamage(const std::string& bytes) {
        ReplaceFileContents(path, bytes);
        return LoadOpenTriggerFile(login);
    }
    OpenTriggerList Load(const std::string& bytes) { return LoadWithDamage(bytes).list; }
    std::string Patched(std::size_t offset, std::string_view bytes) const {
        // Overwrites in place, so the size stays the same; bytes of a field beyond a shorter patch
        // keep their old values.
        return std::string(saved).replace(offset, bytes.size(), bytes);
    }

    // The order matters: path is computed from login, and the constructor body needs both.
    const LoginInfo login = LoginOn(kToday);
    const std::string path = OpenTriggerFilePath(login);
    std::string saved;
};

}  // namespace

TEST_F(OpenTriggerFile, ACutFileGivesItsWholeRecordsOnly) {
    ASSERT_EQ(saved.size(), 25u + 2 * 197);
    // One record ends at 25 + 197 = 222 and two at 419, so 221 and 418 are each a byte short of
    // another whole record.
    for (const auto& [length, count] :
         {std::pair{0, 0u}, {24, 0u}, {25, 0u}, {221, 0u}, {222, 1u}, {418, 1u}, {419, 2u}}) {
        EXPECT_EQ(Load(saved.substr(0, length)).records.size(), count) << length;
    }
}

TEST_F(OpenTriggerFile, NothingInItIsTrusted) {
    // An impossible count, huge or negative, must not steer the reading: both records still come
    // out.
    EXPECT_THAT(LotsOf(Load(Patched(kCountOffset, BytesOf(INT_MAX))).records), ElementsAre("1", "2"));
    EXPECT_THAT(LotsOf(Load(Patched(kCountOffset, BytesOf(-1))).records), ElementsAre("1", "2"));
    EXPECT_TRUE(Load(Patched(0, "778")).records.empty());
    // The last number may not fall below the highest record number, here 2, and INT_MAX would
    // leave no next number. A plausible 9 is kept, so numbers already used are not given out
    // again.
    for (const int lastNumber : {-5, 0, INT_MAX})
        EXPECT_EQ(Load(Patched(kLastNumberOffset, BytesOf(lastNumber))).lastNumber, 2);
    EXPECT_EQ(Load(Patched(kLastNumberOffset, BytesOf(9))).lastNumber, 9);
    EXPECT_THAT(LotsOf(Load(Patched(kHeaderSize + offsetof(OpenTriggerRecord, tradingDate), "20261227")).records),
                ElementsAre("2"));
    EXPECT_THAT(
        LotsOf(Load(Patched(kHeaderSize + offsetof(OpenTriggerRecord, contract), std::string(16, 'x'))).records),
        ElementsAre("2"));
}

// Whatever happened to the file, the trader hears which file it was and what is wrong with it, the file is kept as it
// was found, and the orders that can still be read are listed.
TEST_F(OpenTriggerFile, ADamagedFileIsNamedKeptAsideAndReadAsFarAsItCanBe) {
    // Three records make 25 + 3 * 197 = 616 bytes. Half of that, 308, holds one whole record and
    // part of the second. The new bytes go into saved because Patched works from it.
    ASSERT_TRUE(SaveOpenTriggerFile(login, ListWith({kUnsent, kUnsent, kUnsent})));
    saved = ReadFileContents(path).value_or("");
    const std::size_t second = kHeaderSize + sizeof(OpenTriggerRecord);
    std::string random(saved.size(), '\0');
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (std::size_t index = 0; index < random.size(); ++index) random[index] = static_cast<char>(index * 7919 >> 3);
    std::string every7th = saved;
    // Starting at index 6 leaves the account text "777" at the front intact, so this case gets
    // past the account check and fails on the records.
    for (std::size_t index = 6; index < every7th.size(); index += 7) every7th[index] ^= 0x5A;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lots;
        const char* reason;
    } cases[] = {
        {"cut to half", saved.substr(0, saved.size() / 2), {"1"}, "与其中的记录数3不符"},
        {"empty", "", {}, "文件只有0字节"},
        {"zeroed", std::string(saved.size(), '\0'), {}, "账号不符"},
        {"random", random, {}, "账号不符"},
        {"every 7th byte", every7th, {}, "无法读出"},
        {"one price", Patched(second + offsetof(OpenTriggerRecord, price), "3x"), {"1", "3"}, "第2笔记录无法读出"},
        {"one quantity",
         Patched(second + offsetof(OpenTriggerRecord, quantity), "-2"),
         {"1", "3"},
         "第2笔记录无法读出"},
        {"one status", Patched(second + offsetof(OpenTriggerRecord, status), "?"), {"1", "3"}, "第2笔"},
        {"a number twice", Patched(second + offsetof(OpenTriggerRecord, number), "1"), {"1", "3"}, "第2笔"},
        {"a record too many", saved + std::string(sizeof(OpenTriggerRecord), '\0'), {"1", "2", "3"}, "第4笔"},
    };
    // insert reports a name that is already there, which proves that each damaged load got a copy
    // of its own.
    std::set<std::string> copies;
    for (const auto& damaged : cases) {
        const LoadedOpenTriggers loaded = LoadWithDamage(damaged.bytes);
        EXPECT_THAT(LotsOf(loaded.list.records), testing::ElementsAreArray(damaged.lots)) << damaged.name;
        // Must stop the test on failure, since damage is dereferenced below.
        ASSERT_TRUE(loaded.damage) << damaged.name;
        const std::string text = loaded.damage->Text();
        EXPECT_THAT(text, testing::AllOf(HasSubstr(path), HasSubstr(damaged.reason),
                                         HasSubstr(Format("能读出的%d笔", damaged.lots.size()))))
            << damaged.name;
        const std::string copy = loaded.damage->keptAs;
        EXPECT_TRUE(copy.starts_with(path + ".damaged") && copies.insert(copy).second) << copy;
        EXPECT_EQ(ReadFileContents(copy), damaged.bytes) << damaged.name;

        // The next order is saved over the damaged file; its copy stays as it was.
        OpenTriggerList list = loaded.list;
        list.Add({.contract = "rb2705", .quantity = "9"}, "", kToday);
        ASSERT_TRUE(SaveOpenTriggerFile(login, list));
        EXPECT_EQ(ReadFileContents(copy), damaged.bytes) << damaged.name;
    }
    // A copy survives the loads of later days.
    const LoginInfo tomorrow = LoginOn("20261229");
    // Loading a later day deletes the main files of earlier days, but not the copies set aside.
    LoadOpenTriggerFile(tomorrow);
    EXPECT_TRUE(FileExists(*copies.begin()));
    EXPECT_FALSE(LoadWithDamage(saved).damage);
    EXPECT_FALSE(LoadOpenTriggerFile(LoginOn("20261230")).damage);
}

TEST_F(OpenTriggerFile, AFailedSaveLeavesItWholeAndALoadDeletesEarlierDays) {
    // Sharing for reading only denies writing and deletion to others while the handle is open,
    // which forces the save to fail. The handle has to be closed before the saves below.
    const HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(SaveOpenTriggerFile(login, {}));
    CloseHandle(reader);
    EXPECT_EQ(ReadFileContents(path), saved);

    // Two days before the login's 20261228 and one after it: only the earlier two may go.
    for (const char* date : {"20261224", "20261225", "20261229"}) SaveOpenTriggerFile(LoginOn(date), {});
    EXPECT_EQ(LoadOpenTriggerFile(login).list.records.size(), 2u);
    EXPECT_FALSE(FileExists(OpenTriggerFilePath(LoginOn("20261224"))));
    EXPECT_FALSE(FileExists(OpenTriggerFilePath(LoginOn("20261225"))));
    EXPECT_TRUE(FileExists(OpenTriggerFilePath(LoginOn("20261229"))));
}

TEST(OpenTriggerOrders, OnlyUnsentOnesReachANewDayAndFailedOnesStayInTheSummary) {
    OpenTriggerList list = ListWith({kUnsent, kSent, kFailed, kUnsent});
    CopyText(list.records.back().hedge, "1");
    // Records are summed by hedge: 1 + 2 + 3 = 6, and the last one alone is 4. Passing true leaves
    // out the sent order, so the first sum becomes 1 + 3 = 4.
    EXPECT_THAT(LotsOf(list.Summary(false)), ElementsAre("6", "4"));
    EXPECT_THAT(LotsOf(list.Summary(true)), ElementsAre("4", "4"));

    // With true the unsent orders 1 and 4 move to the new day and count as that day's; with false,
    // below, they are dropped too.
    list.StartDay("20261229", true);
    EXPECT_THAT(LotsOf(list.records), ElementsAre("1", "4"));
    EXPECT_FALSE(list.HasUnsentOfOtherDays("20261229"));
    list.StartDay("20261230", false);
    EXPECT_TRUE(list.records.empty());
}
