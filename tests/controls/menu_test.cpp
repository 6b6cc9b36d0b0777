/*
 * Drives popup menus, a menu bar and a title tip with mouse input and checks what their owner
 * window is told. The popup tests start from an open five-item menu whose last item has a submenu,
 * and each must end with that menu closed and the mouse capture released. Choices arrive in the
 * owner's command list as an item ID paired with the ID of the menu it came from, so order and
 * duplicates both show.
 */
#include <gmock/gmock.h>

#include "controls/menu_bar.h"
#include "controls/title_tip.h"
#include "tests/support/windows.h"

namespace {

using testing::ElementsAre;

constexpr int kRootId = 1470;
constexpr int kSubmenuId = 1471;

// The menu's ID takes the place of the notification code, which is how equal item IDs in different
// menus are told apart.
TestWindow::Command Chosen(UINT item, UINT menu) {
    return {item, menu, nullptr};
}

// FindItem turns the ID into a position, which GetItemRect needs. The result is in the menu's own
// client coordinates.
CPoint Middle(const CxMenu& menu, UINT id) {
    return menu.GetItemRect(menu.FindItem(id)).CenterPoint();
}

void AppendSubmenu(CxMenu& menu, UINT id, int ownerId) {
    auto submenu = std::make_unique<CxPopupMenu>();
    // The submenu has room for one item and is owned by the menu it hangs from, which takes over
    // the object below.
    submenu->Create(ownerId, 1, &menu);
    submenu->AppendItem("文本文件", 7);
    menu.AppendItem("导出", id, MenuItemKind::Text, std::move(submenu));
}

struct PopupMenu : testing::Test {
    PopupMenu() {
        // The capacity of 5 is used up by the items below. IDs 1 to 5 stand at positions 0 to 4.
        menu.Create(kRootId, 5, &owner);
        menu.AppendItem("撤单", 1);
        menu.AppendItem("钓鱼下单", 2);
        menu.AppendItem("", 3, MenuItemKind::Separator);
        menu.AppendItem("自动刷新", 4, MenuItemKind::Check);
        AppendSubmenu(menu, 5, kSubmenuId);
        menu.Popup(200, 200);
    }
    // Runs after each test body and before the members go, so a test that leaves the popup open or
    // the mouse captured fails here.
    ~PopupMenu() override {
        EXPECT_FALSE(menu.IsWindowVisible());
        EXPECT_EQ(::GetCapture(), nullptr);
    }

    TestWindow owner;
    CxPopupMenu menu;
};

TEST_F(PopupMenu, ReportsAChoiceOnce) {
    Click(menu, Middle(menu, 2));
    ASSERT_THAT(owner.commands, ElementsAre(Chosen(2, kRootId)));
    // The menu ID 1470 is 0x05BE and fills the high word, and item 2 fills the low word, giving
    // 0x05BE0002.
    EXPECT_EQ(MAKEWPARAM(owner.commands[0].id, owner.commands[0].code), 0x05BE0002u);
}

TEST_F(PopupMenu, WorksWithTheSystemsOwnMouseInput) {
    const CxMenu& submenu = *menu.FindMenu(kSubmenuId);
    // Moves the real cursor, so the hot item changes only once the system's own mouse messages
    // have been pumped. Each step waits for that before the next.
    const auto pointAt = [](const CxMenu& target, UINT id) {
        const CPoint at = target.ClientToScreen(Middle(target, id));
        ::SetCursorPos(at.x, at.y);
        return PumpUntil([&] { return target.GetHotItem() == target.FindItem(id); });
    };
    ASSERT_TRUE(pointAt(menu, 5));
    ASSERT_TRUE(pointAt(submenu, 7));
    ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !owner.commands.empty(); }));
    EXPECT_THAT(owner.commands, ElementsAre(Chosen(7, kSubmenuId)));
}

