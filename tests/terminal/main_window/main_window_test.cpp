/*
 * Drives the main window as a trader, another program and the gateway would, and checks what shows
 * on the screen, in the log and files, and at the gateway. The fixture supplies a ready order, the
 * message that carries it from outside, and the trade lamp, whose colour tells whether the gateway
 * is linked. Many steps end in a wait, because the terminal is a separate process that acts in its
 * own time. Messages that open a box are posted or clicked rather than sent, so that the test is
 * free to answer.
 */
#include "bus/cells/trading_code_cells.h"
#include "bus/files.h"
#include "bus/records/messages.h"
#include "bus/records/order_windows.h"
#include "frame/main_window/command_line_order.h"
#include "resources/bankbridge_ids.h"
#include "resources/credrenew_ids.h"
#include "resources/frame_ids.h"
#include "resources/ledgerpane_ids.h"
#include "resources/prefdesk_ids.h"
#include "resources/settlesheet_ids.h"
#include "resources/skinvault_ids.h"
#include "resources/tally_ids.h"
#include "resources/tickets_ids.h"
#include "tests/terminal/driver/terminal.h"
#include "winkit/common_controls.h"
#include "winkit/dc.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class MainWindow : public TerminalTest {
protected:
    // Needs a started terminal, since the trading code comes from its table. The code starts empty
    // and is filled from the default row of exchange S; without such a row it stays empty.
    CommandLineOrder BuyTwoLots() {
        CommandLineOrder order{{}, "rb2705", "", "0", "0", "0", "3450", "2", 1};
        for (const Row& code : terminal.Table(kTradingCodeTable)) {
            if (code[TradingCodeCell::Exchange] == "S" && code[TradingCodeCell::IsDefault] == "1")
                CopyText(order.tradingCode, code[TradingCodeCell::Code]);
        }
        return order;
    }

    // The test program is the other program on the desktop.
    LRESULT CopyData(ULONG_PTR function, void* data = nullptr, DWORD size = 0) {
        COPYDATASTRUCT message{function, size, data};
        // SendMessageA returns only when the window has handled the message, so the local struct
        // and the caller's data live long enough, and the result is the window's own answer. The
        // tests use function 1001 to hand over an order and 1002 to ask for the exit.
        return SendMessageA(terminal.Main().Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message));
    }

    // Goes from the label to its parent and down again, so that the lamp is the one in the label's
    // own pane.
    Control TradeLamp() { return terminal.Main().Child(IDC_TRADE_LAMP_LABEL).Parent().Child(IDC_FIRST_LAMP); }

    bool WaitForTradeLamp(bool green) {
        return terminal.WaitUntil("the trade lamp's colour", [&] {
            const CPoint middle = TradeLamp().Rect().CenterPoint();
            // Reads the screen itself, so the lamp must not be covered. A grey such as
            // (192,192,192) gives a difference of 0 and passes for neither colour; (0,200,0) gives
            // 200 and passes for green.
            const COLORREF color = CClientDC().GetPixel(middle);
            return (green ? GetGValue(color) - GetRValue(color) : GetRValue(color) - GetGValue(color)) > 100;
        });
    }
};

TEST_F(MainWindow, AsksBeforeItClosesAndReopensMaximised) {
    const Control main = terminal.Start();
    WaitForTradeLamp(true);
    main.Screenshot("main_window");
    main.Close();
    terminal.Answer("退出网上交易系统？", IDNO);

    main.Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    terminal.WaitUntil("the maximised window", [&] { return IsZoomed(main.Handle()); });
    const Control again = terminal.Restart();
    EXPECT_TRUE(IsZoomed(again.Handle()));
    WaitForTradeLamp(true);
    terminal.Screenshot("main_window_maximized");

    // The size before maximising must outlast the restart as well, so restoring the new window has
    // to bring back the width of 1024.
    again.Post(WM_SYSCOMMAND, SC_RESTORE);
    terminal.WaitUntil("the earlier size", [&] { return again.Rect().Width() == 1024; });
}

