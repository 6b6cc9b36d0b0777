#include <gtest/gtest.h>

#include "bench/measure.h"
#include "bus/calls/global_data_calls.h"
#include "bus/files.h"
#include "bus/text.h"
#include "frame/config/frame_settings.h"
#include "frame/hints/hint_file.h"
#include "frame/hints/hint_history_dlg.h"
#include "resources/frame_ids.h"
#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

namespace {

// Two lines a hint, as the frame writes them.
void WriteDay(const std::string& path, int hintCount) {
    std::string day;
    for (int number = 1; number <= hintCount; ++number) {
        day += Format("%d\r\n%02d:%02d:%02d-委托已报：委托单号=%d，合约 rb2705，买入开仓 2 手，价格 3450\r\n",
                      number % 10, 9 + number / 3600 % 14, number / 60 % 60, number % 60, number);
    }
    ReplaceFileContents(path, day);
}

}  // namespace

// From the double click to the last of the day's hints in the list of the history window.
TEST(HintHistory, ADayTenTimesAsBusyFillsTheWindowInTenTimesTheTime) {
    const ResourceLibrary resources("Resources.dll");
    FakeBus bus;
    bus.Load("GlobalData.dll");
    ASSERT_TRUE(SetLoginInfo({.account = "1001"}));
    theSettings.log.folder = GetHostFolder();
    theSettings.log.fileHead = "Bench";
    const std::string path = HintFilePath();

    const auto timeFill = [&](int hintCount) {
        WriteDay(path, hintCount);
        return Seconds([&] {
            CHintHistoryDlg dialog(nullptr);
            Later([&] {
                const WindowRef list = dialog.GetDlgItem(IDC_HISTORY_LIST);
                EXPECT_TRUE(PumpUntil([&] { return list.SendMessage(LVM_GETITEMCOUNT) == hintCount; }));
                dialog.EndDialog(IDOK);
            });
            dialog.DoModal();
        });
    };
    ReportRatio("hint_history",
                MedianRatio(
                    5, [&] { return timeFill(100'000); }, [&] { return timeFill(10'000); }),
                11.0);
}
