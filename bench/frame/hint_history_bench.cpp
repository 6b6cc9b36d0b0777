#include <gtest/gtest.h>

#include <algorithm>

#include "bench/measure.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/files.h"
#include "bus/module.h"
#include "bus/text.h"
#include "frame/commands/dispatcher.h"
#include "frame/config/frame_settings.h"
#include "frame/hints/hint_file.h"
#include "frame/hints/hint_history_dlg.h"
#include "resources/frame_ids.h"
#include "tests/support/fake_bus.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

namespace {

constexpr int kBusyDay = 100'000, kQuietDay = 10'000;

// Two lines a hint, as the frame writes them.
void WriteDay(const std::string& path, int hintCount) {
    std::string day;
    for (int number = 1; number <= hintCount; ++number) {
        day += Format("%d\r\n%02d:%02d:%02d-委托已报：委托单号=%d，合约 rb2705，买入开仓 2 手，价格 3450\r\n",
                      number % 10, 9 + number / 3600 % 14, number / 60 % 60, number % 60, number);
    }
    ReplaceFileContents(path, day);
}

// The history window fills a piece at each tick of its timer. This one adds up the time of the pieces themselves, so
// that a piece that costs more as the list grows shows, however long the ticks between them.
class TimedHintHistory : public CHintHistoryDlg {
public:
    using CHintHistoryDlg::CHintHistoryDlg;

    double StepSeconds() const { return m_stepSeconds; }

protected:
    // The first piece is read here.
    bool OnInitDialog() override {
        bool result = false;
        m_stepSeconds += Seconds([&] { result = CHintHistoryDlg::OnInitDialog(); });
        return result;
    }
    void OnTimer(UINT_PTR id) override {
        m_stepSeconds += Seconds([&] { CHintHistoryDlg::OnTimer(id); });
    }

private:
    double m_stepSeconds = 0;
};

class HintHistory : public testing::Test {
protected:
    void SetUp() override {
        bus.Load("GlobalData.dll");
        ASSERT_TRUE(SetLoginInfo({.account = "1001"}));
        theSettings.log.folder = GetHostFolder();
        theSettings.log.fileHead = "Bench";
        path = HintFilePath();
    }

    const ResourceLibrary resources{"Resources.dll"};
    FakeBus bus;
    std::string path;
};

}  // namespace

// The frame's commands are compiled into this program, which is the module that they belong to.
HMODULE GetOwnModule() {
    return ::GetModuleHandleA(nullptr);
}

// From the double click to the last of the day's hints in the list of the history window.
TEST_F(HintHistory, ADayTenTimesAsBusyFillsTheWindowInTenTimesTheWork) {
    const auto timeFill = [&](int hintCount) {
        WriteDay(path, hintCount);
        TimedHintHistory dialog(nullptr);
        Later([&] {
            const WindowRef list = dialog.GetDlgItem(IDC_HISTORY_LIST);
            EXPECT_TRUE(PumpUntil([&] { return list.SendMessage(LVM_GETITEMCOUNT) == hintCount; }));
            dialog.EndDialog(IDOK);
        });
        dialog.DoModal();
        return dialog.StepSeconds();
    };
    ReportRatio("hint_history",
                MedianRatio(
                    5, [&] { return timeFill(kBusyDay); }, [&] { return timeFill(kQuietDay); }),
                11.0);
}

// What a module gets when it asks the frame for the day's hints.
TEST_F(HintHistory, ADayTenTimesAsBusyIsHandedOverInTenTimesTheTime) {
    const CommandTable commands = LogAndHintCommands();
    const auto command = std::ranges::find(commands, "_GetHintText", &FrameCommand::name);
    ASSERT_NE(command, commands.end());
    bus.On(kFrameWindow, "_GetHintText", command->answer);
    const auto timeHandOver = [&](int hintCount) {
        WriteDay(path, hintCount);
        return Seconds([&] { EXPECT_EQ(std::ssize(GetHintText()), 2 * hintCount); });
    };
    ReportRatio("get_hint_text",
                MedianRatio(
                    5, [&] { return timeHandOver(kBusyDay); }, [&] { return timeHandOver(kQuietDay); }),
                11.0);
}
