#include "bus/window_commands.h"

#include <gtest/gtest.h>

#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"
#include "tests/winkit/templates.h"

namespace {

constexpr char kPane[] = "_Pane";

TEST(WindowCommands, DriveAModulesWindowUntilItsLibraryIsUnloaded) {
    TestWindow frame;
    WindowRef pane;
    {
        FakeBus bus;
        bus.Load("Pane.dll");
        EXPECT_EQ(SendBus(kPane, "_MoveWindow", {1, 2, 3, 4}), 1);
        ASSERT_EQ(SendBus(kPane, "_CreateWindow", {static_cast<CWnd*>(&frame)}), 1);
        pane = WindowRef(::GetWindow(frame.Handle(), GW_CHILD));

        EXPECT_EQ(SendBus(kPane, "_MoveWindow", {10, 20, 110, 70}), 1);
        EXPECT_EQ(pane.GetRectInParent(), CRect({10, 20}, CSize(100, 50)));
        EXPECT_EQ(SendBus(kPane, "_HideWindow"), 1);
        EXPECT_EQ(SendBus(kPane, "_ShowWindow"), 1);
        EXPECT_EQ(pane.GetDlgItemText(IDC_TEST_EDIT), "shown");
        EXPECT_EQ(SendBus(kPane, "_HideWindow"), 1);
        EXPECT_EQ(pane.GetDlgItemText(IDC_TEST_EDIT), "hiding");
        EXPECT_FALSE(pane.IsWindowVisible());
        EXPECT_EQ(SendBus(kPane, "_SetWindowColor", {0}), 0);

        SendBus(kPane, "_ShowWindow");
        pane.GetDlgItem(IDC_TEST_EDIT).SetFocus();
    }
    EXPECT_EQ(::GetModuleHandleA("Pane.dll"), nullptr);
    EXPECT_FALSE(pane.IsWindow());
    PumpWaitingMessages();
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
    EXPECT_EQ(entry(kPane, "_MoveWindow", nullptr, nullptr, 0, text, sizeof text), 0);
    EXPECT_STREQ(text, "参数表不能为空！");
    EXPECT_EQ(SendBus(kPane, "_CreateWindow", {0}), 0) << "a child window needs a parent";
}

TEST(WindowCommands, GiveZeroInAModuleWithoutAWindow) {
    EXPECT_EQ(DispatchWindowCommand({.command = "_ShowWindow"}), 0);
}

}  // namespace