TEST_F(MainWindow, TakesAnOrderAndTheExitFromAnotherProgram) {
    terminal.Start();
    char feature[kFeatureTextRequest] = {};
    // The buffer's size travels with WM_GETTEXT, so the window sees exactly kFeatureTextRequest,
    // and the text below is its answer to that size. GetWindowText would not do, as it sends no
    // message to another process's window.
    SendMessageA(terminal.Main().Handle(), WM_GETTEXT, sizeof feature, reinterpret_cast<LPARAM>(feature));
    EXPECT_STREQ(feature, "quorvane:10001");

    CommandLineOrder order = BuyTwoLots();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) {
        settings.confirmOrders = true;
        settings.showResultBox = false;
    });
    EXPECT_EQ(CopyData(1001, &order, sizeof order), 1);
    terminal.WaitForRequests(FunctionCode::SendOrder);
    terminal.WaitForPushes();
    // Orders are set to be confirmed, yet this one arrives as confirmed already and must raise no
    // box. Waiting for the pushes first gives a late box time to appear.
    EXPECT_THAT(terminal.Boxes(), IsEmpty());

    EXPECT_EQ(CopyData(1002), 1);
    EXPECT_EQ(terminal.WaitForExit(), 0u);
    EXPECT_THAT(terminal.Log(), HasSubstr("响应命令行退出指令！"));
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::SendOrder),
                ElementsAre(testing::StartsWith("S|rb2705|0|0|0|2|3450|")));
    // Searched after the exit, when the terminal can write nothing more.
    EXPECT_THAT(terminal.FilesContaining(PracticeGateway::kPassword), IsEmpty());
}

TEST_F(MainWindow, ThePopupHidesOnTheBossKeyAndGivesWayToAnotherProgramsOrder) {
    const Control main = terminal.Start();
    terminal.Menu({"交易", "弹出式下单"});
    const Control popup = terminal.Find(IDC_FLASH_ALWAYS_ON_TOP).Parent();
    // Presses in quick succession count as one, so the key is pressed until it acts.
    for (const bool shown : {false, true}) {
        terminal.WaitUntil("the boss key to act", [&] {
            // Adding the same string again yields the same global atom in any process of the
            // session, so the test can name the hot key without asking the terminal for its id.
            main.Send(WM_HOTKEY, GlobalAddAtomA("DialogFrame"));
            return popup.IsVisible() == shown;
        });
        EXPECT_FALSE(main.IsVisible());
    }

    CommandLineOrder order = BuyTwoLots();
    // Without the confirmation the order only fills the main window's order input, which has to
    // come back for it in place of the popup.
    order.confirmed = 0;
    EXPECT_EQ(CopyData(1001, &order, sizeof order), 1);
    popup.WaitUntilGone();
    terminal.WaitUntil("the main window", [&] { return main.IsVisible() && main.IsEnabled(); });
    EXPECT_EQ(main.Find(IDC_ORDER_CONTRACT).Text(), "rb2705");
    EXPECT_EQ(main.Find(IDC_ORDER_PRICE).Text(), "3450");

    terminal.Menu({"交易", "条件单"});
    terminal.WaitUntil("the condition window", [&] {
        return terminal.Get<OpenOrderWindow>(kStopguard, "_GetPopupWindowType") == OpenOrderWindow::Condition;
    });
    EXPECT_TRUE(FileExists(terminal.Path("quorvane.CHM")));
}

TEST_F(MainWindow, TellsWhenTheGatewayDropsAndComesBack) {
    terminal.WithoutQuotations();
    const Control main = terminal.Start();
    const Control hint = main.Find(IDC_HINT_LINE);
    WaitForTradeLamp(true);
    main.Screenshot("main_window_without_quotations");

    // Set before the links are cut, because the terminal may log in again at once. The held reply
    // keeps it reconnecting until Release.
    gateway.SpoilReply(FunctionCode::Login, PracticeGateway::Fault::Hold);
    gateway.CutLinks();
    terminal.WaitForHint("交易网关重连。");
    gateway.Release();
    WaitForTradeLamp(true);

    gateway.Refuse(FunctionCode::Login, "暂停服务", PracticeGateway::kForEver);
    gateway.CutLinks();
    terminal.WaitForHint("交易网关断连。");
    WaitForTradeLamp(false);
    // The refusal of logins has no end of its own, so it must be lifted before the click on the
    // lamp asks for a new link.
    gateway.ClearFaults();
    const Control lamp = TradeLamp();
    // The click goes to the lamp's parent, in that window's coordinates: a lamp centred at
    // (110,700) in a parent that starts at (100,690) is clicked at (10,10).
    lamp.Parent().Click(CPoint() + (lamp.Rect().CenterPoint() - lamp.Parent().Rect().TopLeft()));
    WaitForTradeLamp(true);

    hint.DoubleClick();
    const Control history = terminal.Window("提示信息");
    history.Find(IDC_HISTORY_CATEGORY).Choose("连接信息");
    const auto connected = HasSubstr("交易网关连接。");
    // Each matcher needs a row of its own, so the three equal ones demand three connections: at
    // the start, after the held login and after the click. The order of the rows is not checked.
    EXPECT_THAT(history.Grid(IDC_HISTORY_LIST).Column(0),
                testing::IsSupersetOf(
                    {connected, HasSubstr("交易网关重连。"), connected, HasSubstr("交易网关断连。"), connected}));
    history.Close();
}

