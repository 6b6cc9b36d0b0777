#pragma once

#include <chrono>
#include <map>
#include <thread>

#include "resources/bankbridge_ids.h"
#include "resources/credrenew_ids.h"
#include "resources/ledgerpane_ids.h"
#include "resources/ledgerpane_pre_orders_ids.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/driver/terminal.h"

// A trader's everyday moves, for the tests of more than one subject.
class TraderTest : public TerminalTest {
protected:
    void ClickTab(std::string_view text) { terminal.Find(IDC_ACCOUNT_TABS).Choose(text); }

    void WaitForColumn(const GridControl& grid, const BusItem& key, const Texts& texts) {
        // The verdict is the wait's: a refill that follows may empty the column for a moment.
        Texts shown;
        const auto matches = [&] { return (shown = grid.Column(key)) == texts; };
        if (!terminal.WaitUntil("the column " + testing::PrintToString(texts), matches)) {
            EXPECT_EQ(shown, texts);
        }
    }

    void ChooseFromMenu(const GridControl& grid, int row, std::string_view item) {
        grid.RightClickCell(row, 1);
        terminal.PopupMenu().Choose(item);
    }

    // A special order's window, from the order-type bar.
    Control Open(int button, std::string_view title) {
        terminal.Main().Find(button).Click();
        return window = terminal.Window(title);
    }

    void EnterOrder(std::string_view contract, std::string_view price, std::string_view lots) {
        window.Find(IDC_ORDER_CONTRACT).Enter(contract);
        terminal.Press(VK_RETURN);
        window.Find(IDC_ORDER_PRICE).Enter(price);
        window.Find(IDC_ORDER_QUANTITY).Enter(lots);
    }

    // A query button takes no second click within a second; this one waits for the rest.
    void ClickQuery(int button) {
        AwaitQueryRest(button);
        terminal.Find(button).Click();
        m_queryClicks[button] = std::chrono::steady_clock::now();
    }
    // Until the button takes a click again: a reply damaged after this is for the click's own query.
    void AwaitQueryRest(int button) {
        constexpr auto kRest = std::chrono::milliseconds(1100);
        if (const auto last = m_queryClicks.find(button); last != m_queryClicks.end()) {
            std::this_thread::sleep_until(last->second + kRest);
        }
    }

    // The pre-orders are placed once the host has fetched the account's lists at login, so the rows shown are those of
    // the page's own query as its tab is first shown. Had the host's list shown them first, the page's list could come
    // after the trader had checked rows, and its refill would clear the checks.
    GridControl StartWithPreOrders(std::initializer_list<std::string_view> preOrders) {
        terminal.Start();
        for (const std::string_view items : preOrders) gateway.Ask(FunctionCode::PlacePreOrder, items);
        ClickTab("查预埋");
        const GridControl list = terminal.Grid(IDC_PRE_ORDERS_GRID);
        list.WaitForRowCount(static_cast<int>(preOrders.size()));
        return list;
    }

    void SubmitTransfer(std::string_view amount) {
        terminal.Find(IDC_TRANSFER_AMOUNT).Enter(amount);
        terminal.Find(IDC_TRANSFER_SUBMIT).Click();
    }

    void EnterPasswords(std::string_view oldPassword, std::string_view newPassword) {
        terminal.Find(IDC_OLD_PASSWORD).Enter(oldPassword);
        terminal.Find(IDC_NEW_PASSWORD).Enter(newPassword);
        terminal.Find(IDC_CONFIRM_PASSWORD).Enter(newPassword);
    }

    void ChangePassword(std::string_view oldPassword, std::string_view newPassword) {
        EnterPasswords(oldPassword, newPassword);
        terminal.Find(IDC_PASSWORD_SUBMIT).Click();
    }

    // Where EnterOrder types.
    Control window;

private:
    std::map<int, std::chrono::steady_clock::time_point> m_queryClicks;
};
