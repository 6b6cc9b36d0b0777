#pragma once

#include <optional>

#include "standins/practice/child_process.h"
#include "tests/terminal/probe/protocol.h"
#include "winkit/wnd.h"

inline constexpr DWORD kPatienceMs = 30'000;

// The driver's end of the conversation with the probe.
class ProbeLink : private CWnd {
public:
    explicit ProbeLink(const ChildProcess& terminal);

    // Empty when there is no probe, as before the modules are loaded and after they are unloaded. None when there is
    // one and it does not answer.
    std::optional<Texts> Ask(const Texts& question);
    void Tell(const Texts& question) { SendTexts(FindProbe(), nullptr, ++m_number, question, kPatienceMs); }
    DWORD HostThread() const { return ::GetWindowThreadProcessId(FindProbe(), nullptr); }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND FindProbe() const;

    const ChildProcess& m_terminal;
    ULONG_PTR m_number = 0;
    std::optional<Texts> m_answer;
};

bool BelongsTo(HWND window, const ChildProcess& process);
