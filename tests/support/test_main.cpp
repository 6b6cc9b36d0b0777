// The entry point of every test program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/boxes.h"
#include "winkit/app.h"
#include "winkit/resources.h"

namespace {

DWORD TestTimeoutMs() {
    constexpr int kUsualSeconds = 120;
    const char* seconds = std::getenv("QUORVANE_TEST_SECONDS");
    return 1000 * (seconds ? std::atoi(seconds) : kUsualSeconds);
}

std::string RunningTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)";
}

[[noreturn]] void Abandon(const char* reason) {
    std::printf("[  FAILED  ] %s %s\n", RunningTest().c_str(), reason);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 1);
    std::abort();
}

// Names the library and the place. Exception C000001D is a trap for undefined behaviour.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    const auto* address = static_cast<const char*>(crash->ExceptionRecord->ExceptionAddress);
    HMODULE library = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, address, &library);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(library, path, sizeof path);
    std::printf("Exception %08lX in %s, at its image base + 0x%llx\n", crash->ExceptionRecord->ExceptionCode, path,
                static_cast<long long>(address - reinterpret_cast<const char*>(library)));
    Abandon("crashed");
}

// Wine's heap checking names a block freed twice, or a damaged heap, in the output of whichever process it found it in
// (the terminal's too), and lets the process go on. The sandbox tells where that output goes.
class HeapMessages {
public:
    HeapMessages() {
        const char* path = std::getenv("QUORVANE_OUTPUT");
        if (path) m_path = path;
    }

    // The lines of the heap's checking written since the last call.
    std::string TakeNew() {
        if (m_path.empty()) return "";
        std::ifstream output(m_path, std::ios::binary);
        output.seekg(m_read);
        const std::string added{std::istreambuf_iterator<char>(output), {}};
        // A line still being written is read next time.
        const std::size_t complete = added.rfind('\n') + 1;
        m_read += static_cast<std::streamoff>(complete);

        std::string found;
        std::istringstream lines(added.substr(0, complete));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(":warn:heap:") != std::string::npos || line.find(":err:heap:") != std::string::npos) {
                found += line + "\n";
            }
        }
        return found;
    }

private:
    std::string m_path;
    std::streamoff m_read = 0;
};

// Ends the program when a test hangs, and fails a test that damaged or misused a heap.
class Watchdog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_heapMessages.TakeNew();  // those of earlier tests were told there
        CreateTimerQueueTimer(&m_timer, nullptr, OnTimeout, nullptr, TestTimeoutMs(), 0, WT_EXECUTEONLYONCE);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        DeleteTimerQueueTimer(nullptr, m_timer, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr)) << "the heap is damaged";
        const std::string messages = m_heapMessages.TakeNew();
        EXPECT_TRUE(messages.empty()) << "a heap was misused or damaged:\n" << messages;
    }

    static void CALLBACK OnTimeout(void*, BOOLEAN) { Abandon("timed out"); }

    HANDLE m_timer = nullptr;
    HeapMessages m_heapMessages;
};

class TestApp : public CWinApp {
    void OnException(std::string_view what) override { ADD_FAILURE() << "a window's handler threw: " << what; }
};

}  // namespace

int main(int argc, char** argv) {
    GTEST_FLAG_SET(catch_exceptions, false);
    testing::InitGoogleMock(&argc, argv);
    SetUnhandledExceptionFilter(ReportCrash);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    WatchForUnexpectedBoxes(Abandon);
    const ResourceLibrary resources("Resources.dll");
    TestApp app;
    return RUN_ALL_TESTS();
}
