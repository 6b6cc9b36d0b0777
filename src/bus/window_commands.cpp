#include "bus/window_commands.h"

#include "winkit/dialog.h"

namespace {

// Written while the library loads, and only read afterwards.
CDialog* mainWindow = nullptr;
UINT mainTemplateId = 0;
WindowMaking mainWindowMaking = WindowMaking::AtFirstUse;

// Until the main window is made: where it goes. The parent's handle tells whether that parent still lives, since a
// window that was never made outlives the main window of its login.
struct PlannedWindow {
    CWnd* parent = nullptr;
    HWND parentHandle = nullptr;
    std::optional<CRect> place;
} planned;

bool IsMade() {
    return mainWindow->IsWindow();
}

// The window is made hidden, and what the trader cannot see must not take his keys: whatever its initialisation did
// with the focus, the focus stays where it was, as it does when the window is shown again later.
bool Make() {
    if (IsMade()) return true;
    if (!planned.parent || !::IsWindow(planned.parentHandle)) return false;
    const HWND focus = ::GetFocus();
    if (!mainWindow->Create(mainTemplateId, planned.parent)) return false;
    if (planned.place) mainWindow->MoveWindow(*planned.place);
    if (mainWindow->ContainsFocus() && !mainWindow->IsWindowVisible()) ::SetFocus(::IsWindow(focus) ? focus : nullptr);
    return true;
}

int FailUnmade(const BusCall& call) {
    return call.Fail("建立模块窗口失败！");
}

int CreateMainWindow(const BusCall& call) {
    if (!call.HasItems(1)) return 0;
    CWnd* const parent = call.Pointer<CWnd>(0);
    if (IsMade()) return 1;
    planned = {.parent = parent, .parentHandle = parent ? parent->Handle() : nullptr};
    if (!parent) return FailUnmade(call);
    if (mainWindowMaking == WindowMaking::AtFirstUse) return 1;
    return Make() ? 1 : FailUnmade(call);
}

int MoveMainWindow(const BusCall& call) {
    if (!call.HasItems(4)) return 0;
    const CRect place(call.Int(0), call.Int(1), call.Int(2), call.Int(3));
    if (IsMade()) {
        mainWindow->MoveWindow(place);
    } else {
        planned.place = place;
    }
    return 1;
}

int ShowMainWindow(const BusCall& call) {
    if (!Make()) return FailUnmade(call);
    mainWindow->ShowWindow(SW_SHOWNORMAL);
    mainWindow->OnWindowShow();
    return 1;
}

// One that was never shown has nothing to hide.
int HideMainWindow() {
    if (!IsMade()) return 1;
    mainWindow->OnWindowHide();
    mainWindow->ShowWindow(SW_HIDE);
    return 1;
}

}  // namespace

void RegisterMainWindow(CDialog* window, UINT templateId, WindowMaking making) {
    mainWindow = window;
    mainTemplateId = LOWORD(templateId);
    mainWindowMaking = making;
}

int DispatchWindowCommand(const BusCall& call) {
    if (!mainWindow) return 0;
    if (call.Is("_CreateWindow")) return CreateMainWindow(call);
    if (call.Is("_MoveWindow")) return MoveMainWindow(call);
    if (call.Is("_ShowWindow")) return ShowMainWindow(call);
    if (call.Is("_HideWindow")) return HideMainWindow();
    return 0;
}

bool MakeMainWindow() {
    return mainWindow && Make();
}
