#include "communication/upgrade_check.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/dates.h"
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/patchpilot_library.h"
#include "requests/system_requests.h"

namespace {

constexpr char kCaption[] = "自动升级";
constexpr char kKeptFiles[] = ".qzx;.fdb";

enum class VersionState { NotRegistered = -2, Unknown = -1, Newest = 0, Outdated = 1, OutdatedButAccepted = 2 };

IniFile Settings() {
    return {".\\Config\\Common\\AutoUpGrade.ini", "Upgrade"};
}

void NoteState(VersionState state) {
    Settings().SetInt("iVerSionState", static_cast<int>(state));
}

void NoteReminder() {
    SYSTEMTIME today;
    GetLocalTime(&today);
    Settings().SetTexts({{"RemindFlag", "1"}, {"RemindDate", std::to_string(DateOf(today))}});
}

bool Ask(std::string_view question) {
    return ShowVXMessageBox(kCaption, question, MB_YESNO) == IDYES;
}

VersionVerdict CheckVersion(const VersionRecord& record, std::string& text) {
    const PatchpilotLibrary library;
    auto* check = library.Find<decltype(xCheckVersion)>("xCheckVersion", text);
    if (!check) return VersionVerdict::Failed;
    const auto& [newest, detail1, detail2, detail3] = record.published;
    char answer[kCellSize] = {};
    const VersionVerdict verdict =
        check(newest.c_str(), detail1.c_str(), detail2.c_str(), detail3.c_str(), answer, sizeof answer);
    text = FieldText(answer);
    return verdict;
}

bool StartUpgrade(const VersionRecord& record, std::string& error) {
    const PatchpilotLibrary library;
    auto* start = library.Find<decltype(xStartUpgrade)>("xStartUpgrade", error);
    if (!start) return false;
    const std::string hostProgram = Format("%s\\Hostshell.exe", GetHostFolder());
    const LoginInfo login = GetLoginInfo();
    const UpgradeArguments arguments{
        hostProgram.c_str(),       kApplicationId, login.session, login.userCode, login.account, login.password,
        record.description.c_str()};
    char reason[kCellSize] = {};
    const bool started = start(&arguments, kKeptFiles, reason, sizeof reason);
    error = FieldText(reason);
    return started;
}

// False, with the trader told, when it did not start.
bool Upgrade(const VersionRecord& record) {
    std::string error;
    if (StartUpgrade(record, error)) return true;
    ShowMessageBox(kCaption, Format("启动自动升级失败：%s！", error));
    return false;
}

bool FollowVerdict(const VersionRecord& record) {
    using enum VersionVerdict;
    std::string text;
    const VersionVerdict verdict = CheckVersion(record, text);
    if (verdict < Newest) {
        ShowMessageBox(kCaption, text);
        return true;
    }
    if (verdict == UpgradeRequired) {
        if (Ask("当前版本不能继续使用，是否立即升级？")) Upgrade(record);
        return false;
    }
    if (verdict == NoAutomaticUpgrade) {
        if (!Ask("当前版本已经不是最新版，不支持自动升级，但可以继续使用，是否继续运行？")) return false;
        NoteState(VersionState::OutdatedButAccepted);
        NoteReminder();
        return true;
    }
    NoteState(verdict == Newest ? VersionState::Newest : VersionState::Outdated);
    if (verdict == UpgradeNow || verdict == UpgradeLater) NoteReminder();
    return verdict != UpgradeNow || !Upgrade(record);
}

}  // namespace

bool RunUpgradeCheck(const InstalledVersion& installed) {
    VersionRecord record{{installed.product, installed.version, installed.details[0], installed.details[1]}};
    std::string error;
    const VersionReply reply = QueryVersionInfo(record, error);
    const std::string& newest = record.published.front();
    if (reply == VersionReply::NotRegistered) {
        NoteState(VersionState::NotRegistered);
        WriteErrorLog(LogType::Operation, error);
    } else if (reply == VersionReply::Failed || newest.empty()) {
        NoteState(VersionState::Unknown);
    } else if (Settings().Int("RemindFlag")) {
        NoteState(newest == installed.version ? VersionState::Newest : VersionState::Outdated);
        NoteReminder();
    } else {
        return FollowVerdict(record);
    }
    return true;
}
