#include <gtest/gtest.h>

#include "bus/reply_reader.h"
#include "bus/request_command.h"
#include "bus/wire_line.h"
#include "tests/support/fake_bus.h"

namespace {

class Requests : public testing::Test {
protected:
    Requests() {
        m_bus.On(kCommunication, "_MakeRequestNo",
                 [this](const BusCall& call) { return *call.ResultAs<int>() = ++m_lastNo; });
        m_bus.On(kCommunication, "_GetLocalMacAddress", [](const BusCall& call) {
            CopyFixedText("00AB", static_cast<char*>(call.result), call.resultSize);
            return 1;
        });
        m_request.Create(0, 1);
    }

    // A finished record with one result set for each list of lines; a set with data lines is multi-record.
    OwnedRequest Answered(const std::vector<Items>& replies, bool multiRecord = false) {
        OwnedRequest record(AllocGlobalRecord<RequestRecord>());
        CopyText(record->name, "委托发送");
        for (const Items& lines : replies) {
            ResultSet* result = ResultSet::New(static_cast<int>(lines.size()));
            result->multiRecord = multiRecord;
            for (const std::string& line : lines) result->Append(line);
            AppendToChain(record->results, result);
        }
        return record;
    }

    FakeBus m_bus;
    RequestCommand m_request;
    int m_lastNo = 40;
    std::string m_error;
};

}  // namespace

TEST_F(Requests, CommandsAreNumberedAndChainedBothWays) {
    EXPECT_EQ(m_request.AddCommand({5461, "a", "b"}, ReplyShape::SingleRecord), 41);
    EXPECT_EQ(m_request.AddCommand({5009}, ReplyShape::MultiRecord), 42);

    const OwnedRequest record = m_request.Detach();
    const RequestLineBlock *first = record->commands, *second = first->next;
    EXPECT_EQ(first->Line(), "R|00AB|41|5461|a|b|");
    EXPECT_EQ(GetLineFunctionCode(second->Line()), 5009);
    EXPECT_TRUE(!first->multiRecord && second->multiRecord && second->previous == first);
    EXPECT_EQ(record->commandCount, 2);
}

TEST_F(Requests, ALineThatTheServerWouldMisreadIsNotBuilt) {
    const std::string half(600, '1');
    EXPECT_EQ(m_request.AddCommand({5011, "a|b"}, ReplyShape::SingleRecord), 0);
    EXPECT_EQ(m_request.AddCommand({5011, half, half}, ReplyShape::SingleRecord), 0);
    m_bus.On(kCommunication, "_MakeRequestNo", 0);
    EXPECT_EQ(m_request.AddCommand({5011}, ReplyShape::SingleRecord), 0);
    EXPECT_EQ(m_request.Detach()->commands, nullptr);
}

TEST_F(Requests, OnlyYIsASuccess) {
    const std::pair<std::string, std::string> cases[] = {
        {"A||1|Y|0||", ""},
        {"A||1|y|0||", ""},
        {"A||1|N|0|资金不足|", "委托发送时未成功：资金不足"},
        {"A||1|YES|0|a\x01z|", "委托发送时未成功：a|z"},
        {"A||1| Y|0||", "委托发送时未成功："},
        {"A||1|Y", "委托发送时未成功："},
    };
    for (const auto& [line, failure] : cases) {
        std::string error;
        EXPECT_EQ(ReplyReader(*Answered({{line}})).HasFailed(error), !failure.empty()) << line;
        EXPECT_EQ(error, failure);
    }
}

TEST_F(Requests, NoReplyWinsOverTheStoredError) {
    for (const bool answered : {false, true}) {
        const OwnedRequest record = answered ? Answered({{"A||1|Y|"}}) : Answered({});
        record->failed = true;
        CopyText(record->errorText, "连接断开");
        EXPECT_TRUE(ReplyReader(*record).HasNoReply(m_error));
        EXPECT_EQ(m_error, answered ? "连接断开" : "委托发送时，没有返回！");
    }
}

TEST_F(Requests, ResultSetsAreDecodedInTurn) {
    const OwnedRequest record = Answered({{"A||1|Y|2||", "x| a b |c\x01|open", "x|d|"}, {"A||2|Y|0||"}}, true);
    ReplyReader reader(*record);
    RowChain rows;
    ASSERT_TRUE(reader.GetRows(2, 3, rows));
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ((Items{std::string((*rows)[0]), std::string((*rows)[1]), std::string((*rows)[2])}),
              (Items{"a b", "c|", ""}));
    EXPECT_EQ(rows.GetAt(1)->Text(0), "d");
    EXPECT_EQ(rows.GetAt(1)->Text(3), "");

    ASSERT_TRUE(reader.NextResultSet());
    EXPECT_TRUE(reader.GetRows(1, 3, rows));
    EXPECT_FALSE(rows);

    EXPECT_FALSE(reader.NextResultSet());
    EXPECT_TRUE(reader.HasFailed(m_error));
    EXPECT_EQ(m_error, "委托发送时，没有返回。");
}

TEST_F(Requests, ARowGrowsWithItsCells) {
    RowChain row;
    for (int number = 0; number < 25; ++number) ASSERT_TRUE(AppendRowCellInt(row, number));
    EXPECT_EQ(row->used, 25);
    EXPECT_EQ(GetRowCellText(row, 3), "3");
    EXPECT_EQ(GetRowCellText(row, 24), "24");
    EXPECT_EQ(GetRowCellText(row, -1), "");
}
