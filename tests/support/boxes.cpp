#include "tests/support/boxes.h"

#include <atomic>
#include <vector>

#include "bus/text.h"

namespace {

constexpr DWORD kWatchMs = 20;

std::atomic<int> theExpectations;
void (*theAbandon)(const char* reason);

std::string TextOf(HWND window) {
    char text[4096] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// This program's visible system boxes.
std::vector<HWND> OpenBoxes() {
    std::vector<HWND> boxes;
    const auto collect = [](HWND window, LPARAM list) CALLBACK {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window) && SystemBoxLabel(window)) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
    };
    ::EnumWindows(collect, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

DWORD WINAPI Watch(void*) {
    for (;; ::Sleep(kWatchMs)) {
        if (theExpectations > 0) continue;
        for (const HWND box : OpenBoxes()) {
            if (theExpectations > 0) break;
            const std::string text = BoxText(box, SystemBoxLabel(box));
            theAbandon(Format("met a box that it did not expect: \"%s\"", text).c_str());
        }
    }
}

}  // namespace

HWND SystemBoxLabel(HWND window) {
    constexpr int kSystemBoxText = 0xFFFF;
    constexpr int kWineBoxIcon = 0x440;
    constexpr int kWineBoxText = 100;
    constexpr std::string_view kDialogClass = "#32770";  // WC_DIALOG is its atom, not its name
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (className != kDialogClass || !::GetDlgItem(window, kWineBoxIcon)) return nullptr;
    const HWND label = ::GetDlgItem(window, kSystemBoxText);
    return label ? label : ::GetDlgItem(window, kWineBoxText);
}

std::string BoxText(HWND box, HWND label) {
    return Format("%s: %s", TextOf(box), TextOf(label));
}

ExpectedBoxes::ExpectedBoxes() {
    ++theExpectations;
}

ExpectedBoxes::~ExpectedBoxes() {
    --theExpectations;
}

void WatchForUnexpectedBoxes(void (*abandon)(const char* reason)) {
    theAbandon = abandon;
    ::CloseHandle(::CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr));
}
