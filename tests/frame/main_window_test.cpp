/*
 * Drives the real main window from inside its modal loop and checks it by its controls, the calls
 * its spy modules received and the requests that reached the host. Steps passed to Run start once
 * the window is visible; unless they close it themselves, Run posts the close message afterwards.
 * Since taking the spies' calls also empties the list, many tests clear it just before the action
 * they want to observe. What the frame does on timers or through posted messages is awaited with
 * PumpUntil.
 */
#include "bus/append_file.h"
#include "bus/files.h"
#include "bus/frame_memory.h"
#include "bus/separated_text.h"
#include "controls/menu_bar.h"
#include "frame/shell/tray_icon.h"
#include "tests/frame/main_window_fixture.h"
#include "winkit/common_controls.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The cast is unchecked, so the handle must belong to a list control. The texts come from the
// first column.
std::vector<std::string> RowsOf(const WindowRef& list) {
    const auto* const rows = static_cast<CListCtrl*>(CWnd::FromHandle(list.Handle()));
    std::vector<std::string> texts;
    for (int row = 0; row < rows->GetItemCount(); ++row) texts.push_back(rows->GetItemText(row));
    return texts;
}

// The frame's menu bar, which has no control id to be found by.
CxMenuBar& MenuBarOf(const WindowRef& window) {
    return *static_cast<CxMenuBar*>(CWnd::FromHandle(FindWindowExA(window.Handle(), nullptr, "xMenu", nullptr)));
}

// Takes the last move, as several may have been sent while the layout settled. Fields count from
// 1: in "_Prefdesk _MoveWindow 0 256 ..." the fourth is the top edge, 256. Without a move the
// result is -1, which no expected position equals.
int TopOfModuleArea(const std::vector<std::string>& moves) {
    return moves.empty() ? -1 : ToInt(GetSeparatedField(moves.back(), ' ', 4));
}

TEST_F(MainWindowTest, OpensWithItsModulesInPlaceAndClosesOnlyWhenTheTraderAgrees) {
    Run(
        [&] {
            EXPECT_THAT(window.GetWindowText(), StartsWith("Quorvane网上交易疾鹰版[客户姓名："));
            const CRect client = window.GetClientRect();
            // Taken once and kept, because a second take would return an empty list to the later
            // expectations.
            const auto calls = host.TakeSpyCalls();
            EXPECT_THAT(calls, Contains(Format("_Prefdesk _MoveWindow 0 256 %d %d", client.right, client.bottom - 42)));
            EXPECT_THAT(calls, Contains("_Plainticket _ShowWindow"));
            EXPECT_THAT(calls, testing::Not(Contains("_Prefdesk _ShowWindow")));
            PaintAndSave(window, "frame_main_window");

            // The host answers 0 for the first attempt, so the window has to stay and no module
            // may be terminated. The answer 1 for the second attempt closes it.
            host.bus.On(kHostshell, "_ShowVXMessageBox", 0);
            window.SendMessage(WM_CLOSE);
            PumpWaitingMessages();
            EXPECT_THAT(Calls({"_Terminate"}), IsEmpty());
            host.bus.On(kHostshell, "_ShowVXMessageBox", 1);
            window.SendMessage(WM_CLOSE);
            PumpWaitingMessages();
        },
        Closing::BySteps);

    EXPECT_THAT(host.bus.Calls(kHostshell, "_ShowVXMessageBox"),
                testing::Each(Items{"退出确认", "退出网上交易系统？", "4"}));
    EXPECT_EQ(GetMainWndHandle(), nullptr);
}

// Both runs use the same host folder. The first leaves its state in Frame.ini when the window
// closes, and the second has to open from it.
TEST_F(MainWindowTest, ReopensAsItWasLeft) {
    Run([&] {
        Click(Control(IDC_ALWAYS_ON_TOP));
        EXPECT_TRUE(window.GetExStyle() & WS_EX_TOPMOST);
        SendBus(kFrameWindow, "_MaxSizeWindow");
        // Waits until the window is really maximized, because closing it earlier could save the
        // old state.
        EXPECT_TRUE(PumpUntil([&] { return window.IsZoomed(); }));
    });
    EXPECT_EQ(host.FrameIni().Int("WindowState"), 3);
    // The width is checked although the window was maximized when it closed.
    EXPECT_EQ(host.FrameIni().Int("WindowWidth"), 1024);
    EXPECT_EQ(host.FrameIni().Int("TopWindow"), 1);

    Run([&] {
        EXPECT_TRUE(window.IsZoomed());
        EXPECT_TRUE(window.GetExStyle() & WS_EX_TOPMOST);
        PaintAndSave(window, "frame_main_window_maximized");
    });
}

