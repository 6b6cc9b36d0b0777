#include "resources/frame_ids.h"
#include "tests/terminal/tickets/ticket_fixture.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace {

using testing::StartsWith;

constexpr UINT kTrayIconId = 1125;

class PopupWindow : public TicketTest {
protected:
    void Open() {
        terminal.Menu({"交易", "弹出式下单"});
        window = terminal.Find(IDC_FLASH_ALWAYS_ON_TOP).Parent();
        terminal.WaitUntil("the caret in the contract box", [&] { return Field(IDC_ORDER_CONTRACT).HasFocus(); });
    }
    int Alpha() const {
        BYTE alpha = 0;
        return ::GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, nullptr) ? alpha : -1;
    }
    // Only an icon that is there can be modified.
    bool HasTrayIcon() {
        NOTIFYICONDATAA icon{.cbSize = sizeof icon, .hWnd = terminal.Main().Handle(), .uID = kTrayIconId};
        return ::Shell_NotifyIconA(NIM_MODIFY, &icon);
    }
    bool IsOnTop() const { return ::GetWindowLongA(window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST; }
    // The main window tells of the links at its first look at them, a second after it opens, and the pop-up shows
    // each hint of the main window in the line of its own results. Once the news of the quotation link, which comes
    // last, is in the hint bar, no hint is waiting to take the place of a result there.
    void WaitForTheNewsOfTheLinks() {
        const Control hint = terminal.Main().Find(IDC_HINT_LINE);
        terminal.WaitUntil("the news of the links", [&] { return hint.Text().ends_with("行情网关连接。"); });
    }
};

}  // namespace

TEST_F(PopupWindow, StandsInForTheMainWindowUntilEsc) {
    terminal.Ini("OrderSettings.ini", "Input").SetText("AfterSend", "ResetAll");
    const Control main = window = terminal.Start();
    EnterOrder("rb2705", "3490", "2");
    Open();
    EXPECT_FALSE(main.IsVisible());
    EXPECT_EQ(Shown(), "rb2705 买入 投机 开仓 x");

    EnterOrder("m2705", "2990", "3");
    WaitForHintLine(2, "可平/今：0/0");
    window.Screenshot("popup_window");
    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    Field(IDC_FLASH_ORDER).Click();
    terminal.Answer("资金不足");
    WaitUntilEnabled(IDC_FLASH_ORDER);
    EXPECT_EQ(Shown(), "m2705 买入 投机 开仓 2990x3");

    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    Field(IDC_FLASH_ORDER).Click();
    EXPECT_THAT(LastSent(2), StartsWith("D|m2705|0|0|0|3|2990|82000001|D001|0|0|"));
    terminal.WaitForLog("操作：小窗普通委托。");
    EXPECT_FALSE(Field(IDC_FLASH_ORDER).IsEnabled());
    gateway.Release();
    EXPECT_TRUE(Shows(" 买入 投机 开仓 x"));

    EnterOrder("m2705", "2990", "1");
    gateway.SpoilReply(FunctionCode::SendOrder, Fault::Hold);
    Field(IDC_FLASH_MARKET).Click();
    EXPECT_THAT(LastSent(3), StartsWith("D|m2705|0|0|0|1|0|82000001|D001|1|2|"));
    terminal.WaitForLog("操作：小窗市价委托。");
    EXPECT_FALSE(Field(IDC_FLASH_MARKET).IsEnabled());
    gateway.Release();
    WaitUntilEnabled(IDC_FLASH_MARKET);

    EnterOrder("m2709", "", "1");
    Field(IDC_FLASH_PRE_ORDER).Click();
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::PlacePreOrder)[0],
                StartsWith("D|D001|82000001|m2709|0|0|0|1|0|"));
    EXPECT_TRUE(Shows(" 买入 投机 开仓 x"));

    // The hidden main ticket keeps its own contract, while the pop-up's is current and after the pop-up has gone.
    EnterOrder("cu2703", "68000", "1");
    const Control normalContract = main.Child(IDC_ORDER_CONTRACT);
    terminal.Poll();
    EXPECT_EQ(normalContract.Text(), "rb2705");
    terminal.Press(VK_ESCAPE);
    window.WaitUntilGone();
    EXPECT_TRUE(main.Find(IDC_PLAIN_ORDER).IsEnabled() && main.IsEnabled());
    terminal.Poll();
    EXPECT_EQ(normalContract.Text(), "rb2705");
    EXPECT_EQ(SentCount(), 3u);
}

TEST_F(PopupWindow, AsksForQuantitiesAfreshAfterAVisitToAnotherProgram) {
    gateway.AddPosition("au2706", PracticeGateway::Side::Buy, 1, 5, 480);
    gateway.SetQuote("au2706", 480, 479.98, 480.02);
    terminal.Start();
    Open();
    CheckQuantitiesAfterAVisitToAnotherProgram();
    terminal.Press(VK_ESCAPE);
    window.WaitUntilGone();
}