TEST_F(PopupMenu, ReportsACancelOnceForAClickOutsideOrALostMouse) {
    Click(owner, {5, 5});
    menu.Popup(200, 200);
    // Pointing at item 5 opens the submenu, so the lost capture is reported with the submenu's ID,
    // 1471, and the root adds no cancel of its own. The earlier click outside had only the root
    // open and carries 1470.
    MoveMouse(menu, Middle(menu, 5));
    ::ReleaseCapture();
    EXPECT_THAT(owner.commands, ElementsAre(Chosen(kMenuCancelled, kRootId), Chosen(kMenuCancelled, kSubmenuId)));
}

TEST_F(PopupMenu, TogglesACheckItemOnlyOnItsBox) {
    MoveMouse(menu, Middle(menu, 3));
    EXPECT_NE(menu.GetHotItem(), menu.FindItem(3)) << "a separator is never hot";
    Click(menu, Middle(menu, 4));
    EXPECT_THAT(owner.commands, ElementsAre());
    // GetItemRect takes a position, so 3 here means the item with ID 4. The earlier click on the
    // middle of that item reported neither a choice nor a cancel.
    Click(menu, menu.GetCheckRect(menu.GetItemRect(3)).CenterPoint());
    EXPECT_THAT(owner.commands, ElementsAre(Chosen(4, kRootId)));
    EXPECT_TRUE(menu.IsItemChecked(4));
}

TEST_F(PopupMenu, OpensASubmenuWhileItsItemIsHot) {
    const CxMenu& submenu = *menu.FindMenu(kSubmenuId);
    // Going from item 5 into the submenu and back keeps it open, while pointing at another item
    // hides it without a report.
    MoveMouse(menu, Middle(menu, 5));
    MoveMouse(submenu, Middle(submenu, 7));
    MoveMouse(menu, Middle(menu, 5));
    EXPECT_TRUE(submenu.IsWindowVisible());
    MoveMouse(menu, Middle(menu, 1));
    EXPECT_FALSE(submenu.IsWindowVisible());

    MoveMouse(menu, Middle(menu, 5));
    Click(submenu, Middle(submenu, 7));
    EXPECT_THAT(owner.commands, ElementsAre(Chosen(7, kSubmenuId)));
    EXPECT_FALSE(submenu.IsWindowVisible());
}

