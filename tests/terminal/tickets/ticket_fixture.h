#pragma once

#include "resources/skinvault_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/driver/terminal.h"

// A terminal that sends without asking, and the ticket in `window`.
class TicketTest : public TerminalTest {
protected:
    using Fault = PracticeGateway::Fault;

    TicketTest() { terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 0); }

    Control Field(int id) const { return window.Find(id); }

    // As "contract buy/sell hedge open/close price x lots".
    std::string Shown() const {
        const auto choice = [&](int id) {
            const Texts entries = Field(id).Entries();
            const auto index = static_cast<std::size_t>(Field(id).Send(CB_GETCURSEL));
            return index < entries.size() ? entries[index] : "";
        };
        return Format("%s %s %s %s %sx%s", Field(IDC_ORDER_CONTRACT).Text(), choice(IDC_ORDER_BUY_SELL),
                      choice(IDC_ORDER_HEDGE), choice(IDC_ORDER_OPEN_CLOSE), Field(IDC_ORDER_PRICE).Text(),
                      Field(IDC_ORDER_QUANTITY).Text());
    }
    bool Shows(const std::string& order) {
        return terminal.WaitUntil("the input to show " + order, [&] { return Shown() == order; }) ||
               (ADD_FAILURE() << "it shows " << Shown(), false);
    }

    void EnterOrder(std::string_view contract, std::string_view price, std::string_view lots) {
        Field(IDC_ORDER_CONTRACT).Enter(contract);
        Field(IDC_ORDER_PRICE).Enter(price);
        Field(IDC_ORDER_QUANTITY).Enter(lots);
    }

    // As another window does. The texts are contract, buy/sell, open/close, hedge, price and lots.
    void Fill(int fields, const Texts& texts, OrderFocus focus = OrderFocus::Unchanged) {
        OrderInputRecord order{.fieldMask = fields, .focus = focus};
        const std::span<char> places[] = {order.contract, order.buySell, order.openClose,
                                          order.hedge,    order.price,   order.quantity};
        for (std::size_t index = 0; index < texts.size(); ++index) CopyText(places[index], texts[index]);
        terminal.Bus(kPlainticket, "_SetOrderInput", {}, BytesOf(order));
    }

    void WaitUntilEnabled(int id) {
        terminal.WaitUntil("a button to be enabled again", [&] { return Field(id).IsEnabled(); });
        terminal.Settle();
    }
    void WaitForHintLine(int line, std::string_view text) {
        Field(IDC_ORDER_CONTRACT).Parent().Parent().Grid().WaitForCell(line, 0, text);
    }
    // The trader leaves the terminal for another program, whose window this is.
    HWND GoToAnotherProgram(const Control& focused) {
        const HWND other = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr,
                                             nullptr, nullptr);
        ::SetForegroundWindow(other);
        terminal.WaitUntil("the terminal to lose the focus", [&] { return !focused.HasFocus(); });
        return other;
    }
    // With a position of au2706, bought 1 + 5 today: fills made while the trader was in another program show once the
    // input is next left, and not the figures from before.
    void CheckQuantitiesAfterAVisitToAnotherProgram() {
        Field(IDC_ORDER_CONTRACT).Enter("au2706");
        Field(IDC_ORDER_BUY_SELL).Choose("卖出");
        const Control quantity = Field(IDC_ORDER_QUANTITY);
        quantity.Enter("1");
        WaitForHintLine(2, "可平/今：6/5");

        const HWND other = GoToAnotherProgram(quantity);
        gateway.Ask(FunctionCode::SendOrder, "S|au2706|0|0|0|2|481|");
        terminal.WaitForPushes();
        ::DestroyWindow(other);
        quantity.Focus();
        terminal.Press(VK_TAB);
        WaitForHintLine(2, "可平/今：8/7");
    }
    std::string LastSent(std::size_t count) { return terminal.WaitForRequests(FunctionCode::SendOrder, count).back(); }
    std::size_t SentCount() { return gateway.Received(FunctionCode::SendOrder).size(); }

    Control window;
};
