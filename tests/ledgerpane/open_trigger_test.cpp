#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bus/files.h"
#include "bus/text.h"
#include "ledgerpane/open_trigger/open_trigger_file.h"

using testing::ElementsAre;

namespace {

constexpr char kToday[] = "20261228";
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
    OpenTriggerList Load(const std::string& bytes) {
        ReplaceFileContents(path, bytes);
        return LoadOpenTriggerFile(login);
    }
    std::string Patched(std::size_t offset, std::string_view bytes) const {
        return std::string(saved).replace(offset, bytes.size(), bytes);
    }

    const LoginInfo login = LoginOn(kToday);
    const std::string path = OpenTriggerFilePath(login);
    std::string saved;
};

}  // namespace

TEST_F(OpenTriggerFile, ACutFileGivesItsWholeRecordsOnly) {
    ASSERT_EQ(saved.size(), 25u + 2 * 197);
    for (const auto& [length, count] :
         {std::pair{0, 0u}, {24, 0u}, {25, 0u}, {221, 0u}, {222, 1u}, {418, 1u}, {419, 2u}}) {
        EXPECT_EQ(Load(saved.substr(0, length)).records.size(), count) << length;
    }
}

TEST_F(OpenTriggerFile, NothingInItIsTrusted) {
    EXPECT_THAT(LotsOf(Load(Patched(kCountOffset, BytesOf(INT_MAX))).records), ElementsAre("1", "2"));
    EXPECT_TRUE(Load(Patched(kCountOffset, BytesOf(-1))).records.empty());
    EXPECT_TRUE(Load(Patched(0, "778")).records.empty());
    for (const int lastNumber : {-5, 0, INT_MAX})
        EXPECT_EQ(Load(Patched(kLastNumberOffset, BytesOf(lastNumber))).lastNumber, 2);
    EXPECT_EQ(Load(Patched(kLastNumberOffset, BytesOf(9))).lastNumber, 9);
    EXPECT_THAT(LotsOf(Load(Patched(kHeaderSize + offsetof(OpenTriggerRecord, tradingDate), "20261227")).records),
                ElementsAre("2"));
    const OpenTriggerList unterminated =
        Load(Patched(kHeaderSize + offsetof(OpenTriggerRecord, contract), std::string(16, 'x')));
    EXPECT_EQ(unterminated.records.at(0).contract, std::string(15, 'x'));
}

TEST_F(OpenTriggerFile, AFailedSaveLeavesItWholeAndALoadDeletesEarlierDays) {
    const HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(SaveOpenTriggerFile(login, {}));
    CloseHandle(reader);
    EXPECT_EQ(ReadFileContents(path), saved);

    for (const char* date : {"20261224", "20261225", "20261229"}) SaveOpenTriggerFile(LoginOn(date), {});
    EXPECT_EQ(LoadOpenTriggerFile(login).records.size(), 2u);
    EXPECT_FALSE(FileExists(OpenTriggerFilePath(LoginOn("20261224"))));
    EXPECT_FALSE(FileExists(OpenTriggerFilePath(LoginOn("20261225"))));
    EXPECT_TRUE(FileExists(OpenTriggerFilePath(LoginOn("20261229"))));
}

TEST(OpenTriggerOrders, OnlyUnsentOnesReachANewDayAndFailedOnesStayInTheSummary) {
    OpenTriggerList list = ListWith({kUnsent, kSent, kFailed, kUnsent});
    CopyText(list.records.back().hedge, "1");
    EXPECT_THAT(LotsOf(list.Summary(false)), ElementsAre("6", "4"));
    EXPECT_THAT(LotsOf(list.Summary(true)), ElementsAre("4", "4"));

    list.StartDay("20261229", true);
    EXPECT_THAT(LotsOf(list.records), ElementsAre("1", "4"));
    EXPECT_FALSE(list.HasUnsentOfOtherDays("20261229"));
    list.StartDay("20261230", false);
    EXPECT_TRUE(list.records.empty());
}
