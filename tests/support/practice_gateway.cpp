#include "tests/support/practice_gateway.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "bus/cells/login_cells.h"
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

}  // namespace

PracticeGateway::PracticeGateway() {
    m_process.Start(GetHostFolder() + "\\Gateway.exe", "--port 0 --control", ChildProcess::Output::Keep);
    const std::string greeting = m_process.ReadLine();
    EXPECT_TRUE(greeting.starts_with("listening ")) << "Gateway.exe did not start. " << greeting;
    m_port = ToInt(GetTextAfterNthChar(greeting, ' ', 1));
    m_control = std::make_unique<LoopbackClient>(m_port);
}

PracticeGateway::~PracticeGateway() {
    Stop();
}

void PracticeGateway::Stop() {
    if (std::exchange(m_stopped, true)) return;
    EXPECT_TRUE(m_process.IsRunning()) << "Gateway.exe has crashed";
    m_process.Kill();
}

void PracticeGateway::WriteServerLists(LoginMode mode, const std::string& installation) const {
    const ServerEntry self{.port = static_cast<std::uint16_t>(m_port)};
    const LocalListFile local{.throughPortal = mode == LoginMode::Portal, .gateway = self};
    const PortalListFile portals{.portal = self};
    const std::string folder = installation + "\\Config\\Common";
    MakePath(folder);
    EXPECT_TRUE(ReplaceFileContents(folder + "\\LocalSwitchList.dat", BytesOf(local)));
    EXPECT_TRUE(ReplaceFileContents(folder + "\\PortalList.dat", BytesOf(portals)));
    DeleteFileA((folder + "\\SwitchList.dat").c_str());
}

std::optional<std::vector<std::string>> PracticeGateway::TryCommand(const std::string& command, std::string& refusal) {
    const std::lock_guard lock(m_controlLock);
    m_control->Send("C|" + command + "|\n");
    const std::string answer = m_control->ReadLine().value_or("no answer");
    if (!answer.starts_with("Y|")) {
        refusal = answer;
        return std::nullopt;
    }
    std::vector<std::string> lines(ToInt(GetLineField(answer, 2)));
    for (std::string& line : lines) line = m_control->ReadLine().value_or("");
    return lines;
}

std::vector<std::string> PracticeGateway::Command(const std::string& command) {
    std::string refusal;
    if (auto lines = TryCommand(command, refusal)) return std::move(*lines);
    ADD_FAILURE() << "gateway command " << command << ": " << refusal;
    return {};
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

std::vector<std::string> PracticeGateway::LostReplies(FunctionCode function) {
    const std::string start = Format("%d|", function);
    std::vector<std::string> replies;
    for (const std::string& line : Command("lost")) {
        if (line.starts_with(start)) replies.push_back(line.substr(start.size()));
    }
    return replies;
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

bool PracticeGateway::TryFill(std::string_view orderNumber, int lots) {
    std::string refusal;
    return TryCommand(Format("fill|%s|%d|", orderNumber, lots), refusal).has_value();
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

std::string PracticeGateway::TradingDate() {
    const std::vector<GatewayRow> rows = Ask(FunctionCode::QuerySystemDate);
    EXPECT_EQ(rows.size(), 1u) << "the gateway gave no system date";
    return rows.empty() ? "" : rows.front()[SystemDateCell::TradingDate];
}

std::string DaysAfter(std::string_view date, int days) {
    constexpr std::int64_t kTicksPerDay = 24LL * 60 * 60 * 10'000'000;
    const SYSTEMTIME day{.wYear = static_cast<WORD>(ToInt(date.substr(0, 4))),
                         .wMonth = static_cast<WORD>(ToInt(date.substr(4, 2))),
                         .wDay = static_cast<WORD>(ToInt(date.substr(6, 2)))};
    FILETIME time;
    EXPECT_TRUE(SystemTimeToFileTime(&day, &time)) << date << " is no date";
    const std::int64_t ticks =
        static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime) + days * kTicksPerDay;
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    SYSTEMTIME shifted;
    FileTimeToSystemTime(&time, &shifted);
    return Format("%04d%02d%02d", int{shifted.wYear}, int{shifted.wMonth}, int{shifted.wDay});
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

namespace {

std::string PushTarget(std::string_view kind) {
    return kind.empty() ? "push" : "push:" + std::string(kind);
}

}  // namespace

void PracticeGateway::RewriteReply(FunctionCode function, int field, std::string_view value, int times) {
    Command(Format("fault|%d|rewrite|%d|%d|", function, times, field) + Escaped(value));
}

void PracticeGateway::RewriteRecord(FunctionCode list, int field, std::string_view value, int times) {
    Command(Format("fault|%d:%d|rewrite|%d|%d|", FunctionCode::NextRecord, list, times, field) + Escaped(value));
}

void PracticeGateway::ShortenReply(FunctionCode function, int fields, int times) {
    Command(Format("fault|%d|shorten|%d|%d", function, times, fields));
}

void PracticeGateway::RewritePush(std::string_view kind, int field, std::string_view value, int times) {
    Command(PushTarget(kind).insert(0, "fault|") + Format("|rewrite|%d|%d|", times, field) + Escaped(value));
}

void PracticeGateway::ShortenPush(std::string_view kind, int fields, int times) {
    Command(PushTarget(kind).insert(0, "fault|") + Format("|shorten|%d|%d", times, fields));
}

void PracticeGateway::DelayPush(int milliseconds, int times) {
    Command(Format("fault|push|delay|%d|%d", times, milliseconds));
}

void PracticeGateway::SpoilPush(Fault fault, int times, std::string_view kind) {
    Command(Format("fault|%s|%s|%d", PushTarget(kind), kFaultNames[static_cast<int>(fault)], times));
}

void PracticeGateway::Release() {
    Command("release");
}

void PracticeGateway::SpareRequestsFrom(int requestNumber) {
    Command(Format("spare|%d", requestNumber));
}

void PracticeGateway::ClearFaults() {
    Command("mend");
}

void PracticeGateway::CutLinks() {
    Command("cut");
}
