// The terminal's life, the waits, and what is read from its files and over its bus.
#include "tests/terminal/driver/terminal.h"

#include "resources/host_ids.h"
#include "tests/support/screenshot.h"
#include "tests/terminal/driver/installation.h"
#include "tests/terminal/driver/probe_link.h"

namespace {

constexpr DWORD kPollMs = 15;

Texts BusQuestion(const char* module, const char* command, const ParamTable& items, std::string_view buffer) {
    Texts question{module, command, std::string(buffer)};
    for (int item = 0; item < items.GetCount(); ++item) question.emplace_back(items.GetText(item));
    return question;
}

Texts WithCommand(ProbeCommand command, Texts arguments) {
    arguments.insert(arguments.begin(), BusItem(command).Text());
    return arguments;
}

std::string LastLines(const std::string& text) {
    constexpr std::size_t kBytes = 600;
    // Starts after the first line break within the last 600 bytes, so that no line is cut in two.
    // Without a break there, npos + 1 wraps to 0 and the whole text is returned.
    return text.size() <= kBytes ? text : text.substr(text.find('\n', text.size() - kBytes) + 1);
}

}  // namespace

// The probe link keeps a reference to m_process, which is therefore declared before it and
// outlives it.
Terminal::Terminal() : m_folder(CopyInstallation()), m_probe(std::make_unique<ProbeLink>(m_process)) {
    gateway.WriteServerLists(PracticeGateway::LoginMode::Local, m_folder);
    AddModule("TerminalProbe.dll");
}

Terminal::~Terminal() {
    // m_endSeen is true until Launch, so a terminal that was never started is not asked to exit,
    // nor is one whose end the test has already dealt with.
    if (!m_failed && !m_endSeen && !testing::Test::HasFatalFailure()) Exit();
}

std::string Terminal::Path(std::string_view relative) const {
    return relative.empty() ? m_folder : Format("%s\\%s", m_folder, relative);
}

IniFile Terminal::Ini(std::string_view file, std::string section) const {
    return IniFile(Path(Format("Config\\Common\\%s", file)), std::move(section));
}

void Terminal::AddModule(std::string_view library, int type) const {
    const IniFile list = Ini("Modules.ini", "Model");
    // Modules are numbered from 1: with a ModelCount of 4, the new library becomes number 5 and is
    // described in the section Model5.
    const int count = list.Int("ModelCount") + 1;
    list.SetInt("ModelCount", count);
    const IniFile module = Ini("Modules.ini", Format("Model%d", count));
    module.SetText("ModelDllPathName", library);
    module.SetInt("Type", type);
}

void Terminal::WithoutQuotations() {
    gateway.SpoilReply(FunctionCode::Login, PracticeGateway::Fault::Pass);
    gateway.Refuse(FunctionCode::Login, "行情服务未开通");
}

Control Terminal::Start() {
    Launch();
    LogIn();
    return WaitUntilOpen();
}

void Terminal::Launch() {
    m_endSeen = false;
    if (!m_process.Start(Path("Hostshell.exe"))) Fail("Hostshell.exe does not start");
}

void Terminal::LogIn(std::string_view password, std::string_view account) {
    const Control window = Find(IDC_LOGIN_ACCOUNT).Parent();
    window.Find(IDC_LOGIN_ACCOUNT).Enter(account);
    window.Find(IDC_LOGIN_PASSWORD).Enter(password);
    window.Find(IDOK).Click();
    window.WaitUntilGone();
}

Control Terminal::WaitUntilOpen() {
    // A question is answered only after the messages before it, among them the one that starts the host's queries.
    WaitUntil("the main window", [this] { return Main().IsVisible(); });
    WaitUntil("the account's lists", [this] { return Bus(kHostshell, "_QueryRefreshing").result == 0; });
    Settle();
    return Main();
}

Control Terminal::LogInAgain(std::string_view password) {
    // Taken before the menu is used, since Main would later give the new window. Waiting for this
    // one to go keeps WaitUntilOpen from accepting it as the new one.
    const Control earlier = Main();
    Menu({"系统", "重新登录"});
    LogIn(password);
    WaitUntil("the earlier main window to close", [&] { return !earlier; });
    return WaitUntilOpen();
}

