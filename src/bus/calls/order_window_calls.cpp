#include "bus/calls/order_window_calls.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"

void SendOrderInput(const char* module, OrderInputRecord order) {
    SendBus(module, "_SetOrderInput", {}, Into(order));
}

OpenOrderWindow GetPopupWindowType() {
    OpenOrderWindow open = OpenOrderWindow::None;
    SendBus(kStopguard, "_GetPopupWindowType", {}, Into(open));
    return static_cast<int>(open) > 0 ? open : OpenOrderWindow::None;
}

bool SelectOrderItem(std::string_view item) {
    return SendBus(kStopguard, "_SelectOrderItem", {item});
}

void ClosePopupOrderWindow() {
    SendBus(kFlashticket, "_CheckCurrentItem");
}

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

void SetStaticHint(std::string_view caller, const char* module, std::string_view text) {
    SendBus(module, "_SetStaticHint", {caller, text});
}

void SetDefaultFocus(std::string_view caller, const char* module) {
    SendBus(module, "_SetDefaultFocus", {caller});
}

bool GetOrderInput(std::string_view caller, HostOrderInput& order) {
    return SendBus(kOrderInput, "_GetOrderInput", {caller}, Into(order));
}

bool SetOrderInput(std::string_view caller, HostOrderInput order, int flag) {
    return SendBus(kOrderInput, "_SetOrderInput", {caller, flag}, Into(order));
}

bool BindPriceSpin(std::string_view caller, int value) {
    return SendBus(kOrderInput, "_BindPriceSpin", {caller, value});
}