// A successful new login closes the window by itself and hands its block to the caller of
// _CreateWindow; a failed one leaves the window open and hands over nothing.
TEST_F(MainWindowTest, HandsANewLoginToTheHostOnce) {
    host.OnSpy(kLogin, "_CreateWindow",
               [](const BusCall& call) { return CopyText(call.ResultAs<LoginBlock>()->bytes, "1002"); });
    // Run must not post a close message here, since _ReLogin already ends the modal loop.
    Run([&] { EXPECT_EQ(SendBus(kFrameWindow, "_ReLogin"), 1); }, Closing::BySteps);
    ASSERT_NE(reLoginBlock, nullptr);
    EXPECT_STREQ(reLoginBlock->bytes, "1002");
    // The block belongs to the receiver once _CreateWindow has returned, so the test frees it.
    EXPECT_TRUE(FreeTrueGlobalMemory(reLoginBlock));

    host.OnSpy(kLogin, "_CreateWindow", 0);
    Run([&] { EXPECT_EQ(SendBus(kFrameWindow, "_ReLogin"), 0); });
    // The variable still held the freed block's address before this run, so null shows that the
    // frame wrote the result anew.
    EXPECT_EQ(reLoginBlock, nullptr);
}

TEST_F(MainWindowTest, ShowsOneModuleAtATimeAndFallsBackOnce) {
    Run([&] {
        // Clears the list before choosing, so that the calls returned belong to this one choice
        // and keep their order.
        const auto select = [&](const char* module) {
            host.TakeSpyCalls();
            SelectMenuItem(module);
            return Calls({"_ShowWindow", "_HideWindow", "_SetFocus"});
        };
        // Plainticket is already shown, so choosing it only sets the focus.
        EXPECT_THAT(select(kPlainticket), ElementsAre("_Plainticket _SetFocus"));
        EXPECT_THAT(select(kPrefdesk), ElementsAre("_Plainticket _HideWindow", "_Prefdesk _ShowWindow"));
        // An unknown name leads to Plainticket rather than leaving the area empty.
        EXPECT_THAT(select("_Unknown"), ElementsAre("_Prefdesk _HideWindow", "_Plainticket _ShowWindow"));

        host.OnSpy(kFlashticket, "_ShowWindow", 0);
        // Flashticket refuses to show itself, so it is hidden again and the module shown before
        // comes back and takes the focus.
        EXPECT_THAT(select(kFlashticket),
                    ElementsAre("_Plainticket _HideWindow", "_Flashticket _ShowWindow", "_Flashticket _HideWindow",
                                "_Plainticket _ShowWindow", "_Plainticket _SetFocus"));
        EXPECT_EQ(SendBus(kFrameWindow, "_CheckCurrentItem"), 1);

        // The comma makes the handler choose Prefdesk first and then answer 0. The frame has to
        // notice the choice made in between, or its fallback would replace Prefdesk with the
        // earlier module.
        host.OnSpy(kFlashticket, "_ShowWindow", [](const BusCall&) { return SelectMenuItem(kPrefdesk), 0; });
        EXPECT_EQ(select(kFlashticket).back(), "_Prefdesk _ShowWindow") << "chosen while the pop-up was open";
        select(kPlainticket);

        // Now the module to fall back on refuses too. The calls stop at four, one fewer than in
        // the fallback above, instead of going back and forth, and _CheckCurrentItem then answers
        // 0.
        host.OnSpy(kFlashticket, "_ShowWindow", 0);
        host.OnSpy(kPlainticket, "_ShowWindow", 0);
        EXPECT_THAT(select(kFlashticket), testing::SizeIs(4));
        EXPECT_EQ(SendBus(kFrameWindow, "_CheckCurrentItem"), 0);
    });
}

TEST_F(MainWindowTest, NeverShowsAModuleWhoseWindowCouldNotBeMade) {
    host.OnSpy(kPrefdesk, "_CreateWindow", 0);
    Run([&] {
        SelectMenuItem(kPrefdesk);
        // Nothing was taken before, so this covers the opening as well: the module is asked for
        // its window and sent its colours, but never moved or shown, not even when it is chosen.
        EXPECT_THAT(Calls({kPrefdesk}),
                    ElementsAre(StartsWith("_Prefdesk _CreateWindow"), StartsWith("_Prefdesk _SetWindowColor")));
    });
}

