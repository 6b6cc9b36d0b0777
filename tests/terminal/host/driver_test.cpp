#include "tests/terminal/host/host_test.h"

#include <commctrl.h>

#include <thread>

using namespace testing;

using Driver = HostTest;

// The connection's worker takes and gives back frame memory for every reply and push, also while the heaps are checked.
TEST_F(Driver, FindsTheHeapsWholeWhileRepliesAndPushesArrive) {
    constexpr int kChecks = 60;
    terminal.Start();
    gateway.EnterSampleData();
    gateway.SpoilPush(PracticeGateway::Fault::Double, PracticeGateway::kForEver);
    {
        const std::jthread pusher([this](std::stop_token stop) {
            while (!stop.stop_requested()) gateway.Push("P|DEAL|");
        });
        const std::string today = gateway.TradingDate();
        for (int check = 0; check < kChecks; ++check) {
            gateway.StartTradingDay(DaysAfter(today, 1 + check));
            ASSERT_EQ(terminal.HeapsAreWhole(), 1) << "check " << check;
        }
    }
    terminal.WaitForPushes();
}

TEST_F(Driver, ReachesCellsTabsAndEntriesThatAreOutOfSight) {
    terminal.AddModule("Specimen.dll");
    terminal.Start();
    ASSERT_TRUE(terminal.Bus("_Specimen", "Open").result);
    const Control window = terminal.Window("specimen");

    for (const int tab : {7, 0, 4}) {
        window.Find(1).Choose(Format("title %d", tab));
        EXPECT_EQ(window.Find(1).Send(TCM_GETCURSEL), tab);
    }
    window.Find(2).Choose("title 5");
    EXPECT_EQ(window.Text(), Format("command 2 %d", CBN_SELCHANGE));
    EXPECT_EQ(window.Find(2).Text(), "title 5");

    const GridControl grid = window.Grid();
    EXPECT_THAT(grid.Titles(), SizeIs(8));
    grid.ClickCell(grid.WaitForRow(7, "40/7"), 7);
    EXPECT_EQ(grid.CursorRow(), 40);
    grid.ClickCell(2, 0);
    EXPECT_EQ(grid.CursorRow(), 2);
    grid.RightClickCell(2, 0);
    EXPECT_THAT(terminal.PopupMenu().Entries(), ElementsAre("first", "second"));
    terminal.PopupMenu().Choose("second");
    window.WaitForText("command 72 3");
}

// A box that opens in the loop of an answered one holds that one up until it is answered in turn. The window manager
// may list the older box first.
TEST_F(Driver, AnswersTheBoxesThatOpenAboveAnAnsweredOne) {
    terminal.Start();
    terminal.PostBus(kHostshell, "_ShowMessageBox", {"提示", "first"});
    terminal.PostBus(kHostshell, "_ShowMessageBox", {"提示", "second"});
    Texts answered;
    terminal.WhileWaiting([&] {
        auto boxes = terminal.UnansweredBoxes();
        std::ranges::sort(boxes, {}, &std::pair<Control, std::string>::second);
        for (const auto& [box, text] : boxes) {
            if (!box.IsVisible()) continue;  // answered meanwhile
            answered.push_back(text);
            terminal.Answer(box, IDOK);
        }
    });
    terminal.WaitUntil("the boxes to close", [&] { return terminal.Boxes().empty(); });
    terminal.WhileWaiting(nullptr);
    EXPECT_THAT(answered, ElementsAre("提示: first", "提示: second"));
}
