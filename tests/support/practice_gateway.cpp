#include "tests/support/practice_gateway.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "bus/files.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "bus/wire_line.h"
#include "tests/support/loopback_client.h"

namespace {

constexpr int kFieldsBeforeItems = 8;
constexpr int kPortalFunctionField = 2;
constexpr ULONGLONG kWaitLimitMs = 60'000;
constexpr const char* kFaultNames[] = {"pass", "hold", "drop", "double", "garble", "cut"};

// The two list files with one entry each, written apart from the terminal's own declarations.
struct ServerEntry {
    char name[50] = "practice";
    char host[128] = "127.0.0.1";
    std::uint16_t port = 0;
    char unused[4] = {};
};

struct PortalListFile {
    std::int32_t unused = 0;
    std::int32_t count = 1;
    ServerEntry portal;
};
static_assert(sizeof(PortalListFile) == 192);

struct LocalListFile {
    char beforeLoginMode[56] = {};
    std::int32_t throughPortal = 0;
    char beforeCount[352] = {};
    std::int32_t count = 1;
    ServerEntry gateway;
    char speedTestResults[24] = {};
};
static_assert(sizeof(LocalListFile) == 624);

std::string Escaped(std::string_view text) {
    std::string escaped(text);
    std::ranges::replace(escaped, kFieldSeparator, kEscapedSeparator);
    return escaped;
}

std::string ReadFirstLine(HANDLE pipe) {
    std::string line;
    char byte = 0;
    DWORD count = 0;
    while (ReadFile(pipe, &byte, 1, &count, nullptr) && count == 1 && byte != '\n') line += byte;
    return line;
}

// A job that ends its programs when its last handle closes, which also happens when the test program crashes.
HANDLE CreateClosingJob() {
    const HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

}  // namespace

PracticeGateway::PracticeGateway() : m_job(CreateClosingJob()) {
    HANDLE output = nullptr;
    STARTUPINFOA startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
    CreatePipe(&output, &startup.hStdOutput, nullptr, 0);
    SetHandleInformation(startup.hStdOutput, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    startup.hStdError = startup.hStdOutput;

    // Only the pipe is inherited: a copy of one of the test's sockets would keep its connection open.
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributes(size);
    STARTUPINFOEXA extended{startup, reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data())};
    extended.StartupInfo.cb = sizeof extended;
    InitializeProcThreadAttributeList(extended.lpAttributeList, 1, 0, &size);
    UpdateProcThreadAttribute(extended.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &startup.hStdOutput,
                              sizeof(HANDLE), nullptr, nullptr);

    std::string commandLine = Format("\"%s\\Gateway.exe\" --port 0 --control", GetHostFolder());
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED | DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                       &extended.StartupInfo, &process)) {
        m_process = process.hProcess;
        AssignProcessToJobObject(m_job, m_process);
        ResumeThread(process.hThread);
        CloseHandle(process.hThread);
    }
    DeleteProcThreadAttributeList(extended.lpAttributeList);
    CloseHandle(startup.hStdOutput);
    const std::string greeting = ReadFirstLine(output);
    CloseHandle(output);

    EXPECT_TRUE(greeting.starts_with("listening ")) << "Gateway.exe did not start. " << greeting;
    m_port = ToInt(GetTextAfterNthChar(greeting, ' ', 1));
    m_control = std::make_unique<LoopbackClient>(m_port);
}

PracticeGateway::~PracticeGateway() {
    Stop();
    CloseHandle(m_job);
}

void PracticeGateway::Stop() {
    if (!m_process) return;
    EXPECT_EQ(WaitForSingleObject(m_process, 0), DWORD{WAIT_TIMEOUT}) << "Gateway.exe has crashed";
    TerminateProcess(m_process, 0);
    WaitForSingleObject(m_process, INFINITE);
    CloseHandle(std::exchange(m_process, nullptr));
}

void PracticeGateway::WriteServerLists(LoginMode mode) const {
    const ServerEntry self{.port = static_cast<std::uint16_t>(m_port)};
    const LocalListFile local{.throughPortal = mode == LoginMode::Portal, .gateway = self};
    const PortalListFile portals{.portal = self};
    MakePath(GetHostFolder() + "\\Config\\Common");
    EXPECT_TRUE(ReplaceFileContents(CommonConfigPath("LocalSwitchList.dat"), BytesOf(local)));
    EXPECT_TRUE(ReplaceFileContents(CommonConfigPath("PortalList.dat"), BytesOf(portals)));
    DeleteFileA(CommonConfigPath("SwitchList.dat").c_str());
}

std::vector<std::string> PracticeGateway::Command(const std::string& command) {
    const std::lock_guard lock(m_controlLock);
    m_control->Send("C|" + command + "|\n");
    const std::string answer = m_control->ReadLine().value_or("no answer");
    if (!answer.starts_with("Y|")) {
        ADD_FAILURE() << "gateway command " << command << ": " << answer;
        return {};
    }
    std::vector<std::string> lines(ToInt(GetLineField(answer, 2)));
    for (std::string& line : lines) line = m_control->ReadLine().value_or("");
    return lines;
}

