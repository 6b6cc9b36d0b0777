/*
 * Opens the ledger pages, the account services and the settings in a maximised main window and
 * checks that no control is cut off by the window it stands in. Pages are chosen over the bus and
 * the rest by menu, and each view passes through the same look, which takes a screenshot and names
 * the clipped controls.
 */
#include "ledgerpane/page/page_kind.h"
#include "tests/terminal/driver/terminal.h"

using testing::IsEmpty;

namespace {

class MainWindowPages : public TerminalTest {
protected:
    // The visible controls that stick out of the window that they stand in, each as "parent id > id: text". A trader
    // would see them cut off.
    Texts ClippedControls(const Control& window) const {
        Texts clipped;
        for (const Control& control : window.Descendants()) {
            const HWND parent = ::GetParent(control.Handle());
            // The main window's panes reach under its border by design.
            if (!control.IsVisible() || parent == window.Handle()) continue;
            // The parent's client area is turned into screen coordinates, because Rect gives
            // those; the 2 converts both corners of the rectangle.
            CRect inside;
            ::GetClientRect(parent, &inside);
            ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&inside), 2);
            const CRect rect = control.Rect();
            // Touching the edge is allowed: with the parent's right at 500, a control may end at
            // 500 but not at 501.
            if (rect.left < inside.left || rect.top < inside.top || rect.right > inside.right ||
                rect.bottom > inside.bottom) {
                char kind[64] = {};
                ::GetClassNameA(control.Handle(), kind, sizeof kind);
                clipped.push_back(Format("%d > %s %d \"%s\" (%d,%d,%d,%d) in (%d,%d,%d,%d)", ::GetDlgCtrlID(parent),
                                         kind, control.Id(), control.Text(), rect.left, rect.top, rect.right,
                                         rect.bottom, inside.left, inside.top, inside.right, inside.bottom));
            }
        }
        return clipped;
    }

    void Look(const Control& main, const std::string& name) {
        terminal.Settle();
        main.Screenshot(name);
        // An EXPECT, so that one bad page does not keep the later ones from being looked at.
        EXPECT_THAT(ClippedControls(main), IsEmpty()) << name;
    }
};

// A full screen gives the pages more room; each one keeps every control whole.
TEST_F(MainWindowPages, ShowEveryControlWholeAtFullScreen) {
    // Written before the start, so that the window comes up maximised; the ASSERT stops the test
    // if it did not, since a smaller window would prove nothing about a full screen.
    terminal.Ini("Frame.ini", "FrameWindow").SetInt("WindowState", 3);
    const Control main = terminal.Start();
    ASSERT_TRUE(IsZoomed(main.Handle()));

    // Counts through the enum's values, so the kinds from Orders to OpenTriggerOrders must stay
    // consecutive. A kind placed outside that range would not be looked at.
    for (int page = static_cast<int>(PageKind::Orders); page <= static_cast<int>(PageKind::OpenTriggerOrders); ++page) {
        terminal.Bus(kLedgerpane, "_SelectMenuItem", {kPlainticket, page});
        Look(main, Format("full_screen_page_%d", page));
    }
    const std::pair<std::string_view, std::string> kServices[] = {{"银期转账", "bank_transfer"},
                                                                  {"成交汇总", "deal_summary"},
                                                                  {"委托汇总", "order_summary"},
                                                                  {"结算单", "statement"},
                                                                  {"修改密码", "password_change"}};
    for (const auto& [item, name] : kServices) {
        terminal.Menu({"账户", item});
        Look(main, "full_screen_" + name);
    }
    terminal.Menu({"设置", "系统设置"});
    Look(main, "full_screen_settings");
}

}  // namespace
