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

}  // namespace