std::vector<std::string> PracticeGateway::Received() {
    return Command("received");
}

std::vector<std::string> PracticeGateway::Received(FunctionCode function) {
    const int field = function >= FunctionCode::PortalParams ? kPortalFunctionField : kFunctionCodeField;
    std::vector<std::string> lines = Received();
    std::erase_if(lines, [&](const std::string& line) { return GetLineField(line, field) != Format("%d", function); });
    return lines;
}

std::vector<std::string> PracticeGateway::ReceivedItems(FunctionCode function) {
    std::vector<std::string> items;
    for (const std::string& line : Received(function)) {
        items.emplace_back(GetTextAfterNthChar(line, kFieldSeparator, kFieldsBeforeItems));
    }
    return items;
}

void PracticeGateway::ForgetReceived() {
    Command("forget");
}

void PracticeGateway::WaitForReceived(FunctionCode function, std::size_t count) {
    const ULONGLONG deadline = GetTickCount64() + kWaitLimitMs;
    while (Received(function).size() < count) {
        ASSERT_LT(GetTickCount64(), deadline) << "function " << static_cast<int>(function) << " did not arrive";
        Sleep(2);
    }
}

int PracticeGateway::LoggedInLinks() {
    const std::vector<std::string> lines = Command("links");
    return lines.empty() ? 0 : ToInt(lines.front());
}

std::vector<GatewayRow> PracticeGateway::Ask(FunctionCode function, std::string_view items) {
    std::vector<GatewayRow> rows;
    for (const std::string& line : Command(Format("ask|%d|%s", function, items))) {
        std::vector<std::string>& cells = rows.emplace_back().cells;
        const auto count = std::ranges::count(line, kFieldSeparator);
        for (int field = 1; field <= count; ++field) cells.push_back(GetLineField(line, field));
    }
    return rows;
}

std::vector<GatewayRow> PracticeGateway::Positions() {
    return Ask(FunctionCode::QueryPositions, "|||1||||1|");
}

GatewayRow PracticeGateway::Funds() {
    const std::vector<GatewayRow> rows = Ask(FunctionCode::QueryFunds);
    if (rows.empty()) return {};
    const std::vector<std::string>& currencyAndFunds = rows.front().cells;
    return {{currencyAndFunds.begin() + 1, currencyAndFunds.end()}};
}

void PracticeGateway::EnterSampleData() {
    Command("sample");
}

void PracticeGateway::SetBalance(double amount) {
    Command(Format("balance|%.2f", amount));
}

void PracticeGateway::AddPosition(std::string_view contract, Side side, int olderLots, int todayLots, double price) {
    Command(Format("position|%s|%d|%d|%d|%.4f", contract, side, olderLots, todayLots, price));
}

void PracticeGateway::SetQuote(std::string_view contract, double last, double bid, double ask, int lotsOnOffer) {
    Command(Format("quote|%s|%.4f|%.4f|%.4f|%d", contract, last, bid, ask, lotsOnOffer));
}

void PracticeGateway::StepQuotes() {
    Command("step");
}

void PracticeGateway::Fill(std::string_view orderNumber, int lots, std::string_view price) {
    Command(Format("fill|%s|%d|%s", orderNumber, lots, price));
}

void PracticeGateway::Reject(std::string_view orderNumber, std::string_view message) {
    Command(Format("reject|%s|%s", orderNumber, Escaped(message)));
}

void PracticeGateway::SetMarketState(std::string_view seat, std::string_view state) {
    Command(Format("market|%s|%s", seat, state));
}

void PracticeGateway::StartTradingDay(std::string_view date) {
    Command(Format("day|%s", date));
}

void PracticeGateway::Push(std::string_view line) {
    Command("push|" + Escaped(line));
}

void PracticeGateway::Refuse(FunctionCode function, std::string_view message, int times, int code) {
    Command(Format("fault|%d|refuse|%d|%s|%d", function, times, Escaped(message), code));
}

void PracticeGateway::Answer(FunctionCode function, std::string_view fromStatusField, int times) {
    Command(Format("fault|%d|answer|%d|%s", function, times, Escaped(fromStatusField)));
}

void PracticeGateway::DelayReply(FunctionCode function, int milliseconds, int times) {
    Command(Format("fault|%d|delay|%d|%d", function, times, milliseconds));
}

void PracticeGateway::SpoilReply(FunctionCode function, Fault fault, int times) {
    Command(Format("fault|%d|%s|%d", function, kFaultNames[static_cast<int>(fault)], times));
}

void PracticeGateway::DelayPush(int milliseconds, int times) {
    Command(Format("fault|push|delay|%d|%d", times, milliseconds));
}

void PracticeGateway::SpoilPush(Fault fault, int times) {
    Command(Format("fault|push|%s|%d", kFaultNames[static_cast<int>(fault)], times));
}

void PracticeGateway::Release() {
    Command("release");
}

void PracticeGateway::ClearFaults() {
    Command("mend");
}

void PracticeGateway::CutLinks() {
    Command("cut");
}
