/*
 * Checks the account window around its pages: which commands it acts on, when it makes a page, and
 * how its tabs follow the trader's rights. Commands come over the bus or by key, and the effect is
 * read from the selected tab, the controls that exist and the queries the gateway received. The
 * last suite changes the gateway's settings, so it saves them first and puts them back.
 */
#include <commctrl.h>

#include "bus/ini_file.h"
#include "resources/ledgerpane_combinations_ids.h"
#include "resources/ledgerpane_contracts_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

using AccountWindow = LedgerTest;

TEST_F(AccountWindow, ObeysOnlyItsOwnerAndComesBackAfterANewLogin) {
    PlaceOrder("S|rb2705|0|0|0|5|3450|");
    Start();
    const GridControl orders = terminal.Grid(IDC_ORDERS_GRID);
    orders.WaitForRowCount(1);
    terminal.WaitForPushes();
    gateway.ForgetReceived();

    // An unknown command returns 0. A known one returns 1 even where it has no effect, so the
    // visible page and the empty record below are the real check.
    EXPECT_EQ(terminal.Bus(kLedgerpane, "_NoSuchCommand").result, 0);
    EXPECT_EQ(terminal.Bus(kLedgerpane, "_SelectMenuItem", {kFlashticket, PageKind::Deals}).result, 1);
    for (const int noPage : {0, 15}) terminal.Bus(kLedgerpane, "_SelectMenuItem", {kPlainticket, noPage});
    terminal.Bus(kLedgerpane, "_ShowWindow", {kPlainticket});
    terminal.Bus(kLedgerpane, "_WatchTabCallbake", {TableChange::Updated, TableWatch::Orders, 0, 0});
    terminal.WaitForPushes();
    EXPECT_TRUE(orders.IsVisible());
    EXPECT_THAT(gateway.Received(FunctionCode::QueryOrders), IsEmpty());

    // Of queries in quick succession, one is refused.
    orders.ClickCell(0, OrderKey::Number);
    // How many queries pass before the refusal depends on timing, so the key is pressed again at
    // each check until a box is up.
    terminal.WaitUntil("a refusal", [&] {
        terminal.Press(VK_F8);
        return !terminal.Boxes().empty();
    });
    terminal.Answer("查询太快了，请稍后再查");

    terminal.LogInAgain();
    // The new login brings a new window, so the grid is looked up again instead of using the
    // handle from before.
    terminal.Grid(IDC_ORDERS_GRID).WaitForRowCount(1);
    PlaceOrder("S|rb2705|0|0|0|1|3440|");
    WaitForColumn(terminal.Grid(IDC_ORDERS_GRID), OrderKey::Number, {"1001", "1002"});
}

// A page that shows only the replies to its own queries is made when it is first wanted: the start is quicker.
TEST_F(AccountWindow, MakesAPageThatWaitsAtItsFirstUseAndKeepsWhatCameMeanwhile) {
    Start();
    // Lists the controls afresh at each call and returns nothing for a missing one, as absence is
    // a valid result here.
    const auto find = [&](int id) {
        const std::vector<Control> all = terminal.Main().Descendants();
        const auto found = std::ranges::find_if(all, [&](const Control& control) { return control.Id() == id; });
        return found == all.end() ? std::optional<Control>() : *found;
    };
    EXPECT_FALSE(find(IDC_CONTRACTS_GRID));
    EXPECT_FALSE(find(IDC_FUNDS_TABLE));

    // The reply comes while the page is hidden, and is there when it is shown.
    terminal.Bus(kLedgerpane, kQueryFundsCommand);
    terminal.WaitForRequests(FunctionCode::QueryFunds);
    terminal.WaitUntil("the funds on the hidden page", [&] {
        return find(IDC_FUNDS_TABLE) && GridControl(*find(IDC_FUNDS_TABLE)).Cell(1, 1) == "1000000.00";
    });
    EXPECT_FALSE(find(IDC_FUNDS_TABLE)->IsVisible());
    EXPECT_FALSE(find(IDC_CONTRACTS_GRID));

    ClickTab("查合约");
    const CRect tabs = terminal.Find(IDC_ACCOUNT_TABS).Rect();
    const CRect page = terminal.Grid(IDC_CONTRACTS_GRID).Parent().Rect();
    const bool inside =
        page.left >= tabs.left && page.top > tabs.top && page.right <= tabs.right && page.bottom <= tabs.bottom;
    EXPECT_TRUE(inside) << "laid out in the tabs";
    // A page of no size would also lie inside the tabs, so its width is checked too.
    EXPECT_GT(page.Width(), tabs.Width() / 2);
}

// The trader may not send batch orders.
class AccountWindowWithoutBatches : public LedgerTest {
protected:
    static IniFile GatewayAccount() { return {GetHostFolder() + "\\Config\\Gateway.ini", "Account"}; }
    // Runs once before the suite's tests. The old value must be read before it is overwritten, as
    // the teardown restores it from there.
    static void SetUpTestSuite() {
        granted = GatewayAccount().Text("MenuItems");
        GatewayAccount().SetText("MenuItems", "1,6,8,14,15,16,18,19,20,21,23,24,");
    }
    static void TearDownTestSuite() { GatewayAccount().SetText("MenuItems", granted); }

    static inline std::string granted;
};

TEST_F(AccountWindowWithoutBatches, TheOtherTabsCloseUpAndTheBatchKeyIsIgnored) {
    Start();
    const Control tabs = terminal.Find(IDC_ACCOUNT_TABS);
    // Each tab keeps its own key when another is left out: 7 is skipped and 8 follows 6.
    EXPECT_THAT(tabs.Entries(), ElementsAre("&1查委托", "&2查成交", "&3查持仓", "&4查预埋", "&5查资金", "&6查合约",
                                            "&8查条件单", "&9查盈损单", "&A关联查询", "&B查组合委托", "&C查组合持仓",
                                            "&D查组合合约", "&E查开盘触发"));

    const LRESULT shown = tabs.Send(TCM_GETCURSEL);
    PressTabKey(PageKind::BatchOrders);
    EXPECT_EQ(tabs.Send(TCM_GETCURSEL), shown);
    PressTabKey(PageKind::ProfitLossOrders);
    // The page with key 9 is the eighth tab here, at index 7, and that index is what the settings
    // keep.
    EXPECT_EQ(tabs.Send(TCM_GETCURSEL), 7);
    EXPECT_EQ(terminal.OrderSettings().accountPage, 7);
    PressTabKey(PageKind::CombinationContracts);
    EXPECT_EQ(tabs.Send(TCM_GETCURSEL), 11);
    EXPECT_TRUE(terminal.Grid(IDC_COMBO_CONTRACTS_GRID).IsVisible());
}
