// The driver for tests of the whole terminal: see docs/conventions.md.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "bus/bus_names.h"
#include "bus/ini_file.h"
#include "bus/records/global_tables.h"
#include "bus/records/order_config_param.h"
#include "standins/practice/child_process.h"
#include "tests/support/practice_gateway.h"
#include "tests/terminal/driver/control.h"

class ProbeLink;

struct BusAnswer {
    int result = 0;
    std::string error;
    std::string buffer;
    Texts items;  // as the receiver left them
};

// A practice gateway, and the real Hostshell.exe in a copy of the installation folder that is this object's own.
//
// Whatever waits does so for half a minute. It then fails the test, tells what it waited for and what is open, and
// saves a screenshot. From then on nothing waits, so that the test ends soon and with one failure.
class Terminal {
public:
    Terminal();
    // Leaves a terminal that is still running, as Exit does.
    ~Terminal();

    PracticeGateway gateway;

    // The installation, before the start or between two. Its path has a blank and Chinese characters.
    std::string Path(std::string_view relative = {}) const;
    // Of a file in Config\Common: Ini("Frame.ini", "FrameWindow").SetInt("WindowState", 3).
    IniFile Ini(std::string_view file, std::string section) const;
    // Has the frame load one more library, such as a test's own module.
    void AddModule(std::string_view library, int type = 0) const;
    // The next login to the quotation server is refused.
    void WithoutQuotations();

    // Launch, LogIn and WaitUntilOpen.
    Control Start();
    void Launch();
    // Fills the login window in and confirms it.
    void LogIn(std::string_view password = PracticeGateway::kPassword,
               std::string_view account = PracticeGateway::kAccount);
    // The main window is up, and the host has fetched the account's lists.
    Control WaitUntilOpen();
    // Through the menu and the login window, up to the new main window.
    Control LogInAgain(std::string_view password = PracticeGateway::kPassword);
    // Closes the main window, with Yes, and expects a valid heap, no box that is still unanswered and exit code 0.
    void Exit();
    Control Restart() { return Exit(), Start(); }
    void Kill();
    bool IsRunning() const { return m_process.IsRunning(); }
    DWORD ProcessId() const { return m_process.Id(); }
    // For an exit that the test has brought about: the exit code.
    std::optional<DWORD> WaitForExit();

    // Asks again and again. `what` completes "waited in vain for ...".
    bool WaitUntil(std::string_view what, const std::function<bool()>& condition);
    // For a run that expects no box but those that it waits for, such as a benchmark's: from now on any other wait that
    // meets a box fails at once, and names it.
    void RefuseBoxes() { m_refusesBoxes = true; }
    // For a test in which boxes may open at any time: every wait runs `chore` between two tries, but not the waits of
    // the chore itself, except one for an answered box to close.
    void WhileWaiting(std::function<void()> chore) { m_chore = std::move(chore); }
    // The items of that function's requests (see PracticeGateway::ReceivedItems), once there are at least `count`; so
    // many empty texts when they do not come.
    Texts WaitForRequests(FunctionCode function, std::size_t count = 1);
    // Returns once the terminal has handled the messages that it has now.
    void Settle() { Ask(ProbeCommand::Settle); }
    // Returns once the host has polled, which it does every 50 ms: by then a contract that another window has made
    // current has reached the tickets.
    void Poll() { Ask(ProbeCommand::Poll); }
    // As the trader does in the quotation library's own window; the tickets hear of it at the next poll.
    void PickContract(std::string_view exchange, std::string_view contract) {
        Ask(ProbeCommand::PickContract, {std::string(exchange), std::string(contract)});
        Poll();
    }
    // Returns once the host has applied every push that the gateway has sent so far.
    void WaitForPushes();

    // Also while it is hidden.
    Control Main();
    // Waits for a visible top-level window that has the text in its title.
    Control Window(std::string_view title);
    // The visible top-level windows, from the front. Does not wait.
    std::vector<Control> Windows();
    bool HasWindow(std::string_view title) { return static_cast<bool>(FindWindowTitled(title)); }
    // Wait for a visible control in any window, from the front.
    Control Find(int id);
    GridControl Grid(int id) { return GridControl(Find(id)); }
    Control Focused();

