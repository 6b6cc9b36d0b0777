#pragma once

#include "bus/records/order_windows.h"
#include "resources/frame_ids.h"
#include "resources/skinvault_ids.h"
#include "resources/stopguard_ids.h"
#include "tests/terminal/driver/trader_test.h"

class SpecialOrderTest : public TraderTest {
protected:
    void ExpectRefusal(int button, std::string_view text) {
        window.Find(button).Click();
        terminal.Answer(text);
    }

    // An order that has not gone out leaves the window open, its button free again and the fields as they were.
    void ExpectKeptOpen(std::string_view what, int sendButton, std::initializer_list<int> fields,
                        std::string_view texts) {
        terminal.WaitUntil(what, [&] { return window.Find(sendButton).IsEnabled(); });
        EXPECT_TRUE(window.IsVisible()) << what;
        std::string shown;
        for (const int field : fields) shown += (shown.empty() ? "" : "|") + window.Find(field).Text();
        EXPECT_EQ(shown, texts) << what;
    }

    // For a command that takes a record by its address, which must be one in the terminal's process.
    void SendByAddress(const char* command, std::string_view record) {
        DWORD id = 0;
        ::GetWindowThreadProcessId(terminal.Main().Handle(), &id);
        const KernelHandle process(::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, id));
        void* const copy = ::VirtualAllocEx(process.Handle(), nullptr, record.size(), MEM_COMMIT, PAGE_READWRITE);
        ASSERT_TRUE(::WriteProcessMemory(process.Handle(), copy, record.data(), record.size(), nullptr));
        terminal.Bus(kStopguard, command, {copy});
    }

    OpenOrderWindow OpenWindow() { return terminal.Get<OpenOrderWindow>(kStopguard, "_GetPopupWindowType"); }
};