TEST_F(PopupWindow, KeepsItsLookAndGoesWhenTheTerminalIsLockedOrLeft) {
    terminal.Ini("OrderSettings.ini", "PopupWindow").SetInt("TransparencyLevel", 25);
    terminal.Start();
    Open();
    EXPECT_TRUE(IsOnTop());
    Field(IDC_FLASH_ALWAYS_ON_TOP).Click();
    EXPECT_FALSE(IsOnTop());
    Field(IDC_FLASH_TRANSPARENT).Click();
    EXPECT_EQ(Alpha(), 204);
    EXPECT_EQ(terminal.Bus(kFlashticket, "_GetMainWndObject", {}, "123").error, "输出缓存不够大！");

    EXPECT_FALSE(HasTrayIcon());
    window.Send(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(HasTrayIcon());
    EXPECT_EQ(terminal.Bus(kFlashticket, "_ShowWindow").result, 1);
    window.Close();
    window.WaitUntilGone();

    Open();
    EXPECT_FALSE(IsOnTop());
    EXPECT_EQ(Alpha(), 204);
    Field(IDC_FLASH_TRANSPARENT).Click();
    EXPECT_EQ(Alpha(), 255);

    terminal.PostBus(kFrameWindow, "_LockConsole");
    EXPECT_TRUE(window.WaitUntilGone());
    EXPECT_FALSE(terminal.Main().IsVisible());
    terminal.Bus(kFrameWindow, "_UnlockConsole");
    Open();

    // As from the tray icon's menu.
    terminal.PostBus(kFrameWindow, "_ExitWindow");
    terminal.Answer("退出", IDYES);
    EXPECT_EQ(terminal.WaitForExit(), 0u);
}

// Its hint row goes with the window, but the server's answer to a pre-order may come later.
TEST_F(PopupWindow, TellsOfAPreOrderRefusedAfterItClosed) {
    terminal.Start();
    Open();
    EnterOrder("m2709", "", "");
    gateway.SpoilReply(FunctionCode::PlacePreOrder, Fault::Hold);
    Field(IDC_FLASH_PRE_ORDER).Click();
    terminal.WaitForRequests(FunctionCode::PlacePreOrder);
    terminal.Press(VK_ESCAPE);
    window.WaitUntilGone();

    gateway.Release();
    EXPECT_EQ(terminal.Answer("委托手数不正确"), "预埋下单时未成功：委托手数不正确");
    EXPECT_TRUE(terminal.WaitForHint("委托手数不正确"));
}

// The main window is hidden, so what it would tell goes to the pop-up: the result into its hints, and its questions
// and boxes over it.
TEST_F(PopupWindow, TellsTheOutcomeWhereTheTraderLooks) {
    terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 1);
    terminal.Start();
    WaitForTheNewsOfTheLinks();
    Open();
    const auto expectOverWindow = [&](std::string_view text) {
        const Control box = terminal.WaitForBox(text);
        // After a wait in vain no other wait waits, and a box that was not waited for has no place to compare.
        if (!box) return;
        terminal.Settle();
        // Its middle at least is on the window.
        EXPECT_TRUE(window.Rect().Contains(box.Rect().CenterPoint()))
            << text << ": the box is at " << box.Rect().left << "," << box.Rect().top << ", the window at "
            << window.Rect().left << "," << window.Rect().top;
        terminal.Screenshot("popup_box");
        terminal.Answer(box, IDOK);
    };

    EnterOrder("m2705", "2990", "3");
    Field(IDC_FLASH_ORDER).Click();
    expectOverWindow("委托确认");
    // Wider than the list, the result goes on over the next line, so that the order's number is seen.
    const GridControl hints = Field(IDC_ORDER_CONTRACT).Parent().Parent().Grid();
    terminal.WaitUntil("the result over two lines", [&] { return !hints.Cell(4, 0).empty(); });
    EXPECT_EQ(hints.Cell(3, 0) + hints.Cell(4, 0), "委托单发送成功(买入|开仓|3|2990):委托单号=1001");
    window.Screenshot("popup_window_result");
    // The window loses the focus and gets it back, from the window manager once a box has gone, or as the trader
    // comes back from another program. The focus comes back to the field that it left, and the result stays.
    const Control contract = Field(IDC_ORDER_CONTRACT);
    terminal.WaitUntil("the caret in the contract box", [&] { return contract.HasFocus(); });
    ::DestroyWindow(GoToAnotherProgram(contract));
    ::SetForegroundWindow(window.Handle());
    terminal.WaitUntil("the caret back in the contract box", [&] { return contract.HasFocus(); });
    terminal.Settle();
    EXPECT_EQ(hints.Cell(3, 0) + hints.Cell(4, 0), "委托单发送成功(买入|开仓|3|2990):委托单号=1001");

    gateway.Refuse(FunctionCode::SendOrder, "资金不足");
    Field(IDC_FLASH_ORDER).Click();
    expectOverWindow("委托确认");
    expectOverWindow("资金不足");
    window.Screenshot("popup_result");
    Field(IDC_ORDER_QUANTITY).Enter("");
    Field(IDC_FLASH_ORDER).Click();
    expectOverWindow("手数不能为空或零!");
}
