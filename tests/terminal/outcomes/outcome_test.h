// What the tests of requests whose reply does not come back readable have in common.
#pragma once

#include <gmock/gmock.h>

#include "bus/wire_line.h"
#include "tests/terminal/driver/trader_test.h"

// The link gives up on a reply after this long.
inline constexpr int kReplyTimeoutMs = 1000;

enum class Damage { Lost, CutAfterItsNumber, UnknownStatus, NumberThatIsNone, NumberTooLongForACell };

inline std::string NameOf(Damage damage) {
    constexpr const char* kNames[] = {"Lost", "CutAfterItsNumber", "UnknownStatus", "NumberThatIsNone",
                                      "NumberTooLongForACell"};
    return kNames[static_cast<int>(damage)];
}

// Another order's number, then blanks past the end of a cell: a line fitted by shortening its longest field, and then
// trimmed, would read it as that number.
inline const std::string kNumberTooLongForACell = "1009" + std::string(1100, ' ');

// The words that ask the trader to look the order up.
inline constexpr char kWordsToCheck[] = "请查询";
// Words that call an order refused, failed or not done, or ask for it again.
inline constexpr const char* kWordsOfFailure[] = {"失败", "未成功", "被拒绝", "请重新下单", "委托错误提示信息"};

// The trader agrees to every question, and what each box said is kept.
class OutcomeTest : public TraderTest {
protected:
    OutcomeTest() {
        terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 0);
        IniFile(terminal.Path("Config\\Hostshell.ini"), "Links").SetInt("Timeout", kReplyTimeoutMs);
        terminal.WhileWaiting([this] {
            for (const auto& [box, text] : terminal.UnansweredBoxes()) {
                if (!box.IsVisible() || text.find("退出网上交易系统") != text.npos) continue;
                m_told += text + '\n';
                terminal.Answer(box, IDYES);
            }
        });
    }

    // From here on, what the terminal sends and tells counts.
    void ForgetTheStart() {
        gateway.ForgetReceived();
        m_hintsBefore = terminal.Hints().size();
    }

    // What the terminal has sent since then, by function code.
    std::vector<FunctionCode> Sent() {
        std::vector<FunctionCode> functions;
        for (const std::string& line : gateway.Received()) functions.push_back(FunctionCode{GetLineFunctionCode(line)});
        return functions;
    }
    bool WasQueriedAfter(FunctionCode request, FunctionCode list) {
        const std::vector<FunctionCode> sent = Sent();
        const auto asked = std::ranges::find(sent, request);
        return asked != sent.end() && std::find(asked, sent.end(), list) != sent.end();
    }

    // The boxes since the start, and the hints since ForgetTheStart.
    std::string Told() { return m_told + terminal.Hints().substr(std::min(m_hintsBefore, terminal.Hints().size())); }

    void ExpectTheWordsToCheckAndNoneOfFailure() {
        const std::string told = Told();
        EXPECT_THAT(told, testing::HasSubstr(kWordsToCheck));
        for (const char* word : kWordsOfFailure) EXPECT_THAT(told, testing::Not(testing::HasSubstr(word))) << told;
    }

private:
    std::string m_told;
    std::size_t m_hintsBefore = 0;
};