TEST_F(MainWindowTest, GivesTheQuotationPanelsRoomToTheModules) {
    Run([&] {
        const WindowRef splitter = Control(IDC_QUOTATION_SPLITTER);
        Click(splitter);
        // Folding the panel moves the modules' top from 256 to 58, and the second click restores
        // it.
        EXPECT_EQ(TopOfModuleArea(Calls({"_Prefdesk _MoveWindow"})), 58);
        Click(splitter);
        EXPECT_EQ(TopOfModuleArea(Calls({"_Prefdesk _MoveWindow"})), 256);

        const int height = window.GetWindowRect().Height();
        SendBus(kFrameWindow, "_HideQuotation");
        // The window loses the same 192 pixels by which the modules move up, 256 - 192 = 64, so
        // their area keeps its height. The same command sent again gives the height back.
        EXPECT_EQ(window.GetWindowRect().Height(), height - 192);
        EXPECT_EQ(TopOfModuleArea(Calls({"_Prefdesk _MoveWindow"})), 64);
        EXPECT_FALSE(splitter.IsWindowVisible());
        SendBus(kFrameWindow, "_HideQuotation");
        EXPECT_EQ(window.GetWindowRect().Height(), height);
    });
}

TEST_F(MainWindowTest, OffersOnlyTheMenuItemsThatTheLoginMayUse) {
    // The file has to be in place before LogIn, which passes its path to the frame in Initialize.
    ReplaceFileContents(host.PathOf("Menus.ini"),
                        "[SysMenu]\nMenuCount=1\n[SysMenu1]\nText=菜单\nItemCount=8\nType1=_Separator\n"
                        "Text2=设置\nModelName2=_Prefdesk\nOperationID2=_SelectMenuItem\nType3=_Separator\n"
                        "Text4=转帐\nModelName4=_Bankbridge\nOperationID4=_SelectMenuItem\nType5=_Separator\n"
                        "Text6=锁定\nOperationID6=_LockConsole\n"
                        "Text7=条件单\nModelName7=_Stopguard\nOperationID7=_SelectOrderItem\nParameter7=_TJOrder\n"
                        "Type8=_Separator\n");
    // Done here and not left to Run, so that the user code and the granted items are set on top of
    // this login. Run finds the account and does not log in again.
    LogIn();
    SetLoginInfo({.userCode = kCertificateUser});
    Grant("16");
    Run([&] {
        SendBus(kFrameWindow, "_SelectFormat", {0});
        EXPECT_FALSE(Control(IDC_AUTO_LOCK).IsWindowVisible());
        EXPECT_FALSE(Control(IDC_ALTERNATIVE_MODE).IsWindowVisible());
        EXPECT_FALSE(Control(IDC_OPEN_BATCH_ORDER).IsWindowVisible());

        CxMenuBar& bar = MenuBarOf(window);
        ASSERT_EQ(bar.GetItemCount(), 1);
        const auto choose = [&](int index) {
            Click(bar, bar.GetItemRect(0).CenterPoint());
            // The open popup holds the mouse capture, which is how it is found without knowing its
            // handle.
            const auto& popup = *static_cast<CxMenu*>(CWnd::FromHandle(GetCapture()));
            // The lines at the start and the end stay; the two that meet where 转帐 and 锁定 are left out are one.
            EXPECT_EQ(popup.GetItemCount(), 5);
            PaintAndSave(window, "frame_menu");
            Click(popup, popup.GetItemRect(index).CenterPoint());
        };
        host.TakeSpyCalls();
        // Of the five entries, 0, 2 and 4 are lines, so 1 is 设置 and 3 is 条件单.
        choose(1);
        choose(3);
        // The button does the same as the menu entry, hence the second identical call in the list.
        Click(Control(IDC_OPEN_CONDITION_ORDER));
        EXPECT_THAT(Calls({"_ShowWindow", "_SelectOrderItem"}),
                    ElementsAre("_Prefdesk _ShowWindow", "_Stopguard _SelectOrderItem _TJOrder",
                                "_Stopguard _SelectOrderItem _TJOrder"));
    });
}

