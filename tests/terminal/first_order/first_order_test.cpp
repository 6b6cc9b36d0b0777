// What `make run` plays when there is no display.
#include "tests/terminal/driver/terminal.h"

using FirstOrder = TerminalTest;

TEST_F(FirstOrder, ATraderLogsIn) {
    const Control main = terminal.Start();
    ASSERT_TRUE(terminal.WaitForHint("交易网关连接。"));
    std::printf("Logged in to the practice gateway as account %s.\n", PracticeGateway::kAccount);
    main.Screenshot("first_order");
}
