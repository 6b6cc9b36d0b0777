#include "ledgerpane/page/order_window.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "requests/quotes.h"

void FillOrderWindow(const OrderTerms& order) {
    if (!order.contract.empty()) FillOrderWindow(ChooseOrderWindow(), OrderInputOf(order));
}

void FillOrderWindow(const OrderWindowChoice& choice, OrderInputRecord input) {
    CopyText(input.price, "");

    std::string error;  // it is in the hint bar
    const std::optional<QuoteRecord> quote =
        UpdatePositionPrice(FieldText(input.exchange), FieldText(input.contract), error);
    if (quote && choice.pricedAs) {
        ApplyOverPriceTicks(input, *quote, GetOrderConfigParam().OverPriceTicks(*choice.pricedAs), true);
    }
    SendToOrderWindow(choice, input);
}

std::string DefaultQuantityText(std::string_view contract) {
    const std::optional<ShortcutRecord> defaults = FindOrderInputShortcut(contract);
    return defaults && defaults->defaultQuantity > 0 ? std::to_string(defaults->defaultQuantity) : "";
}

void TellNoRowSelected() {
    ShowVXMessageBox("提示", "没有选中有效的持仓记录！");
}