void Terminal::Exit() {
    // Must come first, because the probe that checks the heaps is gone once the terminal exits.
    const int heapsAreWhole = HeapsAreWhole();
    if (heapsAreWhole == kHeapsUnchecked) return Fail("the heaps could not be checked");
    if (!heapsAreWhole) return Fail("a heap of the terminal is damaged");
    // With a chore, boxes may open at any time, so one that is open now is no sign of a careless
    // test.
    if (!m_chore && !Boxes().empty()) return Fail("the test has left a box unanswered");

    if (const Control login = FindWindowTitled("用户登录"); login && !Main()) {
        login.Close();
    } else if (IsRunning()) {
        // Dialogs that block the main window are closed as a trader would, from the front.
        WaitUntil("the dialogs to close", [this] {
            const std::vector<Control> windows = Windows();
            // Windows puts the enabled windows first, so if the first one is disabled, none can
            // take the command yet and the next try looks again.
            if (Main().IsEnabled() || windows.empty()) return true;
            if (windows[0].IsEnabled()) windows[0].Post(WM_SYSCOMMAND, SC_CLOSE);
            return false;
        });
        // The command opens the question answered below. Bus would wait for a result that cannot
        // come before that answer.
        PostBus(kFrameWindow, "_ExitWindow");
        Answer("退出网上交易系统？", IDYES);
    }
    if (const std::optional<DWORD> code = WaitForExit(); code && *code != 0) Fail("the terminal did not exit cleanly");
}

void Terminal::Kill() {
    m_endSeen = true;
    m_process.Kill();
}

std::optional<DWORD> Terminal::WaitForExit() {
    // From here on the end is expected: a wait no longer gives up because the process is gone, and
    // the destructor does not call Exit.
    m_endSeen = true;
    WaitUntil("the terminal to exit", [this] { return !IsRunning(); });
    return m_process.WaitForExit(0);
}

bool Terminal::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const ULONGLONG deadline = ::GetTickCount64() + kPatienceMs;
    for (;;) {
        // Decided before the condition is tried, so the condition gets one more try after the
        // deadline or the terminal's end, and something that happened just before is not missed.
        // After a failure, every wait tries exactly once.
        const bool isLastTry = m_failed || ::GetTickCount64() > deadline || (!m_endSeen && !IsRunning());
        if (m_refusesBoxes && m_boxWaits == 0 && !m_failed) {
            if (const Texts boxes = Boxes(); !boxes.empty()) {
                Fail(Format("met a box that it did not expect: \"%s\"", boxes[0]));
                return false;
            }
        }
        if (condition()) return true;
        if (isLastTry) break;
        // A wait inside a chore does not start the chore again, which would otherwise nest without
        // end.
        if (m_choresRunning == 0) DoChore();
        ::Sleep(kPollMs);
    }
    Fail(Format("waited in vain for %s", what));
    return false;
}

void Terminal::DoChore() {
    if (!m_chore) return;
    const std::function<void()> chore = m_chore;  // the chore may end its own watch
    ++m_choresRunning;
    chore();
    --m_choresRunning;
}

std::string Terminal::DescribeEnd() const {
    const std::optional<DWORD> code = m_process.WaitForExit(0);
    return code ? Format("The terminal has ended with code 0x%X. %s\n", *code, ReadOpenFile(Path(kCrashReportName)))
                : "";
}

void Terminal::Fail(const std::string& message) {
    // Only the first failure is reported. The flag is set before the report is put together, so a
    // failure met on the way returns here at once.
    if (std::exchange(m_failed, true)) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = Format("failed_%s_%s", test->test_suite_name(), test->name());
    // Names of parameterized tests contain slashes, which a file name cannot.
    std::ranges::replace(name, '/', '_');
    std::string report = Format("%s\n%sScreenshot: %s\n", message, DescribeEnd(), SaveScreenshot(nullptr, name));
    for (const Control& window : Windows()) {
        char title[kCellSize] = {};  // without a message, for the terminal may be stuck
        ::GetWindowTextA(window.Handle(), title, sizeof title);
        report += Format("Window: %s\n", title);
    }
    for (const std::string& box : Boxes()) report += Format("Box: %s\n", box);
    ADD_FAILURE() << report << "The log ends:\n" << LastLines(Log());
}

Texts Terminal::WaitForRequests(FunctionCode function, std::size_t count) {
    Texts items;
    WaitUntil(Format("%d requests of function %d", count, function),
              [&] { return (items = gateway.ReceivedItems(function)).size() >= count; });
    // Lets the caller index up to count - 1 even after a failed wait: with 1 request of 3, two
    // empty texts follow; with 5 of 3, all 5 stay.
    items.resize(std::max(items.size(), count));
    return items;
}

// Pushes are applied in order, and the host logs one that it does not know.
void Terminal::WaitForPushes() {
    // The number makes each mark new to the log, and the full stop keeps MARK1. from being found
    // in MARK10.
    const std::string mark = Format("MARK%d.", ++m_pushMarks);
    gateway.Push(Format("P|%s|", mark));
    WaitForLog("无法识别的推送：" + mark);
    Settle();
}