TEST_F(MainWindow, KeepsTheOrderModeThroughANewLogin) {
    terminal.Start().Find(IDC_ALTERNATIVE_MODE).SetChecked(true);
    EXPECT_EQ(terminal.OrderSettings().alternativeMode, 1);
    // Read from the window that the new login returns, not from the one where the box was set.
    EXPECT_TRUE(terminal.LogInAgain().Find(IDC_ALTERNATIVE_MODE).IsChecked());
    terminal.Main().Find("全部撤单");  // the account pages are back
    terminal.Main().Screenshot("main_window_after_new_login");
    WaitForTradeLamp(true);
}

TEST_F(MainWindow, OpensTheMonitorCenterWithoutLoggingItsKey) {
    gateway.Answer(FunctionCode::QueryMonitorCenterKey, "Y|10001|0123|7|centre-secret|||");
    terminal.Start();
    terminal.Menu({"账户", "保证金监控中心"});
    terminal.Window("投资者查询服务系统");
    // Closed before the search, so that the log and the other files are complete.
    terminal.Exit();
    EXPECT_THAT(gateway.Received(FunctionCode::QueryMonitorCenterKey), testing::SizeIs(1));
    EXPECT_THAT(terminal.FilesContaining("centre-secret"), IsEmpty());
}

// The windows that are hidden at start are made when they are first wanted, each alone: making them all would slow the
// start.
TEST_F(MainWindow, MakesAHiddenWindowOnlyWhenItIsFirstWanted) {
    terminal.Start();
    const auto made = [&](int id) {
        // Goes by existence and not by visibility, since a window that was made but kept hidden
        // would count as made too early.
        return std::ranges::any_of(terminal.Main().Descendants(),
                                   [&](const Control& control) { return control.Id() == id; });
    };
    const auto orderWindows = [&] {
        // EnumWindows lists the top-level windows of the whole desktop, hidden ones included. That
        // catches an order window made too early, but it also calls for the check of the process
        // below.
        std::vector<HWND> all;
        ::EnumWindows(
            [](HWND window, LPARAM list) CALLBACK {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&all));
        Texts titles;
        for (const HWND window : all) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            const std::string title = Control(&terminal, window).Text();
            const bool special =
                std::ranges::count(Texts{"盈损单", "条件单", "批量下单", "交易所单腿", "交易所组合"}, title);
            if (process == terminal.ProcessId() && special) titles.push_back(title);
        }
        return titles;
    };
    EXPECT_THAT(orderWindows(), IsEmpty());
    for (const int id : {IDC_TRANSFER_AMOUNT, IDC_PASSWORD_SUBMIT, IDC_HOT_KEY, IDC_STATEMENT_QUERY, IDC_FILLS_HEADING,
                         IDC_ENTRIES_HEADING}) {
        EXPECT_FALSE(made(id)) << id;
    }

    terminal.Menu({"账户", "银期转账"});
    terminal.Find(IDC_TRANSFER_AMOUNT);
    // Opening one account page must not make its neighbours.
    EXPECT_FALSE(made(IDC_PASSWORD_SUBMIT));
    terminal.Main().Find(IDC_OPEN_CONDITION_ORDER).Click();
    terminal.Window("条件单");
    EXPECT_THAT(orderWindows(), ElementsAre("条件单"));
    terminal.Press(VK_ESCAPE);
}

// A window that is made hidden, for a page key that every module hears or for a command, leaves the keys where the
// trader has them, as later keys and commands do.
TEST_F(MainWindow, AWindowMadeHiddenLeavesTheFocusWhereItWas) {
    const Control main = terminal.Start();
    // The focus comes back from a box through the window manager, which may be after the terminal has settled.
    const auto expectFocusIn = [&](const Control& control, const char* after) {
        terminal.Settle();
        if (!terminal.WaitUntil(std::string("the focus to be back after ") + after, [&] { return control.HasFocus(); })) {
            const Control focused = terminal.Focused();
            ADD_FAILURE() << after << ": the focus is in " << focused.Id() << " " << focused.Text();
        }
        // A hidden window that held the focus would swallow what the trader types.
        EXPECT_TRUE(terminal.Focused().IsVisible()) << after;
    };
    terminal.Press('2', VK_MENU);
    expectFocusIn(terminal.Find(IDC_DEALS_GRID), "the first page key");

    const Control contract = main.Find(IDC_ORDER_CONTRACT);
    contract.Focus();
    // Posted, because the command opens a box: a sent message would not return until the box was
    // answered, and the answer comes from this same thread.
    main.Post(WM_COMMAND, ID_PRINT_STATEMENT);
    terminal.Answer("请先查询结算单！");
    expectFocusIn(contract, "the statement's print command");
    terminal.Type("rb2705");
    terminal.Settle();
    EXPECT_EQ(contract.Text(), "rb2705");
}

}  // namespace

