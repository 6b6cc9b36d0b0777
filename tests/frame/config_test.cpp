/*
 * Checks how the configuration files are read, repaired and written back. Most tests take the
 * installed file as a sound sample, damage a copy in a known way, and compare the exact message
 * and the settings that serve instead. They rely on the installed files being sound, which several
 * assert before going on. The test of the monitoring centre pages changes the installed file
 * itself and restores it at the end.
 */
#include <gmock/gmock.h>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_file.h"
#include "frame/config/menus_file.h"
#include "frame/hints/duty_explain_dlg.h"
#include "frame/monitor_center/monitor_center.h"
#include "winkit/handles.h"

namespace {

// Replaces an existing file of that name, so the cases of a loop can share one path.
std::string WriteIni(const std::string& name, std::string_view contents) {
    const std::string path = GetHostFolder() + "\\" + name;
    ReplaceFileContents(path, contents);
    return path;
}

TEST(FrameFile, BoundsWhatItReadsAndWritesChangesBack) {
    const std::string path =
        WriteIni("Whole.ini",
                 "junk\n[FrameWindow]\nWindowWidth=800\nWindowHeight=600\nLogLevel=7\nSoundWaveCount=40\n"
                 "WinColor=F5F3F0\n");
    FrameFile file;
    // The callback receives the log settings and says whether that log can be opened. True lets
    // the reading go on.
    FrameSettings settings = file.ReadFrameIni(path, [](auto&) { return true; });
    // Values that are too large are brought down to the limit: level 7 becomes 3 and 40 sounds
    // become 31. The stray first line does not count as damage.
    EXPECT_EQ(settings.system.logLevel, 3);
    EXPECT_EQ(settings.wavePaths.size(), 31u);
    EXPECT_EQ(settings.lockConsoleMs, 300'000);
    EXPECT_EQ(settings.bottomStripHeight, 28);
    EXPECT_EQ(file.Damage(), "");

    settings.system.sellColor = 0xAB;
    settings.showHintBar = false;
    file.WriteBack(settings);
    // Colours are written back as lower-case hexadecimal.
    EXPECT_EQ(IniFile(path, "FrameWindow").Text("WinColor"), "f5f3f0");
    const FrameSettings again = file.ReadFrameIni(path, [](auto&) { return true; });
    EXPECT_EQ(BytesOf(again.system), BytesOf(settings.system));
    EXPECT_EQ(again.windowX, -1);
    EXPECT_FALSE(again.showHintBar);
}

TEST(FrameFile, KeepsUnreadKeysWhenTheLogCannotBeOpened) {
    const std::string path = WriteIni(
        "NoLog.ini",
        "[FrameWindow]\nWindowWidth=800\nWindowHeight=600\nWinColor=ff\nLossColor=ff00\nClearHintMaxTime=9000\n");
    FrameFile file;
    FrameSettings settings = file.ReadFrameIni(path, [](auto&) { return false; });
    // Shows that reading stopped at the log: the same missing key gives 28 in the test above,
    // where reading went on.
    EXPECT_EQ(settings.bottomStripHeight, 30);

    settings.system.lossColor = 0x8000;
    file.WriteBack(settings);
    const IniFile saved(path, "FrameWindow");
    // Only the changed colour is written. Settings never read hold mere defaults, and writing
    // those would overwrite the file's own values, such as 9000.
    EXPECT_EQ(saved.Text("WinColor"), "ff");
    EXPECT_EQ(saved.Text("ClearHintMaxTime"), "9000");
    EXPECT_EQ(saved.Text("LossColor"), "8000");
}

// Whatever happened to the file, the main window opens at a size with room for the order area and the account pages,
// with panes of a usable height, and the trader hears which file is wrong and what.
TEST(FrameFile, ADamagedOneIsNamedAndUsableSettingsServe) {
    const std::string shipped = ReadFileContents(CommonConfigPath("Frame.ini")).value_or("");
    // Makes sure there is a real file to alter. Further on, a text that is not found makes replace
    // throw, so a changed installed file cannot turn a case into a silent no-op.
    ASSERT_THAT(shipped, testing::HasSubstr("WindowWidth=1024"));
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string bytes = shipped;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    std::string random(shipped.size(), '\0');
    // Gives the same bytes on each run. Index 1 yields 7919 >> 3 = 989, whose low byte is 0xDD,
    // and index 2 yields 1979, low byte 0xBB.
    for (std::size_t index = 0; index < random.size(); ++index) random[index] = static_cast<char>(index * 7919 >> 3);
    const std::string bigMenuBar =
        changed("[MenuBar]\r\nEnabled=1\r\nHeight=22", "[MenuBar]\r\nEnabled=1\r\nHeight=10000");
    const struct {
        const char* name;
        std::string bytes;
        // A format string: where it holds %s, the loop puts in the file's path.
        const char* fault;
        // True if the file is unusable as a whole and the installed settings replace it, false if
        // only the faulty value is replaced.
        bool installedServes;
    } kCases[] = {
        {"empty", "", "[FrameWindow]中没有主窗口的大小", true},
        {"random", random, "[FrameWindow]中没有主窗口的大小；原文件已另存为%s.damaged1", true},
        {"zero size", changed("WindowWidth=1024\r\nWindowHeight=740", "WindowWidth=0\r\nWindowHeight=0"),
         "主窗口的大小0x0不能用", false},
        {"negative width", changed("WindowWidth=1024", "WindowWidth=-500"), "主窗口的大小-500x740不能用", false},
        {"menu bar 10000 high", bigMenuBar, "[MenuBar]中Height=10000不能用", false},
        {"bottom strip 10000 high",
         changed("[AddWindow]\r\nEnabled=1\r\nHeight=28", "[AddWindow]\r\nEnabled=1\r\nHeight=10000"),
         "[AddWindow]中Height=10000不能用", false},
        {"bottom strip below 0",
         changed("[AddWindow]\r\nEnabled=1\r\nHeight=28", "[AddWindow]\r\nEnabled=1\r\nHeight=-3"),
         "[AddWindow]中Height=-3不能用", false},
        {"log folder that is a file", changed("LogPathname=.\\Log", "LogPathname=.\\Hostshell.exe"),
         "日志文件夹.\\Hostshell.exe不能用，日志和提示信息改写在.\\Log", false},
    };
    for (const auto& [name, bytes, fault, installedServes] : kCases) {
        const std::string path = WriteIni("DamagedFrame.ini", bytes);
        FrameFile file;
        std::vector<std::string> logFolders;
        const FrameSettings settings = file.ReadFrameIni(path, [&](const LogSettings& log) {
            logFolders.push_back(log.folder);
            // Accepts only the default folder. A configured folder that is a file is therefore
            // refused first, and the reader has to come back with .\Log.
            return log.folder == ".\\Log";
        });
        EXPECT_EQ(file.Damage(), Format("主窗口配置文件%s有误：%s。%s", path, Format(fault, path),
                                        installedServes ? "已改用安装时的设置。" : "已改用能用的设置。"))
            << name;
        EXPECT_EQ(logFolders.back(), ".\\Log") << name;
        // These hold for each case, so a fault in one section must not spoil the sizes that come
        // from another.
        EXPECT_GE(settings.windowWidth, 400) << name;
        EXPECT_GE(settings.windowHeight, 300) << name;
        EXPECT_EQ(settings.menuBarHeight, 22) << name;
        EXPECT_EQ(settings.bottomStripHeight, 28) << name;
        EXPECT_EQ(settings.system.clearHintMinTime, 200) << name;
    }
    FrameFile missing;
    missing.ReadFrameIni(GetHostFolder() + "\\NoSuchFrame.ini", [](auto&) { return true; });
    EXPECT_THAT(missing.Damage(), testing::HasSubstr("文件不存在"));
    FrameFile sound;
    sound.ReadFrameIni(WriteIni("SoundFrame.ini", shipped), [](auto&) { return true; });
    EXPECT_EQ(sound.Damage(), "");
}

TEST(FrameFile, SaysWhenTheSettingsCannotBeWrittenBack) {
    const std::string path = WriteIni("ReadOnlyFrame.ini", "[FrameWindow]\nWindowWidth=800\nWindowHeight=600\n");
    FrameFile file;
    FrameSettings settings = file.ReadFrameIni(path, [](auto&) { return true; });
    EXPECT_TRUE(file.WriteBack(settings));
    settings.windowWidth = 900;
    {
        // The share mode of 0 keeps others from opening the file while this handle lives, so
        // writing back must fail.
        const KernelHandle held(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        EXPECT_FALSE(file.WriteBack(settings));
    }
    // Read after the inner block has closed the handle. The failed attempt left the old width in
    // place.
    EXPECT_EQ(IniFile(path, "FrameWindow").Int("WindowWidth"), 800);
}

// Another program held the file at the start: the installation's copy serves, but the exit changes only the keys
// that it writes, since the file may well be sound.
TEST(FrameFile, OneThatCouldNotBeReadAtTheStartKeepsItsOwnKeys) {
    const std::string path =
        WriteIni("HeldFrame.ini", "[FrameWindow]\r\nWindowWidth=800\r\nWindowHeight=600\r\nTitleText=Mine\r\n");
    FrameFile file;
    FrameSettings settings;
    {
        const KernelHandle held(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        settings = file.ReadFrameIni(path, [](auto&) { return true; });
    }
    // The title comes from the installation's copy, as the file with its own title was locked.
    EXPECT_EQ(settings.titleText, "Quorvane");
    settings.windowWidth = 900;
    // The handle is closed by now, so the file can be written.
    EXPECT_TRUE(file.WriteBack(settings));
    const IniFile saved(path, "FrameWindow");
    EXPECT_EQ(saved.Text("TitleText"), "Mine");
    EXPECT_EQ(saved.Int("WindowWidth"), 900);
    // The installation's other settings, which served during the run, are not copied into the
    // file.
    EXPECT_FALSE(IniFile(path, "HintBar").Has("ConnectLampCount"));
}

TEST(ColorsFile, ADamagedOneIsNamedAndItsDefaultsServe) {
    const std::string shipped = ReadFileContents(CommonConfigPath("Colors.ini")).value_or("");
    std::string damage;
    const WindowColorRecord sound = ReadColorIni(WriteIni("SoundColors.ini", shipped), damage);
    ASSERT_EQ(damage, "");
    EXPECT_EQ(sound.editBack, 0xFFFFFFu);
    std::string random(shipped.size(), '\0');
    for (std::size_t index = 0; index < random.size(); ++index) random[index] = static_cast<char>(index * 7919 >> 3);
    std::string garbled = shipped;
    // 14 is the length of "clrBack=FFFFFF", so key and value are replaced together.
    garbled.replace(garbled.find("clrBack=FFFFFF"), 14, "clrBack=白色");
    std::string long64k = shipped;
    long64k.replace(long64k.find("clrBack=FFFFFF"), 14, "clrBack=" + std::string(65536, 'F'));
    const struct {
        const char* name;
        std::string bytes;
        const char* fault;
    } kCases[] = {
        {"empty", "", "其中没有一种颜色"},
        {"random", random, "其中没有一种颜色"},
        {"a word for a colour", garbled, "[Edit]中clrBack=白色不是颜色"},
        {"64 KiB of digits", long64k, "[Edit]中clrBack=FFFFFFFFFFFFFFFF不是颜色"},
    };
    for (const auto& [name, bytes, fault] : kCases) {
        const std::string path = WriteIni("DamagedColors.ini", bytes);
        const WindowColorRecord colors = ReadColorIni(path, damage);
        EXPECT_EQ(damage, Format("颜色配置文件%s有误：%s。这些颜色已改用默认的。", path, fault)) << name;
        // The sound file gives 0xFFFFFF here, so the default proves that the damaged value was not
        // used.
        EXPECT_EQ(colors.editBack, 0xC8D0D4u) << name;
        EXPECT_EQ(colors.dialogBack, 0xF5F3F0u) << name;
    }
    ReadColorIni(GetHostFolder() + "\\NoSuchColors.ini", damage);
    EXPECT_THAT(damage, testing::HasSubstr("文件不存在"));
}

TEST(MenusFile, NumbersTheItemsAcrossAllMenus) {
    std::string damage;
    const MenuList list = ReadMenusIni(
        WriteIni("TwoMenus.ini",
                 "[SysMenu]\nMenuCount=2\n[SysMenu1]\nItemCount=3\n[SysMenu2]\nItemCount=2\nOperationID2=_Last\n"),
        damage);
    // Numbering starts at 1024 and does not restart per menu: 3 items and then 2 take 1024 to
    // 1028, so the second item of the second menu is 1028 and 1029 does not exist.
    ASSERT_TRUE(list.FindItem(1024) && list.FindItem(1028));
    EXPECT_EQ(list.FindItem(1028)->command, "_Last");
    EXPECT_EQ(list.FindItem(1029), nullptr);
}

// Keeps the menu order, so comparing two results also finds menus that were swapped.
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
    // Exclusive-or with a value other than zero changes each byte it touches, at positions 6, 13,
    // 20 and so on.
    for (std::size_t index = 6; index < every7th.size(); index += 7) every7th[index] ^= 0x5A;
    std::string lostItem = shipped;
    // Only the key is renamed. The item count stays the same, so the second item is expected but
    // has no caption.
    lostItem.replace(lostItem.find("Text2=锁定屏幕"), 5, "Text9");

    std::string damage;
    const MenuList installed = ReadMenusIni(InstalledMenusPath(), damage);
    ASSERT_EQ(damage, "");
    // The copy that the cases are compared with must itself be sound and complete, or equal titles
    // would prove nothing.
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
        // The bracket after the colon begins a section name, so the message must say where the
        // damage is. The rest of the fault is left open, as it differs from case to case.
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

namespace {

TEST(DisclaimerFile, ADamagedOneIsNamedAndItsTextIsStillShown) {
    const std::string shipped = ReadFileContents(CommonConfigPath("DutyExplain.Txt")).value_or("");
    // The cases below use the first line of this text, which an empty file would not have.
    ASSERT_FALSE(shipped.empty());
    const DisclaimerText sound = ReadDisclaimer(CommonConfigPath("DutyExplain.Txt"));
    EXPECT_EQ(sound.damage, "");
    EXPECT_EQ(sound.lines, SplitLines(shipped));

    const std::string path = GetHostFolder() + "\\DamagedDuty.txt";
    const std::vector<std::string> lines = SplitLines(shipped);
    const struct {
        const char* name;
        // No value means that the file does not exist, unlike an empty string, which makes an
        // empty file.
        std::optional<std::string> bytes;
        std::string damage;
        std::vector<std::string> shown;
    } kCases[] = {
        {"missing", std::nullopt, Format("免责条款文件%s不存在！", path), {Format("免责条款文件：%s，不存在！", path)}},
        {"empty", "", Format("免责条款文件%s是空的！", path), {}},
        {"a binary line",
         lines[0] + "\r\n\x01\x02\xFF\xFF\r\n第三行",
         Format("免责条款文件%s已损坏：第2行不是文字，没有列出！", path),
         {lines[0], "第三行"}},
        {"half a character",
         lines[0] + "\r\n\xB0",
         Format("免责条款文件%s已损坏：第2行不是文字，没有列出！", path),
         {lines[0]}},
        {"nothing but bytes",
         std::string("\0\0\x07", 3),
         Format("免责条款文件%s已损坏：第1行不是文字，没有列出！", path),
         {Format("免责条款文件%s已损坏：第1行不是文字，没有列出！", path)}},
    };
    for (const auto& [name, bytes, damage, shown] : kCases) {
        // Removes the file of the case before, so that one without bytes really finds none.
        DeleteFileA(path.c_str());
        if (bytes) WriteIni("DamagedDuty.txt", *bytes);
        const DisclaimerText text = ReadDisclaimer(path);
        EXPECT_EQ(text.damage, damage) << name;
        EXPECT_EQ(text.lines, shown) << name;
    }
}

TEST(ConfigFile, PagesThatCannotBeOpenedAreNamed) {
    const std::string path = CommonConfigPath("Config.ini");
    // CheckMonitorCenterPages takes no path, so the test has to alter the installed file and keeps
    // its contents here for the end.
    const std::string shipped = ReadFileContents(path).value_or("");
    ASSERT_EQ(CheckMonitorCenterPages(), "");
    std::string garbage(shipped.size(), '\0');
    for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<char>(index * 7919 >> 3);
    std::string notAnAddress = shipped;
    notAnAddress.replace(notAnAddress.find("HomePage=https://"), 17, "HomePage=ftp://");
    const std::pair<std::optional<std::string>, const char*> kCases[] = {
        {std::nullopt, "文件不存在"},
        {"", "[AutoLoginCFMMC]中没有AutoLoginMainPage"},
        {garbage, "[AutoLoginCFMMC]中没有AutoLoginMainPage"},
        {notAnAddress, "[AutoLoginCFMMC]中HomePage=ftp://127.0.0.1/不是网址"},
    };
    for (const auto& [bytes, fault] : kCases) {
        DeleteFileA(path.c_str());
        if (bytes) ReplaceFileContents(path, *bytes);
        // The checks in this loop do not leave the test when they fail, so the restoring step
        // below is still reached.
        EXPECT_EQ(CheckMonitorCenterPages(), Format("配置文件%s有误：%s。保证金监控中心改用默认的网址。", path, fault));
        // Whatever the fault, the request goes to the default address.
        EXPECT_EQ(BuildMonitorCenterRequest(std::nullopt, "1").address, "https://127.0.0.1/") << fault;
    }
    // Later users of this file, in this test program or outside it, need the original contents
    // back.
    ReplaceFileContents(path, shipped);
}

}  // namespace
