/*
 * Sends window commands over a fake bus to the module in Pane.dll and looks at the real child
 * windows of a test frame. Creating only notes the parent and moving notes the place; the window
 * itself is made by the first show or the first command that needs it. Commands answer 1 for
 * success and 0 for failure, and the pane's edit tells which hook ran last.
 */
#include "bus/window_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"
#include "tests/winkit/templates.h"

namespace {

constexpr char kPane[] = "_Pane";

// Counts direct children only, so the edit inside the pane does not add to the result.
int ChildCount(const CWnd& parent) {
    int count = 0;
    for (HWND child = ::GetWindow(parent.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

TEST(WindowCommands, DriveAModulesWindowUntilItsLibraryIsUnloaded) {
    TestWindow frame;
    // Declared outside the block so that the handle can still be tested once the bus is gone.
    WindowRef pane;
    {
        FakeBus bus;
        bus.Load("Pane.dll");
        ASSERT_EQ(SendBus(kPane, "_CreateWindow", {static_cast<CWnd*>(&frame)}), 1);
        EXPECT_EQ(ChildCount(frame), 0) << "made before it is needed";
        EXPECT_EQ(SendBus(kPane, "_MoveWindow", {1, 2, 3, 4}), 1);
        // The last move wins. The numbers are edges: 110 - 10 and 70 - 20 give the size 100 by 50.
        EXPECT_EQ(SendBus(kPane, "_MoveWindow", {10, 20, 110, 70}), 1);
        // Hiding a window not yet made succeeds and does not make it.
        EXPECT_EQ(SendBus(kPane, "_HideWindow"), 1);
        EXPECT_EQ(ChildCount(frame), 0);

        // Made where it was last moved to.
        EXPECT_EQ(SendBus(kPane, "_ShowWindow"), 1);
        pane = WindowRef(::GetWindow(frame.Handle(), GW_CHILD));
        EXPECT_EQ(pane.GetRectInParent(), CRect({10, 20}, CSize(100, 50)));
        EXPECT_EQ(pane.GetDlgItemText(IDC_TEST_EDIT), "shown");
        EXPECT_EQ(SendBus(kPane, "_HideWindow"), 1);
        // The hook ran while the window could still be seen.
        EXPECT_EQ(pane.GetDlgItemText(IDC_TEST_EDIT), "hiding");
        EXPECT_FALSE(pane.IsWindowVisible());
        EXPECT_EQ(SendBus(kPane, "_MoveWindow", {5, 6, 55, 36}), 1);
        EXPECT_EQ(pane.GetRectInParent(), CRect({5, 6}, CSize(50, 30)));
        EXPECT_EQ(SendBus(kPane, "_SetWindowColor", {0}), 0);

        SendBus(kPane, "_ShowWindow");
        EXPECT_EQ(ChildCount(frame), 1) << "made twice";
        // Leaves the focus inside the pane, so the unloading has to take down a window in use.
        pane.GetDlgItem(IDC_TEST_EDIT).SetFocus();
    }
    EXPECT_EQ(::GetModuleHandleA("Pane.dll"), nullptr);
    EXPECT_FALSE(pane.IsWindow());
    // A message left for the pane would now run into code that is no longer loaded.
    PumpWaitingMessages();
}

TEST(WindowCommands, MakeTheWindowForACommandThatNeedsItBeforeItIsShown) {
    TestWindow frame;
    FakeBus bus;
    bus.Load("Pane.dll");
    EXPECT_EQ(SendBus(kPane, "_WithWindow"), 0) << "no parent yet";
    ASSERT_EQ(SendBus(kPane, "_CreateWindow", {static_cast<CWnd*>(&frame)}), 1);
    SendBus(kPane, "_MoveWindow", {10, 20, 110, 70});
    // Makes the window in its noted place but leaves it hidden. The later show must use this one.
    EXPECT_EQ(SendBus(kPane, "_WithWindow"), 1);
    const WindowRef pane(::GetWindow(frame.Handle(), GW_CHILD));
    EXPECT_EQ(pane.GetRectInParent(), CRect({10, 20}, CSize(100, 50)));
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_EQ(SendBus(kPane, "_ShowWindow"), 1);
    EXPECT_EQ(ChildCount(frame), 1) << "made twice";
    EXPECT_EQ(pane.GetDlgItemText(IDC_TEST_EDIT), "shown");
}

TEST(WindowCommands, ReportShortTablesAndAWindowThatCannotBeMade) {
    FakeBus bus;
    BusEntry* entry = bus.Load("Pane.dll");
    std::string error;
    EXPECT_EQ(SendBus(kPane, "_CreateWindow", {}, {}, &error), 0);
    EXPECT_EQ(error, "参数表必须包含一个参数！");
    EXPECT_EQ(SendBus(kPane, "_MoveWindow", {1, 2, 3}, {}, &error), 0);
    EXPECT_EQ(error, "参数表必须包含四个参数！");
    char text[64] = "";
    // Calls the entry directly to pass no table at all, which is reported differently from an
    // empty table.
    EXPECT_EQ(entry(kPane, "_MoveWindow", nullptr, nullptr, 0, text, sizeof text), 0);
    EXPECT_STREQ(text, "参数表不能为空！");
    EXPECT_EQ(SendBus(kPane, "_CreateWindow", {0}), 0) << "a child window needs a parent";

    // The parent went before the window was first shown.
    auto frame = std::make_unique<TestWindow>();
    // Succeeds because nothing is made yet. The lost parent shows only when the window is needed.
    ASSERT_EQ(SendBus(kPane, "_CreateWindow", {static_cast<CWnd*>(frame.get())}), 1);
    frame.reset();
    EXPECT_EQ(SendBus(kPane, "_ShowWindow", {}, {}, &error), 0);
    EXPECT_EQ(error, "建立模块窗口失败！");
}

TEST(WindowCommands, GiveZeroInAModuleWithoutAWindow) {
    EXPECT_EQ(DispatchWindowCommand({.command = "_ShowWindow"}), 0);
}

}  // namespace
