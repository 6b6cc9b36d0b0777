#include "controls/menu_bar.h"
#include "controls/splitter.h"
#include "controls/title_bar.h"
#include "controls/title_tip.h"
#include "tests/controls/gallery.h"
#include "tests/support/fake_bus.h"
#include "winkit/dc.h"

namespace {

using testing::ElementsAre;

TEST(XDialog, EscapeLeavesItOpenAndEnterMovesOnOrClicksOnce) {
    Gallery dialog;
    dialog.contract.SetFocus();
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(dialog.IsWindowVisible());
    PressKey(VK_RETURN);
    EXPECT_TRUE(dialog.side.HasFocus());
    PressKey(VK_TAB);
    PressKey(VK_RETURN);
    EXPECT_TRUE(dialog.lots.HasFocus());
    PressKey(VK_TAB, VK_SHIFT);
    EXPECT_TRUE(dialog.price.HasFocus());
    dialog.contract.SetFocus();
    PressKey(VK_TAB, VK_SHIFT);
    EXPECT_TRUE(dialog.arrow.HasFocus());
    EXPECT_THAT(dialog.clicks, ElementsAre());

    dialog.GotoDlgCtrl(dialog.send);
    dialog.send.PostMessage(WM_KEYDOWN, VK_RETURN, MAKELPARAM(1, KF_REPEAT));  // still held from an earlier field
    PressKey(VK_RETURN);
    dialog.GotoDlgCtrl(dialog.check);
    PressKey(VK_RETURN);
    EXPECT_THAT(dialog.clicks, ElementsAre(IDC_SEND, IDC_CHECK));
    EXPECT_FALSE(dialog.check.IsChecked());
    EXPECT_EQ(dialog.send.GetStyle() & BS_TYPEMASK, DWORD{BS_OWNERDRAW});
}

TEST(XDialog, ItsModalLoopGivesTheApplicationIdleTime) {
    static CxDialog* running;
    struct App : CWinApp {
        void OnIdle(int count) override { running->EndDialog(count); }
    } app;
    CxDialog dialog(IDD_GALLERY);
    running = &dialog;
    EXPECT_EQ(dialog.DoModal(), 100);
}

TEST(XDialog, PaintsItsControlsInTheSchemeExceptThoseThatOptedOut) {
    Gallery dialog;
    ControlColorScheme scheme{};
    scheme.dialogBack = RGB(1, 2, 3);
    scheme.editBack = RGB(4, 5, 6);
    scheme.editFocusBack = RGB(7, 8, 9);
    scheme.comboText = scheme.staticText = scheme.buttonFace = RGB(10, 11, 12);
    dialog.twoLines.EnableColorScheme(false);
    CxDialog::ApplyColorScheme(dialog, scheme);

    EXPECT_EQ(dialog.orders.GetBackColor(), scheme.dialogBack);
    EXPECT_EQ(dialog.label.GetTextColor(), scheme.staticText);
    EXPECT_EQ(dialog.send.GetFaceColor(), scheme.buttonFace);
    EXPECT_EQ(dialog.twoLines.GetFaceColor(), kButtonFaceColor);
    EXPECT_EQ(dialog.contract.GetNormalTextColor(), scheme.comboText);
    EXPECT_EQ(dialog.side.GetNormalTextColor(), kBlack) << "its entries have colours of their own";

    const auto shows = [](const WindowRef& window, COLORREF color) {
        const CPoint blank(window.GetClientRect().right - 4, window.GetClientRect().CenterPoint().y);
        return PumpUntil([&] { return CClientDC(window).GetPixel(blank) == color; });
    };
    EXPECT_TRUE(shows(dialog.label, scheme.dialogBack));
    dialog.lots.SetFocus();
    EXPECT_TRUE(shows(dialog.lots, scheme.editFocusBack));
    dialog.price.SetFocus();
    EXPECT_TRUE(shows(dialog.lots, scheme.editBack));
    dialog.lots.EnableWindow(false);
    EXPECT_TRUE(shows(dialog.lots, RGB(224, 224, 224)));
}

TEST(TitleBar, AsksTheFrameAndDragsTheMainWindow) {
    FakeBus bus;
    TestWindow main({400, 100});
    CTitleBarChildDlg bar(&main);
    ASSERT_TRUE(bar.Create());
    bar.MoveWindow(0, 0, 400, 24);
    bar.ShowWindow();
    PaintAndSave(main, "controls_title_bar");

    for (const auto& [x, command] : {std::pair{332, "_MinSizeWindow"}, {354, "_MaxSizeWindow"}, {376, "_ExitWindow"}}) {
        bus.On(kFrameWindow, command);
        Click(WindowRef(::ChildWindowFromPoint(bar.Handle(), {x, 6})));
        EXPECT_EQ(bus.Calls(kFrameWindow, command).size(), 1u) << command;
    }
    const CRect before = main.GetWindowRect();
    MouseDown(bar, {50, 10});
    MoveMouse(bar, {80, 50}, MK_LBUTTON);
    EXPECT_EQ(main.GetWindowRect(), before);
    MouseUp(bar, {80, 50});
    EXPECT_TRUE(PumpUntil([&] { return main.GetWindowRect() == before.Moved(30, 40); }));
}

// The gallery, and the controls that no template holds.
struct Everything {
    Everything() {
        splitter.Create(CxSplitterCtrl::Orientation::Horizontal, 0, -1, -8, 10, CxSplitterCtrl::Button::Collapse, true,
                        WS_VISIBLE, &dialog, 1);
        splitter.Place(dialog.tabs.GetRectInParent().left);
        dialog.tabs.SelectPage(0);
        bar.Create(1, 4, &dialog.orders, WS_CHILD);
        bar.SetColors(kBlack, kDialogBackColor);
        auto menu = std::make_unique<CxPopupMenu>();
        menu->Create(2, 4, &bar);
        menu->AppendItem("撤单", 1);
        menu->AppendItem("", 0, MenuItemKind::Separator);
        menu->AppendItem("自动刷新", 2, MenuItemKind::Check);
        menu->CheckItem(2, true);
        auto exports = std::make_unique<CxPopupMenu>();
        exports->Create(3, 1, menu.get());
        exports->AppendItem("文本文件", 4);
        menu->AppendItem("导出列表", 3, MenuItemKind::Text, std::move(exports));
        bar.AppendItem("系统", 1, MenuItemKind::Text, std::move(menu));
        bar.AppendItem("帮助", 2);
        bar.ShowAt(0, 0);
        tip.CreateTipLines(&dialog, {"右键：设置列表。", "双击：撤单。"}, 0);
    }