TEST_F(MainWindowTest, MenuTreeFollowsTheCurrentModuleAndSelectsAnother) {
    // The group 空 has neither children nor an operation and is left out, so the root is 组. Entries
    // 3 and 4 name it as parent by its number in the file, 2, not by its position in the tree.
    ReplaceFileContents(
        host.PathOf("Menus.ini"),
        "[SysMenu]\nMenuCount=0\n[MenuTree]\nItemCount=4\n[MenuTreeItem1]\nText=空\n[MenuTreeItem2]\nText=组\n"
        "[MenuTreeItem3]\nText=下单\nModelName=_Plainticket\nOperationID=_SelectMenuItem\nParentItemNo=2\n"
        "[MenuTreeItem4]\nText=设置\nModelName=_Prefdesk\nOperationID=_SelectMenuItem\nParentItemNo=2\n");
    Run([&] {
        auto& tree = *static_cast<CTreeCtrl*>(CWnd::FromHandle(Control(IDC_MENU_TREE).Handle()));
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "组");
        // Plainticket is the module shown at the start, so its entry is selected without a click.
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "下单");
        tree.SelectItem(tree.GetNextSiblingItem(tree.GetSelectedItem()));
        EXPECT_THAT(Calls({"_Prefdesk _ShowWindow"}), testing::SizeIs(1));
    });
}

TEST_F(MainWindowTest, ItsBoxesSwitchTheOrderModeAndTheLock) {
    host.OnSpy(kLockConsole, "_Terminate", 1);
    Run([&] {
        host.TakeSpyCalls();
        Click(Control(IDC_ALTERNATIVE_MODE));
        // Switching the alternative mode on disables the normal order area, hence the 0.
        EXPECT_THAT(Calls({"AllWindows"}), ElementsAre("_Plainticket _EnablePlainticketAreaAllWindows 0"));
        EXPECT_EQ(GetOrderConfigParam().alternativeMode, 1);

        Click(Control(IDC_AUTO_LOCK));
        // Each _SetLockTime takes off one second: 300 - 3 = 297. Clearing the box puts the full
        // 300 back.
        for (int second = 0; second < 3; ++second) SendBus(kFrameWindow, "_SetLockTime");
        EXPECT_EQ(Control(IDC_AUTO_LOCK).GetWindowText(), "297秒后锁屏");
        Click(Control(IDC_AUTO_LOCK));
        EXPECT_EQ(Control(IDC_AUTO_LOCK).GetWindowText(), "300秒后锁屏");
        // The lock console gets the same time in milliseconds, 300 * 1000, when the box is ticked,
        // and is terminated when it is cleared.
        EXPECT_THAT(Calls({kLockConsole}), ElementsAre("_LockConsole _Initialize 300000", "_LockConsole _Terminate"));
    });
}

TEST_F(MainWindowTest, TellsOfTheGatewayInTheHintBarAndItsHistory) {
    int tradeState = 1;
    host.OnSpy(kCommunication, "_GetConnectionState",
               [&](const BusCall& call) { return call.table->SetItem(1, call.Int(0) == 0 ? tradeState : 1); });
    Run([&] {
        const WindowRef line = Control(IDC_HINT_LINE);
        const auto shows = [&](const char* hint) {
            return PumpUntil([&] { return line.GetWindowText().ends_with(hint); });
        };
        EXPECT_TRUE(shows(" - 行情网关连接。"));
        // The order matters: tradeState starts at 1, so 0, 2, 1 makes every step a change.
        for (const auto& [state, hint] :
             {std::pair{0, "交易网关断连。"}, {2, "交易网关重连。"}, {1, "交易网关连接。"}}) {
            tradeState = state;
            EXPECT_TRUE(shows(hint)) << hint;
        }
        SetHintText(HintType::OrderResult, "委托已报\n合约 cu2703");
        // The bar has a single line, so the line break of the hint appears there as a space.
        EXPECT_TRUE(shows("委托已报 合约 cu2703"));
        EXPECT_THAT(Calls({"_Flashticket _SetHintText"}), Contains("_Flashticket _SetHintText 5 交易网关断连。"));

        const WindowRef lamp = Control(IDC_FIRST_LAMP + 1);
        // The click goes to the lamp's parent at the lamp's centre, because the parent is what
        // reacts to it.
        Click(lamp.ParentWindow(), lamp.GetRectInParent().CenterPoint());
        EXPECT_THAT(host.bus.Calls(kHostshell, "_ClikConnectButton"), ElementsAre(Items{"1", "0"}));

        WhenDialogOpens(
            "提示信息",
            [&](const WindowRef& history) {
                const WindowRef list = history.GetDlgItem(IDC_HISTORY_LIST);
                PaintAndSave(window, "frame_hint_history");
                ChooseEntry(history.GetDlgItem(IDC_HISTORY_CATEGORY), 3);
                EXPECT_THAT(RowsOf(list), testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("网关"))));
                ChooseEntry(history.GetDlgItem(IDC_HISTORY_CATEGORY), 1);
                // A line that does not begin with a number is shown under "全部" only.
                EXPECT_THAT(RowsOf(list), ElementsAre(testing::EndsWith("-委托已报")));
            },
            [&] {
                DoubleClick(line, {20, 5});
            });

        WhenDialogOpens(
            "免责条款",
            [&](const WindowRef& disclaimer) {
                EXPECT_THAT(RowsOf(disclaimer.GetDlgItem(IDC_DUTY_LIST)), Contains(StartsWith("一、")));
                PaintAndSave(window, "frame_disclaimer");
            },
            [&] { Click(Control(IDC_HINT_DISCLAIMER)); });
    });
}

