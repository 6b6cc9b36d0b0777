/*
 * Checks the combo box, the tab control and the splitter, the controls that keep a current entry,
 * page or position. The first two are driven inside the gallery dialog and judged by its logs as
 * well as their own state. The splitter sits in a small window that collects its move
 * notifications, and there a move is first reported and changes the bar's rectangle only when the
 * bar is placed.
 */
#include "controls/splitter.h"
#include "tests/controls/gallery.h"

namespace {

using testing::ElementsAre;

TEST(XComboBox, KeepsEntriesSelectionAndEditInStep) {
    Gallery dialog;
    CxComboBox& box = dialog.contract;
    const auto state = [&] { return std::to_string(box.GetCurSel()) + " " + box.GetWindowText(); };
    // The search begins after entry 3 and wraps round to entry 1. It respects case, so "if2701"
    // finds nothing and leaves the selection alone.
    EXPECT_EQ(box.SelectString(3, "al2701"), 1);
    EXPECT_EQ(box.SelectString(0, "if2701"), -1);
    EXPECT_EQ(state(), "1 al2701");
    // Deleting an entry above the selection shifts its index from 1 to 0. Deleting the selected
    // entry next hands the selection to its successor.
    box.DeleteString(0);
    EXPECT_EQ(state(), "0 al2701");
    box.DeleteString(0);
    EXPECT_EQ(state(), "0 zn2701");
    // Only three entries are left, so 9 is out of range and clears both selection and edit.
    box.SetCurSel(9);
    EXPECT_EQ(state(), "-1 ");

    EXPECT_EQ(box.InsertString(1, std::string(62, 'x') + "铜"), 1);
    EXPECT_EQ(box.GetItemText(1), std::string(62, 'x'));
    EXPECT_EQ(box.GetItemText(2), box.GetLBText(2));
    EXPECT_GT(box.GetDroppedWidth(), box.MeasureText(box.GetItemText(1)).cx);
    EXPECT_THAT(dialog.chosenContracts, ElementsAre()) << "selecting from code must not notify";

    box.SetCurSel(1);
    box.SetFocus();
    // A key press is a user's choice, so it does notify, and the edit already holds the new text
    // when the notification arrives.
    PressKey(VK_DOWN);
    EXPECT_THAT(dialog.chosenContracts, ElementsAre("IF2701"));
    EXPECT_EQ(state(), "2 IF2701");
    TypeInto(box, "沪铜27");
    EXPECT_EQ(box.GetWindowText(), "沪铜27");
    box.ResetContent();
    EXPECT_EQ(state(), "-1 ");
    EXPECT_EQ(box.GetItemText(0), "");
}

TEST(XTabCtrl, HidesTheOldPageThenShowsTheNewOne) {
    Gallery dialog;
    CxTabCtrl& tabs = dialog.tabs;
    // Selecting the current page again succeeds but runs no hook, so "deals shown;" is logged
    // once.
    for (const int index : {0, 1, 1}) EXPECT_TRUE(tabs.SelectPage(index));
    for (const int index : {2, -1, 32}) EXPECT_FALSE(tabs.SelectPage(index));
    EXPECT_EQ(dialog.hooks, "orders shown;orders hidden;deals shown;");
    EXPECT_EQ(tabs.GetCurSel(), 1);

    // A slot that is taken and a slot out of range are both refused with 0, and the page count
    // stays 2.
    EXPECT_EQ(tabs.InsertPage(1, "taken", &dialog.orders), 0);
    EXPECT_EQ(tabs.InsertPage(32, "outside", &dialog.orders), 0);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    tabs.Resize({300, 200});
    EXPECT_EQ(dialog.deals.GetRectInParent(), CRect(2, 22, 298, 198));

    dialog.hooks.clear();
    tabs.DeleteAllPages();
    tabs.ShowCurrentPage();
    // Deleting the pages runs no hide hook, and showing the current page does nothing when there
    // is none.
    EXPECT_EQ(dialog.hooks, "");
}

struct SplitWindow : TestWindow {
    SplitWindow(int position) : TestWindow({300, 400}) {
        // Negative positions count from the far edge: in a window 400 high, the limit of -40 is
        // 360 and a start of -100 is 300.
        bar.Create(CxSplitterCtrl::Orientation::Horizontal, 50, -40, position, 8, CxSplitterCtrl::Button::Collapse,
                   true, WS_VISIBLE, this, kBarId);
        bar.Place();
    }
    bool OnNotify(NMHDR& header, LRESULT&) override {
        const auto& moved = reinterpret_cast<SplitterNotification&>(header);
        // The notification code carries the bar's ID, and the record is read as a splitter
        // notification only on a match.
        if (header.code == kBarId) moves.emplace_back(moved.oldPosition, moved.newPosition);
        return true;
    }
    // Leaves the button down, so the test decides whether the drag ends with a release or with
    // lost capture.
    void DragTo(int y) {
        MouseDown(bar, {10, 2});
        MoveMouse(*this, {10, y}, MK_LBUTTON);
    }

    static constexpr UINT kBarId = 1025;
    CxSplitterCtrl bar;
    std::vector<std::pair<int, int>> moves;
};

TEST(Splitter, ReportsADragWithinItsLimitsAndMovesOnlyWhenPlaced) {
    SplitWindow window(-100);
    EXPECT_EQ(window.bar.GetPosition(), 300);
    window.DragTo(390);
    MouseUp(window, {10, 390});
    // 390 is beyond the limit and becomes 360. The bar's rectangle, 8 thick and centred on its
    // position, stays at 296 to 304 until Place.
    EXPECT_THAT(window.moves, ElementsAre(std::pair(300, 360)));
    EXPECT_EQ(window.bar.GetRectInParent(), CRect(0, 296, 300, 304));
    window.bar.Place(20, 200);
    EXPECT_EQ(window.bar.GetRectInParent(), CRect(20, 356, 200, 364));

    window.DragTo(100);
    ::ReleaseCapture();
    MouseUp(window, {10, 100});
    // Deflating by -100 makes the window 500 high. The bar keeps its distance of 40 from the far
    // edge, hence 460.
    window.Resize(window.GetWindowRect().Deflated(0, 0, 0, -100).Size());
    window.bar.Place();
    EXPECT_EQ(window.bar.GetPosition(), 460) << "an interrupted drag is dropped, and the bar follows the far edge";
}

TEST(Splitter, ItsButtonCollapsesAndExpandsWhateverTheDragMinimum) {
    SplitWindow window(200);
    window.bar.SetMinimum(120);
    for (int click = 0; click < 2; ++click) {
        Click(window.bar);
        window.bar.Place();
    }
    window.DragTo(10);
    MouseUp(window, {10, 10});
    // The button collapses to the 50 given at creation and expands to the far limit, 360, not back
    // to 200. Only the drag obeys the new minimum of 120.
    EXPECT_THAT(window.moves, ElementsAre(std::pair(200, 50), std::pair(50, 360), std::pair(360, 120)));
    EXPECT_EQ(window.bar.GetCollapsePosition(), 50);
}

}  // namespace