// A pane that moves with the window is painted at its new place, without a click.
TEST_F(MainWindow, RepaintsEveryPaneAtEverySize) {
    const Control main = terminal.Start();
    WaitForTradeLamp(true);
    const Control contract = main.Find(IDC_ORDER_CONTRACT);
    const auto expectPainted = [&](const std::string& name) {
        terminal.Settle();
        // The empty box is white where the window behind it is not.
        const CPoint inBox(contract.Rect().left + 4, contract.Rect().CenterPoint().y);
        const bool painted = terminal.WaitUntil("the order input to be painted",
                                                [&] { return CClientDC().GetPixel(inBox) == RGB(255, 255, 255); });
        EXPECT_TRUE(painted) << name;
        terminal.Screenshot(name);
    };

    main.Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    terminal.WaitUntil("the maximised window", [&] { return IsZoomed(main.Handle()); });
    expectPainted("main_window_maximized_painted");
    main.Post(WM_SYSCOMMAND, SC_RESTORE);
    terminal.WaitUntil("the earlier size", [&] { return main.Rect().Width() == 1024; });
    expectPainted("main_window_restored_painted");
    ::SetWindowPos(main.Handle(), nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER);
    expectPainted("main_window_resized_painted");
}

// The history's cells show a tab as a blank, where the list would draw a box.
TEST_F(MainWindow, TheHintHistoryShowsADeclinedOrderLegibly) {
    const Control main = terminal.Start();
    main.Find(IDC_ORDER_CONTRACT).Enter("rb2705");
    main.Find(IDC_ORDER_PRICE).Enter("3490");
    main.Find(IDC_ORDER_QUANTITY).Enter("1");
    main.Find(IDC_PLAIN_ORDER).Click();
    terminal.Answer("委托确认", IDNO);
    terminal.WaitForHint("委托被取消！");

    main.Find(IDC_HINT_LINE).DoubleClick();
    const Control history = terminal.Window("提示信息");
    const Texts lines = history.Grid(IDC_HISTORY_LIST).Column(0);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("委托被取消！")));
    // Each also holds for an empty list; the Contains above rules that out.
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("\t"))));
    history.Screenshot("hint_history_declined");
    history.Close();
}

// A result too long for the hint bar is cut there, but its tip shows it whole, line by line, numbers and all.
TEST_F(MainWindow, TheHintBarsTipShowsALongResultWhole) {
    const Control main = terminal.Start();
    const std::string result =
        "批量委托共4笔，已发出4笔：rb2705 买入 开仓 3450 每笔2手，委托单号=1001、1002、1003，"
        "价格与数量均按设置拆分，请核对委托列表中的每一笔委托\n第4笔：委托单号=1234567";
    terminal.Bus(kFrameWindow, "_SetHintText", {HintType::OrderResult, result});
    const Control hint = main.Find(IDC_HINT_LINE);
    // The number from the end of the result shows that the control holds the whole text, though
    // the bar draws only part of it.
    ASSERT_TRUE(terminal.WaitUntil("the hint bar to show the result",
                                   [&] { return hint.Text().find("1234567") != std::string::npos; }));

    const auto tipText = [&] {
        // Other programs have tooltips too, and the terminal may keep hidden ones, so the search
        // goes on until one is both visible and its own. An empty string means none yet, and the
        // wait below asks again.
        for (HWND tip = ::FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr); tip;
             tip = ::FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr)) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(tip, &process);
            if (process == terminal.ProcessId() && ::IsWindowVisible(tip)) return Control(&terminal, tip).Text();
        }
        return std::string();
    };
    hint.Hover({40, hint.Rect().Height() / 2});
    ASSERT_TRUE(terminal.WaitUntil("the hint's tip", [&] { return !tipText().empty(); }));
    // The line break inside the result must survive, and the note on the double click follows on
    // its own line.
    EXPECT_THAT(tipText(), HasSubstr("请核对委托列表中的每一笔委托\n第4笔：委托单号=1234567\n双击鼠标左键显示全部信息"));
    terminal.Screenshot("hint_bar_long_result");
}
