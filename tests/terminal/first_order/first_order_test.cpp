// What `make run` plays when there is no display.
#include "bus/cells/order_cells.h"
#include "bus/codes/trade_codes.h"
#include "resources/skinvault_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/driver/terminal.h"

using FirstOrder = TerminalTest;

TEST_F(FirstOrder, ATraderLogsInAndBuysFromTheKeyboard) {
    const Control main = terminal.Start();
    ASSERT_TRUE(terminal.WaitForHint("交易网关连接。"));
    std::printf("Logged in to the practice gateway as account %s.\n", PracticeGateway::kAccount);

    const Control contract = main.Find(IDC_ORDER_CONTRACT);
    // Keystrokes go to whatever has the focus, so typing must not begin before the contract box
    // has it.
    ASSERT_TRUE(terminal.WaitUntil("the caret in the contract box", [&] { return contract.HasFocus(); }));
    // Contract, buy, open, price and lots; the last Enter presses the order button.
    for (const char* text : {"rb2705", "", "", "3501", "2", ""}) {
        // An empty text types nothing, and Enter then accepts what the box already holds, here buy
        // and open.
        terminal.Type(text);
        terminal.Press(VK_RETURN);
    }
    // The question names the contract, and the order request is awaited only once it has been
    // answered.
    terminal.Answer("rb2705");
    const Texts sent = terminal.WaitForRequests(FunctionCode::SendOrder);
    // The waits above may have failed without ending the test. Stopping here keeps sent[0] from
    // being read out of an empty list.
    ASSERT_FALSE(HasFailure());
    std::printf("Typed and confirmed an order to buy 2 lots of rb2705 at 3501. The gateway got: %s\n", sent[0].c_str());

    // This is the terminal's own view of the fill; the checks after it read the gateway's books,
    // so both sides are covered.
    ASSERT_TRUE(terminal.WaitUntil("the fill in the terminal's deal table",
                                   [&] { return !terminal.Table(kDealTable).empty(); }));
    const std::vector<GatewayRow> orders = gateway.Orders();
    ASSERT_EQ(orders.size(), 1u);
    const GatewayRow& order = orders.front();
    ASSERT_EQ((Texts{order[OrderCell::Contract], order[OrderCell::BuySellText], order[OrderCell::OpenCloseText],
                     order[OrderCell::DealtQuantity]}),
              (Texts{"rb2705", "买入", "开仓", "2"}));
    // Compared as a number, so that 3501 and 3501.00 would be equal.
    ASSERT_EQ(ToDouble(order[OrderCell::Price]), 3501);
    ASSERT_EQ(order[OrderCell::Status], OrderStatus::kFilled);
    std::printf("The gateway's books have order %s filled: %s lots at %s.\n", order[OrderCell::Number].c_str(),
                order[OrderCell::DealtQuantity].c_str(), order[OrderCell::DealPrice].c_str());

    const Control orderButton = main.Find(IDC_PLAIN_ORDER);
    ASSERT_TRUE(terminal.WaitUntil("the order button to be free again", [&] { return orderButton.IsEnabled(); }));
    main.Screenshot("first_order");
}
