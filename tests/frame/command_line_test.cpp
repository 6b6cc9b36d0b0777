/*
 * Feeds the main window the WM_COPYDATA messages by which another program places orders, and
 * checks what leaves for the server, what lands in the order area and what is logged. Logging in
 * and filling the contract and trading code tables come first, because an order names neither its
 * exchange nor its seat and both are looked up there. Outgoing requests are caught by a spy and
 * kept as text lines.
 */
#include <cstring>

#include "bus/cells/contract_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/request_record.h"
#include "frame/main_window/command_line_order.h"
#include "tests/frame/main_window_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class CommandLineTest : public MainWindowTest {
protected:
    CommandLineTest() {
        // Both spies are in place before LogIn, so requests made during the login meet them too.
        host.OnSpy(kCommunication, "_MakeRequestNo", [](const BusCall& call) { return *call.ResultAs<int>() = 1; });
        host.OnSpy(kCommunication, "_SADoFunction", [this](const BusCall& call) {
            const OwnedRequest request(call.Pointer<RequestRecord>(0));
            // The line is copied into a string of the test's own, as the request object lasts only
            // for this call.
            sent.emplace_back(request->commands->Line());
            return 1;
        });
        LogIn();
        FillTable(kContractTable, kContractCellCount,
                  {{{ContractCell::Exchange, "S"}, {ContractCell::Code, "cu2703"}}});
        FillTable(
            kTradingCodeTable, kTradingCodeCellCount,
            {{{TradingCodeCell::Exchange, "S"}, {TradingCodeCell::Code, "880001"}, {TradingCodeCell::Seat, "0101"}}});
    }

    void Send(ULONG_PTR function, void* data = nullptr, DWORD size = 0) {
        COPYDATASTRUCT message{function, size, data};
        // The answer is 1 for broken orders and unknown functions as well, so the sender cannot
        // tell failure from it. Failures show in the log.
        EXPECT_EQ(window.SendMessage(WM_COPYDATA, 0, &message), 1);
    }

    CommandLineOrder order{{}, "cu2703", "880001", "1", "0", "0", "68250", "2", 1};
    std::vector<std::string> sent;
};

TEST_F(CommandLineTest, AConfirmedOrderGoesOutOnceAndABrokenOneNever) {
    Run([&] {
        Send(1001, &order, sizeof order);
        // Exchange S and seat 0101 come from the tables. The quantity, 2, stands before the price
        // here, the reverse of the order record.
        EXPECT_THAT(sent, ElementsAre(testing::AllOf(HasSubstr("|5011|"),
                                                     HasSubstr("|S|cu2703|1|0|0|2|68250|880001|0101|||0||||A|"))));

        sent.clear();
        Send(1001, &order, sizeof order - 1);
        CommandLineOrder unterminated = order;
        // Fills the field to its last byte so that no terminating null is left, which must be
        // detected before the text is read.
        std::memset(unterminated.quantity, '1', sizeof order.quantity);
        Send(1001, &unterminated, sizeof order);
        // Changes the shared order itself, so this case comes last. No table row has the code 999,
        // so no seat is found.
        CopyText(order.tradingCode, "999");
        Send(1001, &order, sizeof order);
        EXPECT_THAT(sent, IsEmpty());
    });
    // Order errors go to the log without a message box.
    EXPECT_THAT(host.bus.Calls(kHostshell, "_ShowVXMessageBox"), IsEmpty());
    EXPECT_THAT(
        host.LogEntries(),
        testing::IsSupersetOf({"命令行下单：合约cu2703/编码880001/买卖1/开平0/投保0/价格68250/数量2/确认标志1。",
                               "命令行错误：下单数据不完整！", "命令行错误：下单数据的字段过长！",
                               "根据合约和交易编码取不到对应的交易所代码和席位号！"}));
}

TEST_F(CommandLineTest, AnUnconfirmedOrderGoesIntoTheOrderArea) {
    OrderInputRecord input;
    host.OnSpy(kPlainticket, "_SetOrderInput",
               [&](const BusCall& call) { return input = *call.ResultAs<OrderInputRecord>(), 0; });
    Run([&] {
        SelectMenuItem(kPrefdesk);
        order.confirmed = 0;
        CopyText(order.openClose, "3");
        Send(1001, &order, sizeof order);
        EXPECT_EQ(SendBus(kFrameWindow, "_CheckCurrentItem"), 1);
    });
    EXPECT_THAT(sent, IsEmpty());
    // Open/close "3" from the command line becomes "2" in the order area. The mask 253 is 0xFD: of
    // its low eight bits, only bit 1 is clear.
    EXPECT_EQ(Format("%d %s %s %s %s %s", input.fieldMask, input.contract, input.buySell, input.openClose, input.price,
                     input.quantity),
              "253 cu2703 1 2 68250 2");
}

TEST_F(CommandLineTest, AnotherProgramReadsTheFeatureTextAndEndsTheTerminal) {
    host.bus.On(kHostshell, "_GetCommandLineFeatureString", [](const BusCall& call) {
        CopyFixedText("quorvane 1001", static_cast<char*>(call.result), 64);
        return 1;
    });
    Run(
        [&] {
            char text[kFeatureTextRequest] = {};
            // With a buffer of this size, WM_GETTEXT yields the feature text.
            window.SendMessage(WM_GETTEXT, sizeof text, text);
            EXPECT_STREQ(text, "quorvane 1001");
            Send(7);
            // Ends the terminal, so it has to be the last message.
            Send(1002);
        },
        Closing::BySteps);
    EXPECT_THAT(host.LogEntries(), testing::IsSupersetOf({"命令行错误：不支持的功能号(7)！", "响应命令行退出指令！"}));
}

}  // namespace