    // The host's and the system's message boxes, each as "caption: text". Does not wait.
    Texts Boxes();
    // The same, each with its window, but without a box that has been answered and has not closed yet.
    std::vector<std::pair<Control, std::string>> UnansweredBoxes();
    // Waits for a box that has `text` in its caption or text, and gives it with its text.
    Control WaitForBox(std::string_view text, std::string* shown = nullptr);
    // Waits for a box that has `text` in its caption or text, presses the button, waits until the box has gone, and
    // returns the box's whole text. IDOK and IDYES stand for each other, and so do IDCANCEL and IDNO.
    std::string Answer(std::string_view text, int button = IDOK);
    // A box that opens in the loop of this one, above it, keeps it from closing: the chore answers that one meanwhile.
    void Answer(const Control& box, int button);

    // Clicks through the menu bar: Menu({"系统", "退出"}).
    void Menu(std::initializer_list<std::string_view> path);
    // Waits for an open pop-up menu, as after a right click: PopupMenu().Choose("撤单").
    Control PopupMenu();
    Control MenuBar();

    // To the focus, once a shown window of the terminal has it. Type sends only characters; Press is a whole keystroke,
    // which shortcuts see too. The modifier is VK_SHIFT, VK_CONTROL or VK_MENU.
    void Type(std::string_view text);
    void Press(UINT key, UINT modifier = 0);
    void HoldKey(UINT key, bool down);
    void AwaitKeyboard();

    // A bus call on the host's thread, with `buffer` as its result buffer. PostBus is for one that opens a modal
    // window.
    BusAnswer Bus(const char* module, const char* command, const ParamTable& items = {}, std::string_view buffer = {});
    void PostBus(const char* module, const char* command, const ParamTable& items = {}, std::string_view buffer = {});
    // A record that a command writes into its result buffer: Get<OrderConfigParam>(kGlobalData,
    // "_GetOrderConfigParam").
    template <class Record>
    Record Get(const char* module, const char* command, const ParamTable& items = {}) {
        Record record{};
        const BusAnswer answer = Bus(module, command, items, BytesOf(record));
        std::string_view bytes = answer.buffer;
        TakeRecord(bytes, record);
        return record;
    }
    OrderConfigParam OrderSettings() { return Get<OrderConfigParam>(kGlobalData, "_GetOrderConfigParam"); }
    // Above the number of every request that the terminal has made so far, and below those of the requests to come.
    int NextRequestNumber() { return Get<std::int32_t>(kCommunication, "_MakeRequestNo"); }
    // Stored as the settings window stores them, so they outlast a Restart.
    void ChangeOrderSettings(const std::function<void(OrderConfigParam&)>& change);
    std::vector<Row> Table(std::string_view name) { return UnpackRows(Ask(ProbeCommand::Table, {std::string(name)})); }
    // Stores a row as a broker's host stores a push, unchecked, under the key of those cells.
    enum class Storing { Once, AfterEveryList };
    bool StoreRow(std::string_view table, const Texts& cells, std::initializer_list<int> keyCells,
                  Storing storing = Storing::Once);

    // The day's hint history and the log files, each as one text. The waits are for a part of that.
    std::string Hints();
    std::string Log() const;
    bool WaitForHint(std::string_view text);
    bool WaitForLog(std::string_view text);
    // The files that the terminal has written, relative to its folder, in which the text occurs.
    Texts FilesContaining(std::string_view text) const;
    // The blocks of frame memory that are in use. Ask while no request is under way.
    int FrameBlocks();
    // Whether every heap of the terminal is whole (1), damaged (0) or could not be checked (kHeapsUnchecked).
    int HeapsAreWhole();
    void Screenshot(const std::string& name) { Control(this, nullptr).Screenshot(name); }

    // Empty when the terminal has ended.
    Texts Ask(ProbeCommand command, Texts arguments = {});

private:
    Control FindWindowTitled(std::string_view title);
    std::vector<std::pair<Control, std::string>> BoxesAndTexts();
    void DoChore();
    void Fail(const std::string& message);
    std::string DescribeEnd() const;
    std::string DescribeKeyboard() const;

    std::string m_folder;
    ChildProcess m_process;
    std::unique_ptr<ProbeLink> m_probe;
    std::function<void()> m_chore;
    int m_choresRunning = 0;
    std::vector<HWND> m_answeredBoxes;  // that have not closed yet, the latest last
    bool m_endSeen = true;
    bool m_failed = false;
    bool m_refusesBoxes = false;
    int m_boxWaits = 0;  // under way: a wait for a box, or for an answered one to close
    int m_pushMarks = 0;
};

// For TEST_F. The terminal is not started yet, so that a test can prepare the books and the files first.
class TerminalTest : public testing::Test {
protected:
    Terminal terminal;
    PracticeGateway& gateway = terminal.gateway;
};
