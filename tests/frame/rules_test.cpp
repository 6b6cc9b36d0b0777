/*
 * Checks the frame's calculations on plain values: where the panes go, what the gateway lamps say,
 * where the notifier slides and how a browser is started. Each function is given sizes, states or
 * texts and its result is compared directly. The notifier test is the one that creates a window.
 */
#include <gmock/gmock.h>

#include "frame/main_window/gateway_watch.h"
#include "frame/main_window/main_layout.h"
#include "frame/shell/shell_open.h"
#include "frame/shell/taskbar_notifier.h"

namespace {

TEST(MainLayout, PutsEachPaneBelowTheOneBefore) {
    FrameSettings settings{.bottomStripHeight = 28};
    const MainLayout layout = ComputeMainLayout({.client = {992, 696}}, settings);
    EXPECT_EQ(layout.quotationPanel.top, layout.orderTypeBar.bottom);
    EXPECT_EQ(layout.quotationPanel.bottom + kSplitterThickness, layout.moduleArea.top);
    EXPECT_EQ(layout.moduleArea, CRect(0, 256, 992, 654));
    // The bar starts 2 pixels above the module area's bottom and 4 left of the client. The clock
    // below is 28 high, as set, and so ends 4 pixels under the client's bottom, where the strip
    // stops.
    EXPECT_EQ(layout.hintBar, CRect(-4, 652, 990, 672));
    EXPECT_EQ(layout.bottomStrip, CRect(0, 672, 726, 696));
    EXPECT_EQ(layout.exchangeClock, CRect(726, 672, 896, 700));

    // 256 - 28: without the order type bar the panes below move up by its height.
    EXPECT_EQ(ComputeMainLayout({.client = {992, 696}, .hasOrderTypeBar = false}, settings).moduleArea.top, 228);
    settings.showHintBar = false;
    EXPECT_EQ(ComputeMainLayout({.client = {992, 696}, .hasQuotation = false}, settings).moduleArea,
              CRect(0, 64, 992, 672));
}

TEST(MainLayout, GrowsUpwardsForTheQuotationPanelButStaysOnTheScreen) {
    // The 192 pixels are taken above first: 300 - 192 = 108. With only 100 free above, the other
    // 92 go below, to 692. With none above, 892 is cut to the screen's 768.
    EXPECT_EQ(WithQuotationPanel({0, 300, 800, 700}, 192, 768), CRect(0, 108, 800, 700));
    EXPECT_EQ(WithQuotationPanel({0, 100, 800, 600}, 192, 768), CRect(0, 0, 800, 692));
    EXPECT_EQ(WithQuotationPanel({0, 0, 800, 700}, 192, 768), CRect(0, 0, 800, 768));
}

TEST(GatewayWatch, TellsOfEachChangeOnceAndBlinksWhileRelinking) {
    GatewayWatch watch;
    std::string told;
    // A repeated 1 or 0 says nothing new. Each 2 flips the lamp, giving 3, 2, 3. The unknown 9
    // leaves it at 3 and is not told.
    for (const int reported : {1, 1, 2, 2, 2, 9, 0, 0, 1}) {
        told += watch.Update(static_cast<LampState>(reported));
        told += std::to_string(static_cast<int>(watch.State()));
    }
    EXPECT_EQ(told, "连接。11重连。3233断连。00连接。1");

    using enum LampState;
    EXPECT_EQ(TrayTip(OverallState(Up, Up), "q", "张"), "q：张 -已登陆");
    // Relinking outranks down, and down outranks up.
    EXPECT_EQ(TrayTip(OverallState(Down, RelinkingDim), "q", "张"), "q：张 -正在登陆");
    EXPECT_EQ(TrayTip(OverallState(Up, Down), "q", "张"), "q：张 -登陆失败");
}

TEST(TaskbarNotifier, EndsBesideTheTaskBarWhereverThatIs) {
    // Work area and end position on a 1000 by 800 screen, with the task bar at the bottom, top,
    // right and left. For the first, 1000 - 180 = 820 and 760 - 120 = 640.
    const std::pair<CRect, CPoint> cases[] = {
        {{0, 0, 1000, 760}, {820, 640}},
        {{0, 40, 1000, 800}, {820, 40}},
        {{0, 0, 940, 800}, {760, 680}},
        {{60, 0, 1000, 800}, {60, 680}},
    };
    for (const auto& [workArea, end] : cases) {
        const SlidePath path = SlidePathFor({180, 120}, workArea, {1000, 800});
        EXPECT_EQ(path.At(path.length), end);
        // The slide starts wholly outside the work area.
        EXPECT_TRUE(CRect(path.start, CSize(180, 120)).Intersection(workArea).IsEmpty());
    }
}

TEST(TaskbarNotifier, ShowsNothingWithoutASkin) {
    CTaskbarNotifier notifier;
    ASSERT_TRUE(notifier.Create(WindowRef()));
    EXPECT_FALSE(notifier.SetSkin(1));
    notifier.Show("text", {300, 3000, 500});
    EXPECT_FALSE(notifier.IsWindowVisible());
}

TEST(ShellOpen, PutsTheAddressInPlaceOfTheBrowsersPlaceholder) {
    // The placeholder goes with its quotes and all that follows it, here -x, and the address is
    // appended after a space. The space before the placeholder stays, hence two.
    EXPECT_EQ(BrowserCommandLine("\"b.exe\" \"%1\" -x", "a"), "\"b.exe\"  a");
    EXPECT_EQ(BrowserCommandLine("b.exe %1", "a"), "b.exe  a");
    EXPECT_EQ(BrowserCommandLine("b.exe", "a"), "b.exe a");
}

}  // namespace
