#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "winkit/handles.h"

// The application object. The host program creates it on its main thread, and every message loop of every module
// reports to it. While a second one lives, it stands in for the first.
class CWinApp {
public:
    explicit CWinApp(std::string name = "Quorvane");
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // The calling thread's application object; null on worker threads.
    static CWinApp* Current();
    const std::string& Name() const { return m_name; }

    // Sees each queued message before any window does; true swallows it. The base offers it to the windows.
    virtual bool PreTranslateMessage(MSG& message);
    // A private message (from WM_USER up) that was posted to the thread. It arrives whatever loop is running: also
    // inside a system message box or menu and while a window is dragged, where Windows would drop it.
    virtual void OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Called by modal loops between messages.
    virtual void OnIdle(int count);
    // A handler threw. The base tells the user, because the action that it belonged to was not completed.
    virtual void OnException(std::string_view what);

private:
    class Mailbox;
    static LRESULT CALLBACK AddressToMailbox(int code, WPARAM wParam, LPARAM lParam);

    std::string m_name;
    CWinApp* m_previous;
    std::unique_ptr<Mailbox> m_mailbox;
    HookHandle m_hook;
};

// Waits for a message and routes it. False after WM_QUIT, which is posted again so that every enclosing loop ends too.
bool PumpMessage();
// Routes the messages that are waiting, without blocking. WM_QUIT stays queued.
void PumpWaitingMessages();
// The same without pre-translation.
void DispatchWaitingMessages();
// Pre-translation (the application, then the target window and its parents), translation and dispatch.
void RouteMessage(MSG& message);

// A system message box over the thread's active window, with the application's name as its caption.
// The types of a box that tells of a success and of one that tells of a failure or a refusal.
inline constexpr UINT kSuccessBox = MB_OK | MB_ICONINFORMATION;
inline constexpr UINT kFailureBox = MB_OK | MB_ICONEXCLAMATION;
int AppMessageBox(std::string_view text, UINT type = kFailureBox);
// For a catch block at a boundary that no exception may cross.
void ReportCurrentException() noexcept;
