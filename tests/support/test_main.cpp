// The entry point of every test program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// Ends the program when a test hangs, and fails a test that damaged the heap.
class Watchdog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        CreateTimerQueueTimer(&m_timer, nullptr, OnTimeout, nullptr, TestTimeoutMs(), 0, WT_EXECUTEONLYONCE);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        DeleteTimerQueueTimer(nullptr, m_timer, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr)) << "the heap is damaged";
    }

    static void CALLBACK OnTimeout(void*, BOOLEAN) { Abandon("timed out"); }

    HANDLE m_timer = nullptr;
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
    const ResourceLibrary resources("Resources.dll");
    TestApp app;
    return RUN_ALL_TESTS();
}
