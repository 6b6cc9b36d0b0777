#include "bus/window_commands.h"

#include "winkit/dialog.h"

namespace {

// Written while the library loads, and only read afterwards.
CDialog* mainWindow = nullptr;
UINT mainTemplateId = 0;

int CreateMainWindow(const BusCall& call) {
    if (!call.HasItems(1)) return 0;
    if (mainWindow->IsWindow() || mainWindow->Create(mainTemplateId, call.Pointer<CWnd>(0))) return 1;
    return call.Fail("建立模块窗口失败！");
}

int MoveMainWindow(const BusCall& call) {
    if (!call.HasItems(4)) return 0;
    mainWindow->MoveWindow(CRect(call.Int(0), call.Int(1), call.Int(2), call.Int(3)));
    return 1;
}

int ShowMainWindow() {
    mainWindow->ShowWindow(SW_SHOWNORMAL);
    mainWindow->OnWindowShow();
    return 1;
}

int HideMainWindow() {
    mainWindow->OnWindowHide();
    mainWindow->ShowWindow(SW_HIDE);
    return 1;
}

}  // namespace

void RegisterMainWindow(CDialog* window, UINT templateId) {
    mainWindow = window;
    mainTemplateId = LOWORD(templateId);
}

int DispatchWindowCommand(const BusCall& call) {
    if (!mainWindow) return 0;
    if (call.Is("_CreateWindow")) return CreateMainWindow(call);
    if (call.Is("_MoveWindow")) return MoveMainWindow(call);
    if (call.Is("_ShowWindow")) return ShowMainWindow();
    if (call.Is("_HideWindow")) return HideMainWindow();
    return 0;
}