    void OpenMenus() {
        Click(bar, bar.GetItemRect(0).CenterPoint());
        const CxMenu& menu = *bar.FindMenu(2);
        MoveMouse(menu, menu.GetItemRect(3).CenterPoint());
        const CPoint at = dialog.lots.GetWindowRect().TopLeft();
        tip.ShowAt(at.x, at.y);
    }

    Gallery dialog;
    CxSplitterCtrl splitter;
    CxMenuBar bar;
    CZTitleTip tip;
};

TEST(Look, OfEveryState) {
    Everything all;
    Gallery& dialog = all.dialog;
    dialog.contract.SetCurSel(4);
    dialog.price.SetFocus();
    PaintAndSave(dialog, "controls_normal");

    all.OpenMenus();
    PaintAndSave(dialog, "controls_menus");
    all.tip.Hide();
    ::ReleaseCapture();

    dialog.side.SetFocus();
    dialog.side.ShowDropDown();
    PaintAndSave(dialog, "controls_list");
    dialog.side.ShowDropDown(false);

    dialog.check.SetCheck(true);
    dialog.picture.SetDown(true);
    MouseDown(dialog.send, {5, 5});
    PaintAndSave(dialog, "controls_pressed");
    MouseUp(dialog.send, {5, 5});

    for (HWND child = ::GetWindow(dialog.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        WindowRef(child).EnableWindow(false);
    }
    PaintAndSave(dialog, "controls_disabled");
}

// Wine does not implement GetGuiResources. The low word of a handle is its slot, and stands for the whole handle.
int CountDrawingObjects() {
    int count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot) count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}

int CountTopLevelWindows() {
    int count = 0;
    const auto add = [](HWND, LPARAM total) CALLBACK -> BOOL { return ++*reinterpret_cast<int*>(total); };
    ::EnumThreadWindows(::GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(Controls, LeaveNoDrawingObjectOrWindowBehind) {
    const auto cycle = [] {
        Everything all;
        CxDialog::ApplyColorScheme(all.dialog, {});
        Click(all.dialog.send);
        all.OpenMenus();
        PumpWaitingMessages();
    };
    cycle();  // fills the system's caches
    const int objects = CountDrawingObjects();
    const int windows = CountTopLevelWindows();
    {
        const CBrush brush(kBlack);
        ASSERT_EQ(CountDrawingObjects(), objects + 1) << "the count must be able to see a leak";
    }
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) cycle();
    EXPECT_EQ(CountDrawingObjects(), objects);
    EXPECT_EQ(CountTopLevelWindows(), windows);
}

}  // namespace
