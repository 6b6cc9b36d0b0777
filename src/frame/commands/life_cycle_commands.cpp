// What the host drives, on its own thread: `_Initialize`, `_CreateWindow` for each login, and `_Terminate`.
#include <cstring>
#include <memory>

#include "bus/calls/frame_calls.h"
#include "bus/calls/login_calls.h"
#include "bus/frame_memory.h"
#include "controls/grid/grid_layout_file.h"
#include "frame/commands/dispatcher.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_file.h"
#include "frame/config/menus_file.h"
#include "frame/config/modules_file.h"
#include "frame/keys/shortcut_library.h"
#include "frame/linked_orders/linked_order_engine.h"
#include "frame/log/frame_log.h"
#include "frame/main_window/frame_popup_dlg.h"
#include "frame/main_window/module_area.h"
#include "frame/monitor_center/monitor_center.h"
#include "frame/router/module_table.h"

std::vector<std::string> theFileDamages;

namespace {

FrameFile theFrameFile;

// What `_ReLogin` left for the host, until `_CreateWindow` hands it over. It is Windows global memory, which the host
// may keep beyond the frame's life.
std::unique_ptr<LoginBlock, decltype([](LoginBlock* block) { GlobalFree(block); })> theReLoginBlock;

// A failure leaves what was loaded before it; the host then sends `_Terminate`.
int FrameInitialize(const BusCall& call) {
    enum Item { ModulesPath, FramePath, MenusPath, ColorsPath, ItemCount };
    const auto path = [&](Item item) { return std::string(call.Text(item)); };

    std::string error;
    if (!theShortcuts.Bind(error)) return call.Fail(error);
    if (!call.HasItems(ItemCount)) return 0;

    std::string damage;
    const std::vector<ModuleConfigRecord> modules = ReadModulesIni(path(ModulesPath), damage);
    theSettings = theFrameFile.ReadFrameIni(path(FramePath), [](const LogSettings& log) { return theLog.Open(log); });
    theFileDamages = {theFrameFile.Damage(), LoadMenus(path(MenusPath), theMenus), theShortcuts.SettingsFault(),
                      CheckMonitorCenterPages(), FindMissingGridLayouts()};
    theWindowColors = ReadColorIni(path(ColorsPath), theFileDamages.emplace_back());
    std::erase(theFileDamages, std::string());
    for (const std::string& text : theFileDamages) theLog.Write(LogType::Failure, text);
    if (!damage.empty()) return call.Fail(damage);
    if (modules.empty()) return 0;

    for (const ModuleConfigRecord& module : modules) {
        if (!theModuleTable.LoadModuleDll(module, error)) return call.Fail(error);
    }
    // The table is complete: threads that use the bus may start from here on.
    return theLinkedOrderEngine.Start() ? 1 : call.Fail("关联下单线程没有启动！");
}

// For a host that wants the window object while the call lasts, its address is kept in the cell of item 0.
void LeaveAddressInItem(const BusCall& call, const CWnd* window) {
    constexpr std::size_t kAddressOffset = 32;
    std::memcpy(const_cast<char*>(call.table->GetItem(0)) + kAddressOffset, &window, sizeof window);
}

// Returns when the main window has closed.
int FrameCreateWindow(const BusCall& call) {
    if (theFrameWindow) return call.Fail("主窗口已经打开！");
    {
        CFramePopupDlg window;
        LeaveAddressInItem(call, &window);
        if (window.DoModal() == CDialog::kFailed) return call.Fail("建立主窗口失败！");
    }
    if (!theFrameFile.WriteBack(theSettings)) {
        const std::string text =
            Format("主窗口设置无法写入%s，窗口的位置、大小和各栏的开关没有保存！", theFrameFile.Path());
        theLog.Write(LogType::Failure, text);
        SetHintText(HintType::Error, text);
    }

    if (auto* const result = call.ResultAs<LoginBlock*>()) *result = theReLoginBlock.release();
    theReLoginBlock.reset();
    return 1;
}

int ReLogin(const BusCall&) {
    WriteErrorLog(LogType::Operation, "客户重新登录。");
    LoginBlock login;
    std::string error;
    if (!OpenLoginWindow(kProgramName, login, error)) {
        WriteErrorLog(LogType::Operation, error);
        return 0;
    }
    theReLoginBlock.reset(static_cast<LoginBlock*>(AllocTrueGlobalMemory(sizeof login)));
    if (!theReLoginBlock) return 0;
    *theReLoginBlock = login;
    if (theFrameWindow) theFrameWindow->PostMessage(kCloseMainWindowMessage);
    return 1;
}

// A request that held the thread has failed now that the modules are terminated. If it hangs even so, the code that it
// runs must stay loaded until the process ends.
bool AwaitLinkedOrderThread() {
    constexpr DWORD kLastWaitMs = 3000;
    if (theLinkedOrderEngine.Stop(kLastWaitMs)) return true;
    HMODULE frame = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const char*>(&theLinkedOrderEngine), &frame);
    return false;
}

int FrameTerminate(const BusCall&) {
    theShortcuts.Release();
    // The frame's own threads must have ended before the modules go.
    EndMonitorCenterLogins();
    ForgetCurrentModule();
    theLinkedOrderEngine.Stop();
    theModuleTable.TerminateModules();
    if (!AwaitLinkedOrderThread()) return 1;
    theModuleTable.UnloadModules();
    theLog.Close();
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_Initialize", FrameInitialize},
    {"_CreateWindow", FrameCreateWindow, 1},
    {"_ReLogin", ReLogin},
    {"_Terminate", FrameTerminate},
};

}  // namespace

CommandTable LifeCycleCommands() {
    return kCommands;
}
