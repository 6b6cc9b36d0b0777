#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/patchpilot_library.h"
#include "communication/upgrade_check.h"
#include "tests/communication/communication_test.h"

namespace {

TEST(ClientVersion, ComesFromThisApplicationsComponentList) {
    const auto version = [](const char* application) {
        std::string text;
        GetClientVersion(application, text, text);
        return text;
    };
    const auto versionWithout = [&](const char* file) {
        MoveFileA(file, "set aside");
        const std::string text = version(kApplicationId);
        MoveFileA("set aside", file);
        return text;
    };
    EXPECT_EQ(version(kApplicationId), "1.0.practice.1");
    EXPECT_EQ(version("Quorvane"), "本地组件列表应用程序标识名不符！");
    EXPECT_EQ(versionWithout("ComponentList.dat"), "取得本地组件列表失败！");
    EXPECT_EQ(versionWithout("Patchpilot.dll"), "装入动态链接库(Patchpilot.dll)失败！");
    EXPECT_EQ(GetModuleHandleA("Patchpilot.dll"), nullptr);
}

TEST(UpgradeCheck, NotesTheStateAndAsksOnlyUntilTheTraderHasAccepted) {
    LoggedIn terminal;
    const IniFile settings(CommonConfigPath("AutoUpGrade.ini"), "Upgrade");
    const auto check = [&](const char* reply) {
        terminal.gateway.Answer(FunctionCode::QueryVersionInfo, reply);
        const bool goOn = RunUpgradeCheck({"quorvane", "1.0.practice.1"});
        return Format("%s %d", goOn ? "run" : "end", settings.Int("iVerSionState", 9));
    };
    EXPECT_EQ(check("N|13304|unknown|"), "run -2");
    EXPECT_EQ(check("N|1|busy|"), "run -1");
    EXPECT_EQ(check("Y|0||1.0.practice.1|"), "run 0");

    terminal.bus.On(kHostshell, "_ShowVXMessageBox", 0);
    EXPECT_EQ(check("Y|0||2.0|"), "end 0");
    terminal.bus.On(kHostshell, "_ShowVXMessageBox", 1);
    EXPECT_EQ(check("Y|0||2.0|"), "run 2");
    EXPECT_EQ(check("Y|0||2.0|"), "run 1");
    EXPECT_THAT(terminal.bus.Calls(kHostshell, "_ShowVXMessageBox"), SizeIs(2));
    DeleteFileA(CommonConfigPath("AutoUpGrade.ini").c_str());
}

TEST(UpgradeCheck, StartsAnUpgradeOnlyWhenOneIsDueAndNeverRunsOnWithAnUnusableVersion) {
    using enum VersionVerdict;
    const struct {
        VersionVerdict verdict;
        bool traderAgrees;
        const char* outcome;
    } cases[] = {
        {UpgradeNow, false, "run, state 1, remind 1, upgrades 1"},
        {UpgradeOptional, true, "run, state 1, remind 0, upgrades 0"},
        {UpgradeLater, true, "run, state 1, remind 1, upgrades 0"},
        {UpgradeRequired, false, "end, state 9, remind 0, upgrades 0"},
        {UpgradeRequired, true, "end, state 9, remind 0, upgrades 1"},
    };
    LoggedIn terminal;
    const std::string path = CommonConfigPath("AutoUpGrade.ini");
    const IniFile settings(path, "Upgrade");
    const auto boxes = [&] { return terminal.bus.Calls(kHostshell, "_ShowMessageBox"); };
    for (const auto& [verdict, traderAgrees, outcome] : cases) {
        terminal.gateway.Answer(FunctionCode::QueryVersionInfo, Format("Y|0||2.0|%d|", verdict));
        terminal.bus.On(kHostshell, "_ShowVXMessageBox", traderAgrees);
        const std::size_t earlierBoxes = boxes().size();
        const bool goOn = RunUpgradeCheck({"quorvane", "1.0.practice.1"});
        // The practice library fails every upgrade, so each one shows as a box.
        EXPECT_EQ(Format("%s, state %d, remind %d, upgrades %d", goOn ? "run" : "end", settings.Int("iVerSionState", 9),
                         settings.Int("RemindFlag"), boxes().size() - earlierBoxes),
                  outcome);
        DeleteFileA(path.c_str());
    }
    EXPECT_THAT(boxes(), testing::Each(ElementsAre("自动升级", "启动自动升级失败：模拟升级库不下载任何文件！")));
}

}  // namespace
