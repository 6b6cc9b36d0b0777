#include <gmock/gmock.h>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "frame/config/frame_file.h"
#include "frame/config/menus_file.h"

namespace {

std::string WriteIni(const std::string& name, std::string_view contents) {
    const std::string path = GetHostFolder() + "\\" + name;
    ReplaceFileContents(path, contents);
    return path;
}

TEST(FrameFile, BoundsWhatItReadsAndWritesChangesBack) {
    const std::string path =
        WriteIni("Whole.ini", "junk\n[FrameWindow]\nLogLevel=7\nSoundWaveCount=40\nWinColor=F5F3F0\n");
    FrameFile file;
    FrameSettings settings = file.ReadFrameIni(path, [](auto&) { return true; });
    EXPECT_EQ(settings.system.logLevel, 3);
    EXPECT_EQ(settings.wavePaths.size(), 31u);
    EXPECT_EQ(settings.lockConsoleMs, 300'000);
    EXPECT_EQ(settings.bottomStripHeight, 28);

    settings.system.sellColor = 0xAB;
    settings.showHintBar = false;
    file.WriteBack(settings);
    EXPECT_EQ(IniFile(path, "FrameWindow").Text("WinColor"), "f5f3f0");
    const FrameSettings again = file.ReadFrameIni(path, [](auto&) { return true; });
    EXPECT_EQ(BytesOf(again.system), BytesOf(settings.system));
    EXPECT_EQ(again.windowX, -1);
    EXPECT_FALSE(again.showHintBar);
}

TEST(FrameFile, KeepsUnreadKeysWhenTheLogCannotBeOpened) {
    const std::string path =
        WriteIni("NoLog.ini", "[FrameWindow]\nWinColor=ff\nLossColor=ff00\nClearHintMaxTime=9000\n");
    FrameFile file;
    FrameSettings settings = file.ReadFrameIni(path, [](auto&) { return false; });
    EXPECT_EQ(settings.bottomStripHeight, 30);

    settings.system.lossColor = 0x8000;
    file.WriteBack(settings);
    const IniFile saved(path, "FrameWindow");
    EXPECT_EQ(saved.Text("WinColor"), "ff");
    EXPECT_EQ(saved.Text("ClearHintMaxTime"), "9000");
    EXPECT_EQ(saved.Text("LossColor"), "8000");
}

TEST(MenusFile, NumbersTheItemsAcrossAllMenus) {
    const MenuList list = ReadMenusIni(
        WriteIni("TwoMenus.ini",
                 "[SysMenu]\nMenuCount=2\n[SysMenu1]\nItemCount=3\n[SysMenu2]\nItemCount=2\nOperationID2=_Last\n"));
    ASSERT_TRUE(list.FindItem(1024) && list.FindItem(1028));
    EXPECT_EQ(list.FindItem(1028)->command, "_Last");
    EXPECT_EQ(list.FindItem(1029), nullptr);
}

}  // namespace
