/*
 * Carries questions to the probe inside the terminal and takes its answers, both as window
 * messages. Ask sends a numbered question and pumps messages until WindowProc has stored the
 * answer with that number, the terminal ends or the time is up.
 */
#include "tests/terminal/driver/probe_link.h"

#include "winkit/app.h"

bool BelongsTo(HWND window, const ChildProcess& process) {
    DWORD id = 0;
    return ::GetWindowThreadProcessId(window, &id) && id == process.Id();
}

ProbeLink::ProbeLink(const ChildProcess& terminal) : m_terminal(terminal) {
    const WindowRef messagesOnly(HWND_MESSAGE);
    CreateEx(0, RegisterWindowClass("TerminalDriver", 0), "", 0, {}, &messagesOnly);
}

HWND ProbeLink::FindProbe() const {
    HWND probe = nullptr;
    // Terminals of other tests may have a probe of the same class, so the search goes on until the
    // process matches.
    while ((probe = ::FindWindowExA(HWND_MESSAGE, probe, kProbeWindowClass, nullptr)) &&
           !BelongsTo(probe, m_terminal)) {
    }
    return probe;
}

std::optional<Texts> ProbeLink::Ask(const Texts& question) {
    constexpr DWORD kLookMs = 20;
    const HWND probe = FindProbe();
    if (!probe) return Texts();
    const ULONGLONG deadline = ::GetTickCount64() + kPatienceMs;
    m_answer.reset();
    SendTexts(probe, m_hWnd, ++m_number, question, kPatienceMs);
    for (DispatchWaitingMessages(); !m_answer; DispatchWaitingMessages()) {
        if (!::IsWindow(probe) || !m_terminal.IsRunning()) return Texts();
        if (::GetTickCount64() > deadline) break;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kLookMs, QS_ALLINPUT);
    }
    return std::move(m_answer);
}

LRESULT ProbeLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) return CWnd::WindowProc(message, wParam, lParam);
    const auto& data = *reinterpret_cast<COPYDATASTRUCT*>(lParam);
    // An answer that comes after its question was given up has an older number and is dropped.
    if (data.dwData == m_number) m_answer = TextsOf(data);
    return TRUE;
}