// A busy day's history fills the window a piece at a time: the window answers meanwhile, and every hint arrives.
TEST_F(MainWindowTest, FillsTheHistoryOfABusyDayWithoutHoldingUpTheTerminal) {
    constexpr int kHintCount = 40'000;
    LogIn();
    // The first hint creates the account's file. Its name is then looked up, so that the long
    // history can be appended to the very file the window reads.
    SetHintText(HintType::Progress, "开始");
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(host.PathOf("Log\\*_1001_*.txt").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    std::string day;
    for (int number = 1; number <= kHintCount; ++number) {
        // Odd numbers get type 6 and even ones type 5, so exactly half of the hints, 20,000,
        // belong to the category chosen below. The hour stays 10 and the minutes wrap: number
        // 40,000 gets 10:06:40.
        day += Format("%d\r\n10:%02d:%02d-委托第%d笔\r\n", number % 2 ? 6 : 5, number / 60 % 60, number % 60, number);
    }
    ASSERT_TRUE(AppendFile(host.PathOf(std::string("Log\\") + found.cFileName)).Append(day));

    // Reads one row by message, which spares copying every row of a long list.
    const auto rowText = [](const WindowRef& list, int row) {
        char text[kCellSize] = {};
        LVITEMA item{.iSubItem = 0, .pszText = text, .cchTextMax = sizeof text};
        list.SendMessage(LVM_GETITEMTEXTA, row, &item);
        return std::string(text);
    };
    Run([&] {
        WhenDialogOpens(
            "提示信息",
            [&](const WindowRef& history) {
                const WindowRef list = history.GetDlgItem(IDC_HISTORY_LIST);
                const auto count = [&] { return static_cast<int>(list.SendMessage(LVM_GETITEMCOUNT)); };
                // Fewer rows than hints right after opening show that the window did not wait for
                // the whole file.
                EXPECT_LT(count(), kHintCount);
                // The category changes while the list may still be filling, so rows of the former
                // choice must not get mixed in.
                ChooseEntry(history.GetDlgItem(IDC_HISTORY_CATEGORY), 1);
                EXPECT_TRUE(PumpUntil([&] { return count() == kHintCount / 2; })) << count();
                PumpWaitingMessages();
                // Counted again after the waiting messages have run, to catch a late piece that
                // would add rows beyond the expected number.
                EXPECT_EQ(count(), kHintCount / 2);
                EXPECT_THAT(rowText(list, 0), testing::EndsWith("-委托第1笔"));
                // Row 19,999 is the last one and holds the last odd number, 39,999.
                EXPECT_THAT(rowText(list, kHintCount / 2 - 1),
                            testing::EndsWith(Format("-委托第%d笔", kHintCount - 1)));
                PaintAndSave(history, "frame_hint_history_busy_day");
            },
            [&] {
                DoubleClick(Control(IDC_HINT_LINE), {20, 5});
            });
    });
}

TEST_F(MainWindowTest, ComesBackFromTheBossKeyButNotFromTheLock) {
    // Adding a global atom that exists returns the same value, so this yields the id under which
    // the frame knows its hot key.
    const ATOM bossKey = GlobalAddAtomA("DialogFrame");
    Run([&] {
        // Presses in quick succession count as one, so the key is pressed until it acts.
        const auto pressUntil = [&](const std::function<bool()>& done) {
            // The comma sends the key first and then tests the condition, on every round of
            // PumpUntil.
            return PumpUntil([&] { return window.SendMessage(WM_HOTKEY, bossKey), done(); });
        };
        EXPECT_TRUE(pressUntil([&] { return window.IsIconic(); }));
        EXPECT_TRUE(pressUntil([&] { return !window.IsIconic(); }));

        SendBus(kFrameWindow, "_LockConsole");
        host.TakeSpyCalls();
        // While locked, the key asks the lock console again instead of bringing the window back.
        EXPECT_TRUE(pressUntil([&] { return !Calls({"_LockConsole _LockConsole"}).empty(); }));
        window.SendMessage(kTrayIconMessage, 1125, WM_LBUTTONDBLCLK);
        // The leading space in the filter picks the command _LockConsole, not every call to the
        // module of that name. A double click on the tray icon also leads only to the lock, and
        // the window stays hidden until _UnlockConsole.
        EXPECT_THAT(Calls({" _LockConsole"}), ElementsAre("_Flashticket _LockConsole", "_LockConsole _LockConsole"));
        EXPECT_FALSE(window.IsWindowVisible());
        SendBus(kFrameWindow, "_UnlockConsole");
        EXPECT_TRUE(window.IsWindowVisible());
    });
}

TEST_F(MainWindowTest, ItsTrayIconOffersWhatCanBeDoneAndBringsItBack) {
    const auto hasIcon = [&] {
        // Modifying succeeds only if the icon exists. With no flags set it changes nothing, so it
        // serves as a query.
        NOTIFYICONDATAA icon{.cbSize = sizeof icon, .hWnd = window.Handle(), .uID = TrayIcon::kId};
        return Shell_NotifyIconA(NIM_MODIFY, &icon);
    };
    // The menu that is open: a menu window that was hidden, or one that is still on its way, has none.
    const auto openMenu = [] {
        // Passing the last window found makes the search go on behind it, so all menu windows are
        // looked at in turn.
        for (HWND menuWindow = nullptr; (menuWindow = FindWindowExA(nullptr, menuWindow, "#32768", nullptr));) {
            if (!IsWindowVisible(menuWindow)) continue;
            if (const auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0))) return menu;
        }
        return HMENU{};
    };
    // The state of the lock item in the tray menu. On a busy machine the menu may close by itself before it has been
    // read, when the window manager hands the foreground over late: it is then opened again.
    const auto offersLock = [&] {
        std::optional<UINT> state;
        bool inMenu = false;
        // Counts the looks still to come. They refer to local variables, so this function may not
        // return before the count is 0.
        int looksDue = 0;
        std::function<void()> look = [&] {
            --looksDue;
            // A look that comes after its menu has closed, or after the state is known, ends here
            // without planning another.
            if (!inMenu || state) return;
            const HMENU menu = openMenu();
            if (!menu) {  // the timer may come before the menu's loop has shown it
                ++looksDue;
                return Later(look);
            }
            EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), UINT{ID_TRAY_SHOW});
            state = GetMenuState(menu, ID_TRAY_LOCK, MF_BYCOMMAND);
            EndMenu();
        };
        for (int opening = 0; !state && opening < 10; ++opening) {
            inMenu = true;
            ++looksDue;
            // Planned before the message is sent, because the SendMessage below does not return
            // while the menu is open; the look has to run inside the menu's own loop and end it.
            Later(look);
            EXPECT_EQ(window.SendMessage(kTrayIconMessage, TrayIcon::kId, WM_RBUTTONUP), 1);
            inMenu = false;
            // Ending a menu leaves a cancel message behind, which would close the next one at once.
            for (MSG cancel; PeekMessageA(&cancel, nullptr, WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE);) {
            }
        }
        EXPECT_TRUE(PumpUntil([&] { return looksDue == 0; }));  // none may come once `look` has gone
        EXPECT_TRUE(state.has_value());
        // Greyed means not offered. If no state was read, the expectation above has already
        // failed.
        return !(state.value_or(0) & MF_GRAYED);
    };
    Run([&] {
        EXPECT_FALSE(hasIcon());
        window.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_TRUE(hasIcon());
        EXPECT_TRUE(offersLock());
        window.SendMessage(WM_COMMAND, ID_TRAY_SHOW);
        EXPECT_FALSE(hasIcon());
        EXPECT_TRUE(PumpUntil([&] { return !window.IsIconic(); }));

        window.SendMessage(WM_COMMAND, ID_TRAY_RECONNECT);
        // One menu command reconnects both gateways, 0 and then 1. The lamp's click in the hint
        // bar test named a single one.
        EXPECT_THAT(host.bus.Calls(kHostshell, "_ClikConnectButton"),
                    ElementsAre(ElementsAre("0", "-1"), ElementsAre("1", "-1")));

        window.SendMessage(WM_COMMAND, ID_TRAY_LOCK);
        // Locking hides the window altogether, so the icon is what remains of it. The lock item is
        // then greyed, as the console is locked already.
        EXPECT_TRUE(hasIcon() && !window.IsWindowVisible());
        EXPECT_FALSE(offersLock());
        SendBus(kFrameWindow, "_UnlockConsole");
        EXPECT_FALSE(hasIcon());

        SetLoginInfo({.userCode = kCertificateUser});
        EXPECT_FALSE(offersLock()) << "nothing could unlock it";
    });
}

