#include "winkit/app.h"

#include <exception>

#include "winkit/wnd.h"

namespace {

constexpr char kDefaultName[] = "Quorvane";

thread_local CWinApp* currentApp = nullptr;

bool OfferToWindows(MSG& message) {
    for (HWND window = message.hwnd; window;) {
        const HWND parent = ::GetParent(window);
        CWnd* const object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message)) return true;
        // Keys typed into a modal dialog must not work the shortcuts of the window that it blocks.
        const bool isPopup = !(WindowRef(window).GetStyle() & WS_CHILD);
        if (isPopup && !::IsWindowEnabled(parent)) break;
        window = parent;
    }
    return false;
}

void Dispatch(MSG& message) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
}

void DrainQueue(void (*deliver)(MSG&)) {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        deliver(message);
    }
}

void ShowFailure(std::string_view what) {
    thread_local bool showing = false;  // the box's own loop may run the failing handler again
    if (std::exchange(showing, true)) return;
    AppMessageBox("操作未能完成：" + std::string(what), MB_OK | MB_ICONERROR);
    showing = false;
}

}  // namespace

// Every loop dispatches window messages, so thread messages are readdressed to this window as they leave the queue.
class CWinApp::Mailbox : public CWnd {
public:
    explicit Mailbox(CWinApp& app) : m_app(app) {
        const WindowRef messagesOnly(HWND_MESSAGE);
        CreateEx(0, RegisterWindowClass("WinkitMailbox", 0), "", 0, {}, &messagesOnly);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message < WM_USER) return CWnd::WindowProc(message, wParam, lParam);
        m_app.OnThreadMessage(message, wParam, lParam);
        return 0;
    }

private:
    CWinApp& m_app;
};

CWinApp::CWinApp(std::string name)
    : m_name(std::move(name)),
      m_previous(currentApp),
      m_mailbox(std::make_unique<Mailbox>(*this)),
      m_hook(::SetWindowsHookExA(WH_GETMESSAGE, AddressToMailbox, nullptr, ::GetCurrentThreadId())) {
    currentApp = this;
}

CWinApp::~CWinApp() {
    currentApp = m_previous;
}

CWinApp* CWinApp::Current() {
    return currentApp;
}

LRESULT CALLBACK CWinApp::AddressToMailbox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam & PM_REMOVE) && currentApp) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (!message.hwnd && message.message >= WM_USER) message.hwnd = currentApp->m_mailbox->Handle();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool CWinApp::PreTranslateMessage(MSG& message) {
    return OfferToWindows(message);
}

void CWinApp::OnThreadMessage(UINT, WPARAM, LPARAM) {}

void CWinApp::OnIdle(int) {}

void CWinApp::OnException(std::string_view what) {
    ShowFailure(what);
}

void RouteMessage(MSG& message) {
    try {
        if (currentApp ? currentApp->PreTranslateMessage(message) : OfferToWindows(message)) return;
    } catch (...) {
        ReportCurrentException();
        return;
    }
    Dispatch(message);
}

bool PumpMessage() {
    MSG message{};
    if (::GetMessageA(&message, nullptr, 0, 0) <= 0) {
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    RouteMessage(message);
    return true;
}

void PumpWaitingMessages() {
    DrainQueue(RouteMessage);
}

void DispatchWaitingMessages() {
    DrainQueue(Dispatch);
}

int AppMessageBox(std::string_view text, UINT type) {
    return WorkingWindow().MessageBox(text, currentApp ? currentApp->Name() : kDefaultName, type);
}

void ReportCurrentException() noexcept {
    const auto report = [](std::string_view what) { currentApp ? currentApp->OnException(what) : ShowFailure(what); };
    try {
        try {
            throw;
        } catch (const std::exception& failure) {
            report(failure.what());
        } catch (...) {
            report("未知错误");
        }
    } catch (...) {
        ::MessageBeep(MB_ICONERROR);  // not even the report could be made
    }
}
