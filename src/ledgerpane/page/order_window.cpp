#include "ledgerpane/page/order_window.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "requests/quotes.h"

void FillOrderWindow(const OrderTerms& order) {
    if (order.contract.empty()) return;
    OrderInputRecord input = OrderInputOf(order);
    CopyText(input.price, "");

    std::string error;  // it is in the hint bar
    const std::optional<QuoteRecord> quote = UpdatePositionPrice(order.exchange, order.contract, error);
    const OrderWindowChoice choice = ChooseOrderWindow();
    if (quote && choice.pricedAs) {
        ApplyOverPriceTicks(input, *quote, GetOrderConfigParam().OverPriceTicks(*choice.pricedAs), true);
    }
    SendToOrderWindow(choice, input);
}

void TellNoRowSelected() {
    ShowVXMessageBox("提示", "没有选中有效的持仓记录！");
}
