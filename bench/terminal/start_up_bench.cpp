#include "bench/measure.h"
#include "resources/host_ids.h"
#include "tests/support/boxes.h"
#include "tests/terminal/driver/probe_link.h"
#include "tests/terminal/driver/terminal.h"

namespace {

// The driver's own waits look too seldom for a measurement. A box ends the wait at once, and fails the benchmark.
HWND WaitForWindow(DWORD process, const std::function<bool(HWND)>& matches) {
    for (const ULONGLONG deadline = ::GetTickCount64() + kPatienceMs; ::GetTickCount64() < deadline; ::Sleep(1)) {
        for (HWND window = nullptr; (window = ::FindWindowExA(nullptr, window, WC_DIALOG, nullptr));) {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner != process || !::IsWindowVisible(window)) continue;
            if (const HWND label = SystemBoxLabel(window)) {
                ADD_FAILURE() << "a box that the benchmark did not expect: \"" << BoxText(window, label) << "\"";
                return nullptr;
            }
            if (!matches(window)) continue;
            ::SendMessageA(window, WM_NULL, 0, 0);  // answered once its thread looks for messages
            return window;
        }
    }
    ADD_FAILURE() << "no window came";
    return nullptr;
}

double StartEmptyDialog() {
    char path[MAX_PATH] = {};
    ::SearchPathA(nullptr, "EmptyDialog.exe", nullptr, sizeof path, path, nullptr);
    ChildProcess program;
    return Seconds([&] {
        ASSERT_TRUE(program.Start(path));
        WaitForWindow(program.Id(), [](HWND) { return true; });
    });
}

bool IsLoginWindow(HWND window) {
    return ::GetDlgItem(window, IDC_LOGIN_ACCOUNT) != nullptr;
}

// Up to the login window, and from its button to the painted main window with the account's lists in it.
double StartTerminal(Terminal& terminal) {
    Control login;
    double seconds = Seconds([&] {
        terminal.Launch();
        login = Control(&terminal, WaitForWindow(terminal.ProcessId(), IsLoginWindow));
    });
    login.Find(IDC_LOGIN_ACCOUNT).Enter(PracticeGateway::kAccount);
    login.Find(IDC_LOGIN_PASSWORD).Enter(PracticeGateway::kPassword);
    seconds += Seconds([&] {
        login.Post(WM_COMMAND, IDOK);
        WaitForWindow(terminal.ProcessId(), [&](HWND window) { return window != login.Handle(); });
        terminal.WaitUntilOpen();
        terminal.Ask(ProbeCommand::Paint);
    });
    terminal.Exit();
    return seconds;
}

}  // namespace

TEST(WholeTerminal, StartUp) {
    constexpr int kRounds = 11;
    Terminal terminal;
    terminal.RefuseBoxes();
    ReportRatio("start_up",
                MedianRatio(
                    kRounds, [&] { return StartTerminal(terminal); }, StartEmptyDialog),
                8.0);
}
