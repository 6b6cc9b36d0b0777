// The window around the panels.
#include "resources/tickets_ids.h"
#include "tests/terminal/special_orders/special_order_test.h"

// Shared base for the window tests. An open order window takes the place of the plain order area,
// so the tests watch both sides of that exchange.
class OrderWindows : public SpecialOrderTest {
protected:
    // Goes by whether the plain order button is visible, not by whether it can be pressed.
    bool NormalAreaIsEnabled() { return terminal.Main().Child(IDC_PLAIN_ORDER).IsVisible(); }
};

// Two passes over one table. The first moves each window and closes it, which stores its place.
// The second runs after a new login and leaves each window open, so that the next opening has to
// hide it.
TEST_F(OrderWindows, EachOpensFromTheBarAndComesBackWhereItWasLeft) {
    const struct {
        int button;
        const char *title, *section;
        // Serves twice: as the expected `OpenOrderWindow` value, and as an offset that gives each
        // window a place of its own. Number 3 is moved to (203, 53), so a place stored under
        // another window's section would show.
        int number;
    } kWindows[] = {{IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单", "WinLossWindow", 1},
                    {IDC_OPEN_CONDITION_ORDER, "条件单", "TermWindow", 2},
                    {IDC_OPEN_BATCH_ORDER, "批量下单", "BatchOrderWindow", 3},
                    {IDC_OPEN_SINGLE_LEG_ORDER, "交易所单腿", "SingleOrderWindow", 4},
                    {IDC_OPEN_COMBINATION_ORDER, "交易所组合", "CombineOrderWindow", 5}};
    terminal.Start();
    for (const auto& [button, title, section, number] : kWindows) {
        SCOPED_TRACE(section);
        Open(button, title);
        EXPECT_EQ(window.Rect().TopLeft(), CPoint(300, 100));
        EXPECT_EQ(static_cast<int>(OpenWindow()), number);
        EXPECT_FALSE(NormalAreaIsEnabled());
        ::SetWindowPos(window.Handle(), nullptr, 200 + number, 50 + number, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        terminal.Press(VK_ESCAPE);
        EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
        EXPECT_TRUE(NormalAreaIsEnabled());
        EXPECT_EQ(terminal.Ini("Config.ini", section).Int("x"), 200 + number);
        EXPECT_EQ(terminal.Ini("Config.ini", section).Int("y"), 50 + number);
    }
    terminal.LogInAgain();
    for (const auto& [button, title, section, number] : kWindows) {
        // Copied before `Open`, after which `window` stands for the new window and the old one
        // could no longer be asked.
        const Control previous = window;
        EXPECT_EQ(Open(button, title).Rect().TopLeft(), CPoint(200 + number, 50 + number)) << section;
        EXPECT_FALSE(previous.IsVisible());
    }
    // Showing after hiding must not bring the last order window back.
    terminal.Bus(kStopguard, "_HideWindow");
    terminal.Bus(kStopguard, "_ShowWindow");
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(OrderWindows, TheOptionsActAtOnce) {
    terminal.Ini("Config.ini", "WinLossWindow").SetInt("TransparencyGrade", 100);
    terminal.Start();
    Open(IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单");
    // Both rectangles are in screen coordinates. The depth must be added on the left while the
    // send button stays on the same spot of the screen.
    const CRect narrow = window.Rect(), send = window.Find(IDC_WIN_LOSS_SEND).Rect();
    window.Find(IDC_WINDOW_DEPTH).SetChecked(true);
    // Wine replays a move with a resize in two steps, so the window is briefly in the wrong place.
    terminal.Settle();
    terminal.WaitUntil("the window to grow to the left", [&] {
        return window.Rect().left < narrow.left && window.Find(IDC_WIN_LOSS_SEND).Rect() == send;
    });
    window.Find(IDC_WINDOW_DEPTH).SetChecked(false);
    terminal.WaitUntil("the window to be as it was", [&] { return window.Rect() == narrow; });

    for (const bool transparent : {true, false}) {
        window.Find(IDC_WINDOW_TRANSPARENT).SetChecked(transparent);
        // Stays 0 if the call fails, which matches neither 50 nor 255. The window therefore has to
        // keep its layered attributes even when it is opaque.
        BYTE alpha = 0;
        ::GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, nullptr);
        EXPECT_EQ(alpha, transparent ? 50 : 255);
    }
}

// Esc with a list open closes only the list, and what the trader has typed stays; the next Esc closes the window.
TEST_F(OrderWindows, EscClosesAnOpenListBeforeTheWindow) {
    const struct {
        int button;
        const char* title;
        int list;
    } kLists[] = {{IDC_OPEN_CONDITION_ORDER, "条件单", IDC_TERM_WATCHED},
                  {IDC_OPEN_BATCH_ORDER, "批量下单", IDC_ORDER_BUY_SELL},
                  {IDC_OPEN_PROFIT_LOSS_ORDER, "盈损单", IDC_ORDER_CONTRACT}};
    terminal.Start();
    for (const auto& [button, title, list] : kLists) {
        SCOPED_TRACE(title);
        Open(button, title);
        window.Find(IDC_ORDER_QUANTITY).Enter("3");
        const Control box = window.Find(list);
        box.Focus();
        box.Send(CB_SHOWDROPDOWN, TRUE);
        // Without an open list the first Esc would rightly close the window, and the checks below
        // would mean nothing.
        ASSERT_TRUE(box.Send(CB_GETDROPPEDSTATE));
        terminal.Press(VK_ESCAPE);
        terminal.Settle();
        EXPECT_FALSE(box.Send(CB_GETDROPPEDSTATE));
        EXPECT_NE(OpenWindow(), OpenOrderWindow::None);
        EXPECT_EQ(window.Find(IDC_ORDER_QUANTITY).Text(), "3");
        terminal.Press(VK_ESCAPE);
        EXPECT_EQ(OpenWindow(), OpenOrderWindow::None);
    }
}
