#include <gmock/gmock.h>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"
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
    std::string damage;
    const MenuList list = ReadMenusIni(
        WriteIni("TwoMenus.ini",
                 "[SysMenu]\nMenuCount=2\n[SysMenu1]\nItemCount=3\n[SysMenu2]\nItemCount=2\nOperationID2=_Last\n"),
        damage);
    ASSERT_TRUE(list.FindItem(1024) && list.FindItem(1028));
    EXPECT_EQ(list.FindItem(1028)->command, "_Last");
    EXPECT_EQ(list.FindItem(1029), nullptr);
}

std::vector<std::string> TitlesOf(const MenuList& list) {
    std::vector<std::string> titles;
    for (const MenuRecord& menu : list.menus) titles.push_back(menu.title);
    return titles;
}

// Whatever happened to the file, the trader keeps the menus to lock, log in again, transfer and change passwords, and
// hears which file is damaged.
TEST(MenusFile, ADamagedOneIsNamedAndTheInstallationsCopyServes) {
    const std::string shipped = ReadFileContents(CommonConfigPath("Menus.ini")).value_or("");
    std::string random(shipped.size(), '\0'), every7th = shipped;
    for (std::size_t index = 0; index < random.size(); ++index) random[index] = static_cast<char>(index * 7919 >> 3);
    for (std::size_t index = 6; index < every7th.size(); index += 7) every7th[index] ^= 0x5A;
    std::string lostItem = shipped;
    lostItem.replace(lostItem.find("Text2=锁定屏幕"), 5, "Text9");

    std::string damage;
    const MenuList installed = ReadMenusIni(InstalledMenusPath(), damage);
    ASSERT_EQ(damage, "");
    ASSERT_EQ(TitlesOf(installed).size(), 5u);
    const std::pair<const char*, std::string> cases[] = {
        {"cut", shipped.substr(0, shipped.find("[SysMenu2]"))},
        {"empty", ""},
        {"zeroed", std::string(shipped.size(), '\0')},
        {"random", random},
        {"every 7th byte", every7th},
        {"an item without its caption", lostItem},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path = WriteIni("Damaged.ini", bytes);
        MenuList menus;
        const std::string text = LoadMenus(path, menus);
        EXPECT_THAT(text, testing::AllOf(testing::StartsWith(Format("菜单配置文件%s已损坏：[", path)),
                                         testing::EndsWith("已改用安装时的菜单。")))
            << name;
        EXPECT_EQ(TitlesOf(menus), TitlesOf(installed)) << name;
    }
    MenuList menus;
    EXPECT_EQ(LoadMenus(WriteIni("Sound.ini", shipped), menus), "");
    EXPECT_THAT(LoadMenus(GetHostFolder() + "\\NoSuchMenus.ini", menus), testing::HasSubstr("文件不存在"));
}

}  // namespace
