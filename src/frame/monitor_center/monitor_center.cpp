#include "frame/monitor_center/monitor_center.h"

#include <ole2.h>

#include <atomic>
#include <vector>

#include "bus/calls/frame_calls.h"
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/patchpilot_library.h"
#include "frame/monitor_center/builtin_explore_dlg.h"
#include "winkit/app.h"

namespace {

constexpr char kWindowTitle[] = "投资者查询服务系统-中国期货保证金监控中心";

std::vector<KernelHandle> theThreads;
std::atomic<bool> theEnding;

bool HasApartment() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return CoGetApartmentType(&type, &qualifier) == S_OK;
}

// The thread is the session's own. The browser's container initialises OLE on it once more and never gives that back,
// so the apartment would outlive the session and be torn down as the thread ends; the libraries that it loaded would
// then be unloaded after they had said goodbye to the thread, and the internet library frees its record of the
// thread twice. Everything is given back here, while the thread still runs.
struct OleSession {
    const HRESULT started = OleInitialize(nullptr);
    ~OleSession() {
        constexpr int kDeepestNesting = 8;
        if (FAILED(started)) return;
        for (int left = kDeepestNesting; left > 0 && HasApartment(); --left) OleUninitialize();
    }
};

bool BringOpenWindowForward() {
    const HWND window = FindWindowA(nullptr, kWindowTitle);
    if (!window) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(GetLastActivePopup(window));
    return true;
}

void LogInAndBrowse() {
    std::string error;
    const std::optional<MonitorCenterKey> key = QueryMonitorCenterKey(error);
    std::string version;
    if (!GetClientVersion(kApplicationId, version, error)) return WriteErrorLog(LogType::Error, error);
    if (theEnding) return;

    const OleSession ole;
    const int result =
        CBuiltinExploreDlg(CommonConfigPath("Frame.ini"), BuildMonitorCenterRequest(key, version)).DoModal();
    if (result == CBuiltinExploreDlg::kNoBrowser || result == CDialog::kFailed) AppMessageBox("自动登陆监控中心失败！");
}

DWORD WINAPI MonitorCenterThreadProc(void*) {
    try {
        if (!BringOpenWindowForward()) LogInAndBrowse();
    } catch (...) {
        ReportCurrentException();
    }
    return 0;
}

bool HasEnded(const KernelHandle& thread, DWORD waitMs = 0) {
    return WaitForSingleObject(thread.Handle(), waitMs) != WAIT_TIMEOUT;
}

BOOL CALLBACK AskToClose(HWND window, LPARAM) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

void StartMonitorCenterLogin() {
    std::erase_if(theThreads, [](const KernelHandle& thread) { return HasEnded(thread); });
    KernelHandle thread(CreateThread(nullptr, 0, MonitorCenterThreadProc, nullptr, 0, nullptr));
    if (thread) theThreads.push_back(std::move(thread));
}

// A thread may open its window, or a box, at any moment, so it is asked again until it has ended.
void EndMonitorCenterLogins() {
    constexpr DWORD kAskEveryMs = 50;
    theEnding = true;
    for (const KernelHandle& thread : std::exchange(theThreads, {})) {
        while (!HasEnded(thread, kAskEveryMs)) {
            EnumThreadWindows(GetThreadId(thread.Handle()), AskToClose, 0);
            // A closing window may send messages to this thread's windows, and waits for their answers.
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
    }
    theEnding = false;
}

namespace {

constexpr char kPagesSection[] = "AutoLoginCFMMC";
constexpr char kHomePage[] = "https://127.0.0.1/";
constexpr char kLoginPage[] = "http://127.0.0.1/investorservice/loginByKey.do";

bool IsWebAddress(std::string_view text) {
    return text.starts_with("https://") || text.starts_with("http://");
}

// The page of the key, or the built-in one where the file has none that can be opened.
std::string PageOf(const char* key, const char* builtIn) {
    const std::string page = IniFile(CommonConfigPath("Config.ini"), kPagesSection).Text(key);
    return IsWebAddress(page) ? page : builtIn;
}

}  // namespace

std::string CheckMonitorCenterPages() {
    const std::string path = CommonConfigPath("Config.ini");
    std::string fault = FileExists(path) ? "" : "文件不存在";
    const IniFile pages(path, kPagesSection);
    for (const char* key : {"AutoLoginMainPage", "HomePage"}) {
        if (!fault.empty()) break;
        const std::string page = pages.Text(key);
        if (!pages.Has(key))
            fault = Format("[%s]中没有%s", kPagesSection, key);
        else if (!IsWebAddress(page))
            fault = Format("[%s]中%s=%s不是网址", kPagesSection, key, page.substr(0, 32));
    }
    return fault.empty() ? "" : Format("配置文件%s有误：%s。保证金监控中心改用默认的网址。", path, fault);
}

WebPage BuildMonitorCenterRequest(const std::optional<MonitorCenterKey>& key, std::string_view programVersion) {
    if (!key) return {PageOf("HomePage", kHomePage)};
    return {PageOf("AutoLoginMainPage", kLoginPage),
            Format("companyID=%s&userid=%s&keyid=%d&passwd=%s&pcompinfo=%s&productinfo=%s&productversion=V%s",
                   key->companyId, key->userId, key->keyId, key->password, "ZQ", "Quorvane", programVersion)};
}
