// The commands with which the frame drives a module's main window:
//
//     CSystemParamDlg mainWindow;
//     void InitBusModule() { RegisterBusModule(kPrefdesk, mainWindow, IDD_SYSTEM_PARAM); }
//     int LocalDoDataTransfer(const BusCall& call) { return DispatchWindowCommand(call); }
#pragma once

#include <optional>

#include "bus/module.h"

class CDialog;

// The window object lives as long as the library; its template has the style WS_CHILD. Null: the module has none.
void RegisterMainWindow(CDialog* window, UINT templateId);

inline void RegisterBusModule(const char* busName, CDialog& mainWindow, UINT templateId) {
    RegisterBusModule(busName);
    RegisterMainWindow(&mainWindow, templateId);
}

// Answers _CreateWindow, _MoveWindow, _ShowWindow and _HideWindow. _SetWindowColor changes nothing and gives 0, like
// any other command, and like every command in a module without a main window.
int DispatchWindowCommand(const BusCall& call);

// The items of a key message, _ReciveMessage, which the host passes through the frame to every module.
namespace KeyMessageItem {
enum { Message, VirtualKey, KeyData, Target };
}

// A main window whose object is made anew for each login, so that nothing of one account is left for the next.
template <class Window>
class RenewedMainWindow {
public:
    explicit RenewedMainWindow(UINT templateId) : m_templateId(templateId) {}

    Window* operator->() { return &*m_window; }

    // In place of DispatchWindowCommand.
    int Dispatch(const BusCall& call) {
        if (call.Is("_CreateWindow") && !m_window->IsWindow()) m_window.emplace();
        RegisterMainWindow(&*m_window, m_templateId);
        return DispatchWindowCommand(call);
    }

private:
    std::optional<Window> m_window{std::in_place};
    UINT m_templateId;
};
