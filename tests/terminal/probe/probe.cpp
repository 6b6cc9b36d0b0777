// The probe's window, which takes the driver's questions and sends the answers.
#include <map>

#include "bus/module.h"
#include "bus/records/global_tables.h"
#include "tests/terminal/probe/answers.h"
#include "winkit/wnd.h"

namespace {

class ProbeWindow : public CWnd {
protected:
    // A question goes through the queue, so that it is carried out where a trader's input would be: between two
    // messages. Its answer goes through it several times, behind the input that it posted and what that posts in turn.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COPYDATA) {
            const auto& data = *reinterpret_cast<COPYDATASTRUCT*>(lParam);
            m_exchanges[data.dwData] = {reinterpret_cast<HWND>(wParam), TextsOf(data)};
            return PostMessage(kCarryOut, data.dwData);
        }
        if (message == kCarryOut) {
            Texts& texts = m_exchanges.at(wParam).texts;
            const bool isInput = ProbeCommand{ToInt(texts.at(0))} <= ProbeCommand::Focus;
            texts = AnswerQuestion(texts);
            return PostMessage(kAnswer, wParam, isInput ? kRoundsAfterInput : 0);
        }
        if (message == kStoreRowsAgain) return StoreRowsAfterList(), 0;
        if (message != kAnswer) return CWnd::WindowProc(message, wParam, lParam);
        if (lParam > 0) return PostMessage(kAnswer, wParam, lParam - 1);
        const Exchange exchange = std::move(m_exchanges.extract(wParam).mapped());
        return exchange.asker && SendTexts(exchange.asker, m_hWnd, wParam, exchange.texts, kAnswerTimeoutMs);
    }

public:
    // After the table change that tells of it, which must not write to its table.
    static constexpr UINT kStoreRowsAgain = WM_APP + 2;

private:
    static constexpr UINT kCarryOut = WM_APP;
    static constexpr UINT kAnswer = WM_APP + 1;
    static constexpr int kRoundsAfterInput = 3;
    static constexpr UINT kAnswerTimeoutMs = 30'000;

    struct Exchange {
        HWND asker;
        Texts texts;
    };
    std::map<WPARAM, Exchange> m_exchanges;
};

ProbeWindow theWindow;

// Exception C000001D is a trap for undefined behaviour.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    const auto* address = static_cast<const char*>(crash->ExceptionRecord->ExceptionAddress);
    HMODULE library = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, address, &library);
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(library, path, sizeof path);
    ReplaceFileContents(Format("%s\\%s", GetHostFolder(), kCrashReportName),
                        Format("Exception %X in %s, at its image base + 0x%x", crash->ExceptionRecord->ExceptionCode,
                               path, address - reinterpret_cast<const char*>(library)));
    ::TerminateProcess(::GetCurrentProcess(), crash->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule("_TerminalProbe");
    // It stays loaded, so that it also reports a crash during the shutdown.
    HMODULE self = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kProbeWindowClass,
                         &self);
    ::SetUnhandledExceptionFilter(ReportCrash);
    WatchActivations();
    const WindowRef messagesOnly(HWND_MESSAGE);
    theWindow.CreateEx(0, RegisterWindowClass(kProbeWindowClass, 0), "", 0, {}, &messagesOnly);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is(kProbeTableChangeCommand)) {
        const bool listEnded = TableChange{call.Int(0)} == TableChange::BatchEnd;
        return listEnded && theWindow.PostMessage(ProbeWindow::kStoreRowsAgain);
    }
    return call.Is("_Terminate") && theWindow.DestroyWindow();
}