TEST_F(PopupMenu, LosesNoThreadMessageOrQuitWhileClosing) {
    struct App : CWinApp {
        void OnThreadMessage(UINT message, WPARAM, LPARAM) override { seen.push_back(message); }
        std::vector<UINT> seen;
    } app;
    // These have no window, so they reach only the application's thread message hook. They wait in
    // the queue until ClosePopup runs, and must come out in the order posted.
    for (const UINT message : {1224, 1225, 1226}) ::PostThreadMessageA(::GetCurrentThreadId(), message, 0, 0);
    ::PostQuitMessage(0);
    menu.ClosePopup();
    EXPECT_THAT(app.seen, ElementsAre(1224, 1225, 1226));
    MSG quit;
    // Takes the quit message off the queue, which also keeps it from ending a later test's message
    // loop.
    EXPECT_TRUE(::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_THAT(owner.commands, ElementsAre());
}

TEST_F(PopupMenu, KeepsToItsCapacityAndToTheScreen) {
    menu.ClosePopup();
    EXPECT_FALSE(menu.AppendItem("满", 6));
    // Removing the item takes its submenu along and frees one of the five places.
    EXPECT_TRUE(menu.RemoveItem(5));
    EXPECT_EQ(menu.FindMenu(kSubmenuId), nullptr);

    const CRect screen = GetWorkArea({});
    menu.Popup(screen.right - 5, screen.bottom - 5);
    // The window is pushed back until its corner meets that of the work area, yet the requested
    // point is still what GetPopupPoint returns.
    EXPECT_EQ(menu.GetWindowRect().BottomRight(), screen.BottomRight());
    EXPECT_EQ(menu.GetPopupPoint(), CPoint(screen.right - 5, screen.bottom - 5));
    menu.ClosePopup();

    // Four items are left, so position 99 becomes 4, the end. The last character takes more than
    // one byte and does not fit after 254 others, so it is dropped whole instead of being cut in
    // half.
    EXPECT_TRUE(menu.InsertItem(99, std::string(254, 'x') + "铜", 6));
    EXPECT_EQ(menu.FindItem(6), 4);
    EXPECT_EQ(menu.GetItemText(6), std::string(254, 'x'));
}

TEST(MenuBar, OpensSubmenusByClickThenByPointingAndReportsChoices) {
    TestWindow owner;
    CxMenuBar bar;
    ASSERT_TRUE(bar.Create(kRootId, 3, &owner, WS_CHILD));
    // With no items yet, this is the size of the empty bar.
    EXPECT_EQ(bar.GetBarSize(), CSize(8, 4));
    AppendSubmenu(bar, 1, 11);
    AppendSubmenu(bar, 2, 12);
    bar.AppendItem("退出", 3);
    bar.ShowAt(0, 0);
    const CxMenu& first = *bar.FindMenu(11);
    const CxMenu& second = *bar.FindMenu(12);

    Click(bar, {1, 1});
    EXPECT_EQ(bar.GetHotItem(), -1);
    // Pointing opens nothing until an item has been clicked. From then on it switches submenus,
    // even after passing item 3, which has none.
    MoveMouse(bar, Middle(bar, 1));
    EXPECT_FALSE(first.IsWindowVisible());
    Click(bar, Middle(bar, 1));
    EXPECT_TRUE(first.IsWindowVisible());
    MoveMouse(bar, Middle(bar, 3));
    MoveMouse(bar, Middle(bar, 2));
    EXPECT_TRUE(second.IsWindowVisible() && !first.IsWindowVisible());
    Click(second, Middle(second, 7));
    EXPECT_FALSE(second.IsWindowVisible());
    Click(bar, Middle(bar, 3));
    EXPECT_THAT(owner.commands, ElementsAre(Chosen(7, 12), Chosen(3, kRootId)));

    // The choice of item 3 ended that mode, so pointing only highlights again.
    MoveMouse(bar, Middle(bar, 1));
    EXPECT_FALSE(first.IsWindowVisible());
    MoveMouse(owner, {300, 300});
    EXPECT_EQ(bar.GetHotItem(), -1);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(TitleTip, ShowsBelowARestingPointerUntilAClickOrALeave) {
    struct Owner : TestWindow {
        // The tip sees the messages its owner takes from the queue. Returning false lets them go
        // on to normal handling.
        bool PreTranslateMessage(MSG& message) override { return tip.RelayEvent(message), false; }
        CZTitleTip tip;
    } owner;
    CZTitleTip& tip = owner.tip;
    ASSERT_TRUE(tip.CreateTip(&owner, "一行", 50));
    const auto restAt = [&](CPoint point) {
        MoveMouse(owner, point);
        return PumpUntil([&] { return tip.IsWindowVisible(); });
    };
    ASSERT_TRUE(restAt({100, 100}));
    const CRect oneLine = tip.GetWindowRect();
    EXPECT_EQ(oneLine.TopLeft(), owner.ClientToScreen(CPoint(100, 124)));
    // Posted, not sent, because a sent message bypasses the queue and would not reach
    // PreTranslateMessage.
    owner.PostMessage(WM_RBUTTONDOWN);
    PumpWaitingMessages();
    EXPECT_FALSE(tip.IsWindowVisible());

    tip.SetLines({"一行", "二"});
    ASSERT_TRUE(restAt({200, 100}));
    // The height includes 8 pixels that do not grow with the lines: a tip 20 high for one line
    // would be 32 for two. The second line is shorter, so the width stays.
    EXPECT_EQ(tip.GetWindowRect().Size(), CSize(oneLine.Width(), 2 * oneLine.Height() - 8));
    ::SetCursorPos(1, 1);
    EXPECT_TRUE(PumpUntil([&] { return !tip.IsWindowVisible(); }));
}

}  // namespace