TEST_F(MainWindowTest, KeepsItsBossKeyWhenTheNewOneIsTaken) {
    // The test takes Win+J first, on no window, so the frame's own attempt to register it has to
    // fail.
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_WIN, 'J'));
    Run([&] {
        SystemConfigParam wanted = GetSystemConfigParam();
        wanted.hotKey = 'J';
        wanted.hotKeyMask = MOD_WIN;
        wanted.buyColor = 0x123456;
        EXPECT_TRUE(SetSystemConfigParam(wanted));
        // The call succeeds but writes the key still in force back into the caller's settings. The
        // comparison that follows shows that the rest, such as the new colour, was accepted.
        EXPECT_EQ(wanted.hotKey, VK_F11);
        EXPECT_EQ(BytesOf(GetSystemConfigParam()), BytesOf(wanted));
        // Alt+F11 cannot be registered here, which proves that the frame still holds it after the
        // failed change.
        EXPECT_FALSE(RegisterHotKey(nullptr, 2, MOD_ALT, VK_F11));
        // The hint gives the key in hexadecimal: 4a is 'J', and 8 is MOD_WIN.
        EXPECT_THAT(GetHintText(), Contains(HasSubstr("热键注册冲突：Key = 4a, Mask = 8")));
    });
    UnregisterHotKey(nullptr, 1);
}

