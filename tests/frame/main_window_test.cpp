#include "bus/frame_memory.h"
#include "tests/frame/main_window_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

TEST_F(MainWindowTest, OpensWithItsModulesInPlaceAndClosesOnlyWhenTheTraderAgrees) {
    Run(
        [&] {
            EXPECT_THAT(window.GetWindowText(), StartsWith("Quorvane网上交易疾鹰版[客户姓名："));
            const CRect client = window.GetClientRect();
            const auto calls = host.TakeSpyCalls();
            EXPECT_THAT(calls, Contains(Format("_Prefdesk _MoveWindow 0 256 %d %d", client.right, client.bottom - 42)));
            EXPECT_THAT(calls, Contains("_Plainticket _ShowWindow"));
            EXPECT_THAT(calls, testing::Not(Contains("_Prefdesk _ShowWindow")));
            PaintAndSave(window, "frame_main_window");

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

}  // namespace
