#include "ledgerpane/page/order_window.h"

#include "bus/bus_call.h"
#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/order_window_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "requests/quotes.h"

OrderWindowChoice ChooseOrderWindow(OpenOrderWindow open, bool normalPanelOn, bool profitLossGranted) {
    if (open >= OpenOrderWindow::Combination) return {kStopguard, std::nullopt};
    if (const std::optional<OrderWindow> special = ToOrderWindow(open)) return {kStopguard, special};
    if (!normalPanelOn && profitLossGranted) return {kStopguard, OrderWindow::ProfitLoss};
    return {kPlainticket, OrderWindow::Normal, !normalPanelOn};
}

OrderWindowChoice ChooseOrderWindow() {
    return ChooseOrderWindow(GetPopupWindowType(), GetInbuiltOrderState(),
                             QueryAvailableMenuItem(MenuItem::ProfitLossOrders));
}

void SendToOrderWindow(const OrderWindowChoice& choice, const OrderInputRecord& order) {
    if (choice.switchOnNormalPanel) SendBus(kPlainticket, "_SetFramePlainticketCheckState", {1});
    SendOrderInput(choice.module, order);
}

OrderInputRecord OrderInputOf(const OrderTerms& order) {
    OrderInputRecord input{
        .fieldMask = OrderField::All, .focus = OrderFocus::Price, .priceTick = GetPriceTick(order.contract)};
    CopyText(input.exchange, order.exchange);
    CopyText(input.seat, order.seat);
    CopyText(input.tradingCode, order.tradingCode);
    CopyText(input.contract, order.contract);
    CopyText(input.buySell, order.buySell);
    CopyText(input.openClose, order.openClose);
    CopyText(input.hedge, order.hedge);
    CopyText(input.price, order.price);
    CopyText(input.quantity, order.quantity);
    return input;
}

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
