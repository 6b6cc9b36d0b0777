// The commands with which the frame drives a module's main window:
//
//     CSystemParamDlg mainWindow;
//     void InitBusModule() { RegisterBusModule(kPrefdesk, mainWindow, IDD_SYSTEM_PARAM); }
//     int LocalDoDataTransfer(const BusCall& call) { return DispatchWindowCommand(call); }
#pragma once

#include <optional>

#include "bus/module.h"

class CDialog;

// When the main window is made. Most are hidden at start, and making them all would slow the terminal's start: such a
// window is made at its first _ShowWindow, or at a command that needs it before (MakeMainWindow). Until then it keeps
// the last _MoveWindow's place for itself. One that is shown at once is made by _CreateWindow.
enum class WindowMaking { AtFirstUse, AtCreateWindow };

// The window object lives as long as the library; its template has the style WS_CHILD. Null: the module has none.
void RegisterMainWindow(CDialog* window, UINT templateId, WindowMaking making = WindowMaking::AtFirstUse);

inline void RegisterBusModule(const char* busName, CDialog& mainWindow, UINT templateId,
                              WindowMaking making = WindowMaking::AtFirstUse) {
    RegisterBusModule(busName);
    RegisterMainWindow(&mainWindow, templateId, making);
}

// Answers _CreateWindow, _MoveWindow, _ShowWindow and _HideWindow. _SetWindowColor changes nothing and gives 0, like
// any other command, and like every command in a module without a main window. A window that cannot be made fails
// the command that wanted it, with the text.
int DispatchWindowCommand(const BusCall& call);

// For a command that needs the main window before it is shown: makes it, once the parent is known. False when there
// is none.
bool MakeMainWindow();

// The items of a key message, _ReciveMessage, which the host passes through the frame to every module.
namespace KeyMessageItem {
enum { Message, VirtualKey, KeyData, Target };
}

// A main window whose object is made anew for each login, so that nothing of one account is left for the next.
template <class Window>
class RenewedMainWindow {
public:
    explicit RenewedMainWindow(UINT templateId) : m_templateId(templateId) {}

    // As it is, made or not.
    Window* operator->() { return &*m_window; }
    // For a command that needs the window; it may still have none, see MakeMainWindow.
    Window& Made() {
        RegisterMainWindow(&*m_window, m_templateId);
        MakeMainWindow();
        return *m_window;
    }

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