Texts Terminal::Ask(ProbeCommand command, Texts arguments) {
    // An empty list means that there is no probe to ask and is passed on as it is. No value means
    // that the probe was there but stayed silent. The terminal is then killed, or each later
    // question would wait its full time too.
    std::optional<Texts> answer = m_probe->Ask(WithCommand(command, std::move(arguments)));
    if (answer) return std::move(*answer);
    // Which question it was, by its number in ProbeCommand.
    Fail(
        Format("the terminal does not answer question %d: it is stuck, or a bus call that needs PostBus has opened a "
               "window",
               static_cast<int>(command)));
    Kill();
    return {};
}

BusAnswer Terminal::Bus(const char* module, const char* command, const ParamTable& items, std::string_view buffer) {
    enum Field { Result, Error, Buffer, FirstItem };
    const Texts answer = Ask(ProbeCommand::Bus, BusQuestion(module, command, items, buffer));
    // Without a probe there are no fields to index, and the caller gets the defaults: result 0 and
    // empty texts.
    if (answer.empty()) return {};
    return {ToInt(answer[Result]), answer[Error], answer[Buffer], Texts(answer.begin() + FirstItem, answer.end())};
}

void Terminal::PostBus(const char* module, const char* command, const ParamTable& items, std::string_view buffer) {
    m_probe->Tell(WithCommand(ProbeCommand::Bus, BusQuestion(module, command, items, buffer)));
    // Nobody waits for the command's own result. Settle gives the terminal time to take the
    // command up before the test goes on.
    Settle();
}

void Terminal::ChangeOrderSettings(const std::function<void(OrderConfigParam&)>& change) {
    // Starts from the settings in force, so whatever the change does not touch keeps its value.
    OrderConfigParam settings = OrderSettings();
    change(settings);
    if (!Bus(kGlobalData, "_SetOrderConfigParam", {}, BytesOf(settings)).result) Fail("the settings were not stored");
}

std::string Terminal::Hints() {
    std::string text;
    for (const std::string& line : Ask(ProbeCommand::Hints)) text += line;
    return text;
}

std::string Terminal::Log() const {
    std::string text;
    for (const std::string& file : ListFiles(Path("Log"))) {
        if (file.ends_with(".qzx")) text += ReadOpenFile(Path("Log\\" + file));
    }
    return text;
}

bool Terminal::WaitForHint(std::string_view text) {
    // Remembered because WaitUntil sets m_failed itself. The hints are printed only if this wait
    // is the one that failed the test.
    const bool hadFailed = m_failed;
    if (WaitUntil(Format("the hint \"%s\"", text), [&] { return Hints().find(text) != std::string::npos; }))
        return true;
    if (!hadFailed) std::printf("The hints end:\n%s\n", LastLines(Hints()).c_str());
    return false;
}

bool Terminal::WaitForLog(std::string_view text) {
    return WaitUntil(Format("\"%s\" in the log", text), [&] { return Log().find(text) != std::string::npos; });
}

Texts Terminal::FilesContaining(std::string_view text) const {
    Texts files = ListDataFiles(m_folder);
    std::erase_if(files, [&](const std::string& file) {
        const std::string contents = ReadOpenFile(Path(file));
        // Files that still equal the installed ones were not written by the terminal and are left
        // out, even if they contain the text.
        return contents.find(text) == std::string::npos || contents == ReadOpenFile(GetHostFolder() + '\\' + file);
    });
    return files;
}

bool Terminal::StoreRow(std::string_view table, const Texts& cells, std::initializer_list<int> keyCells,
                        Storing storing) {
    // The probe gets the table's name, the packed cells and then the key's cell numbers, each as a
    // text of its own.
    Texts arguments{std::string(table), Pack(cells)};
    for (const int cell : keyCells) arguments.push_back(std::to_string(cell));
    const Texts answer =
        Ask(storing == Storing::Once ? ProbeCommand::StoreRow : ProbeCommand::StoreRowAfterEveryList, arguments);
    return !answer.empty() && answer[0] == "1";
}

int Terminal::FrameBlocks() {
    const Texts memory = Ask(ProbeCommand::Memory);
    // -1 cannot be mistaken for a number of blocks.
    return memory.empty() ? -1 : ToInt(memory[0]);
}

// For a terminal that has already ended this gives 1 as well, so Exit goes on to judge it by its
// exit code.
int Terminal::HeapsAreWhole() {
    const Texts memory = Ask(ProbeCommand::Memory);
    return memory.empty() ? 1 : ToInt(memory[1]);  // a terminal that does not answer has failed already
}
