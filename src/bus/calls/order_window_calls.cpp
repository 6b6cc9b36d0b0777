#include "bus/calls/order_window_calls.h"

#include "bus/bus_call.h"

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
