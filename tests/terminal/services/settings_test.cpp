#include "bus/records/frame_settings.h"
#include "resources/prefdesk_ids.h"
#include "tests/terminal/driver/terminal.h"

namespace {

class SystemSettings : public TerminalTest {
protected:
    void Open() { terminal.Menu({"设置", "系统设置"}); }
    SystemConfigParam InEffect() { return terminal.Get<SystemConfigParam>(kFrameWindow, "_GetSystemConfigParam"); }

    static bool IsTaken(UINT modifiers, UINT key) {
        return !RegisterHotKey(nullptr, 1, modifiers, key) || !UnregisterHotKey(nullptr, 1);
    }
};

TEST_F(SystemSettings, ChangesTakeEffectAtOnceAndOutlastARestart) {
    const Control main = terminal.Start();
    Open();
    main.Screenshot("system_settings");
    terminal.Find(IDC_HOT_KEY).Choose("F7");
    terminal.Find(IDC_HOT_KEY_SHIFT).Click();
    EXPECT_TRUE(IsTaken(MOD_ALT | MOD_SHIFT, VK_F7));

    // Another program holds the key that this would make, so the box does not stay ticked.
    ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_ALT | MOD_SHIFT | MOD_CONTROL, VK_F7));
    terminal.Find(IDC_HOT_KEY_CTRL).Click();
    EXPECT_FALSE(terminal.Find(IDC_HOT_KEY_CTRL).IsChecked());
    UnregisterHotKey(nullptr, 2);

    terminal.Find(IDC_SOUND_FILE).Click();
    terminal.Find(IDC_SHOW_BUBBLES).Click();
    const SystemConfigParam before = InEffect();
    terminal.Find(IDC_SELL_COLOR).Click();
    constexpr int kRedField = 706;  // of the system's colour dialog, behind its button for custom colours
    constexpr int kCustomColors = 719;
    const Control colors = terminal.Find(kCustomColors).Parent();
    colors.Post(WM_COMMAND, kCustomColors);
    colors.Find(kRedField).Enter("77");
    colors.Post(WM_COMMAND, IDOK);
    terminal.WaitUntil("the new colour", [&] { return GetRValue(InEffect().sellColor) == 77; });
    terminal.Find(IDC_HOT_KEY_ON).Click();
    EXPECT_FALSE(IsTaken(MOD_ALT | MOD_SHIFT, VK_F7));

    terminal.Restart();
    Open();
    EXPECT_EQ(GetRValue(InEffect().sellColor), 77);
    EXPECT_EQ(InEffect().buyColor, before.buyColor);
    EXPECT_EQ(InEffect().hotKey, VK_F7);
    EXPECT_TRUE(terminal.Find(IDC_HOT_KEY_SHIFT).IsChecked());
    EXPECT_FALSE(terminal.Find(IDC_HOT_KEY_SHIFT).IsEnabled());
    EXPECT_TRUE(terminal.Find(IDC_SOUND_FILE).IsChecked());
    EXPECT_FALSE(terminal.Find(IDC_SHOW_BUBBLES).IsChecked());

    terminal.Find(IDC_RESTORE_DEFAULTS).Click();
    EXPECT_TRUE(terminal.Find(IDC_SOUND_BEEP).IsChecked());
    EXPECT_EQ(InEffect().sellColor, RGB(0, 255, 0));
    EXPECT_EQ(InEffect().hotKey, VK_F11);
    EXPECT_EQ(InEffect().logLevel, before.logLevel);

    // A hint time that is no whole number is refused, and the time in effect stays.
    const Control longest = terminal.Find(IDC_HOT_KEY).Parent().Child(IDC_HINT_MAX_TIME);
    ::ShowWindow(longest.Handle(), SW_SHOWNA);
    longest.Enter("2.5");
    terminal.Press(VK_TAB);
    terminal.Answer("提示时间必须为整数！");
    EXPECT_EQ(InEffect().clearHintMaxTime, 30000);
    EXPECT_EQ(longest.Text(), "30000");
    longest.Enter("2500");
    terminal.Press(VK_TAB);
    terminal.WaitUntil("the new time", [&] { return InEffect().clearHintMaxTime == 2500; });

    const Control back = terminal.Find(IDC_SETTINGS_BACK);
    back.Click();
    back.WaitUntilGone();
}

}  // namespace
