// What the frame opens outside its own window.
#include "bus/calls/frame_calls.h"
#include "bus/files.h"
#include "frame/commands/dispatcher.h"
#include "frame/monitor_center/monitor_center.h"
#include "frame/shell/shell_open.h"
#include "winkit/app.h"

namespace {

int OpenHelpDocument(const BusCall&) {
    constexpr char kHelpFile[] = "quorvane.CHM";
    const bool exists = FileExists(kHelpFile);
    if (exists && IsShellSuccess(ShellOpen(kHelpFile, SW_SHOWNORMAL))) return 1;
    AppMessageBox(exists ? "加载帮助系统失败" : "帮助文档不存在");
    return 0;
}

int OpenLogFolder(const BusCall&) {
    ShellOpen(GetHostFolder() + "\\Log", SW_SHOWMAXIMIZED, GetMainWndHandle());
    return 1;
}

int OpenMonitorCenter(const BusCall&) {
    StartMonitorCenterLogin();
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_MonitorCenter", OpenMonitorCenter},
    {"_HelpDocument", OpenHelpDocument},
    {"_OpenLogDir", OpenLogFolder},
};

}  // namespace

CommandTable ShellCommands() {
    return kCommands;
}