TEST_F(MainWindowTest, SlidesANoticeOutAndBack) {
    Run([&] {
        const WindowRef notice(FindWindowA("TaskbarNotifier", nullptr));
        // A call without a table or a result buffer is answered with 1 and must not bring up an
        // empty notice.
        EXPECT_EQ(DoDataTransfer(kFrameWindow, "_ShowTaskBarInfo", nullptr, nullptr, 0, nullptr, 0), 1);
        EXPECT_FALSE(notice.IsWindowVisible());
        SendBus(kFrameWindow, "_ShowTaskBarInfo", {"成交回报：cu2703 买 开仓 2 手，价格 68250"});
        // The notice has slid out fully when its corner meets that of the work area. It goes away
        // later without a further command.
        EXPECT_TRUE(PumpUntil([&] { return notice.GetWindowRect().BottomRight() == GetWorkArea({}).BottomRight(); }));
        PaintAndSave(notice, "frame_notice");
        EXPECT_TRUE(PumpUntil([&] { return !notice.IsWindowVisible(); }));
    });
}

TEST_F(MainWindowTest, PassesWaitingRepliesOnWhileASystemBoxIsOpen) {
    const ExpectedBoxes closedByTheTest;
    Run([&] {
        // Planned for later, so that the message arrives while the box runs its own message loop.
        // The frame has to pass it on from there to the application object.
        Later([&] { window.PostMessage(kRepliesWaitingMessage); });
        // Closing the box is left to this handler. If the message did not get through, MessageBox
        // would not return.
        app.onReplies = [&] { PostMessageA(FindWindowA(nullptr, "box"), WM_CLOSE, 0, 0); };
        window.MessageBox("", "box");
    });
}

}  // namespace
