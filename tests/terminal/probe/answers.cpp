/*
 * Turns a question, a list of texts whose first field is a command number, into an answer of
 * texts, by acting on or reading the windows of the thread it runs on. AnswerQuestion takes field
 * 1 as a window and picks a helper. The input helpers mostly post messages, so their effect comes
 * after the answer, while the reading helpers look into the control objects or send messages and
 * answer with what they find at once. Three things outlive a question: the watch on the last
 * button press, the count of lost activations, and the rows that StoreRowsAfterList stores again.
 */
#include "tests/terminal/probe/answers.h"

#include <algorithm>
#include <map>
#include <vector>

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/contracts/combination_code.h"
#include "bus/frame_memory.h"
#include "bus/records/messages.h"
#include "controls/grid/grid_base.h"
#include "controls/menu.h"
#include "controls/menu_bar.h"
#include "outside/tickerboard.h"
#include "tests/terminal/probe/held_threads.h"
#include "winkit/common_controls.h"

namespace {

// Takes whatever a BusItem can be made from, so error texts and packed lists pass through here as
// well as numbers.
Texts Numbers(std::initializer_list<BusItem> numbers) {
    Texts texts;
    for (const BusItem& number : numbers) texts.push_back(number.Text());
    return texts;
}

Texts PointTexts(CPoint point) {
    return Numbers({point.x, point.y});
}

template <class Window>
Window* ObjectOf(const WindowRef& window) {
    // The cast gives null when the object behind the handle is of another class, so callers use it
    // both to reach a control and to test its kind.
    return dynamic_cast<Window*>(CWnd::FromHandle(window.Handle()));
}

bool HasClass(const WindowRef& window, const char* name) {
    char actual[64] = {};
    ::GetClassNameA(window.Handle(), actual, sizeof actual);
    // Class names are compared without regard to case, as Windows compares them. When
    // GetClassNameA fails, the buffer stays empty and matches none of the names asked for here.
    return ::lstrcmpiA(actual, name) == 0;
}

// Input

void SetKeyState(int key, bool down) {
    // SetKeyboardState replaces the calling thread's whole table, so the present state is read
    // first and a single entry changed.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit means that the key is down. The low bit, the toggle, is cleared either way, so
    // a lock key that is set here ends up switched off.
    keys[key] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

WindowRef KeyboardTarget() {
    return WindowRef(::GetFocus() ? ::GetFocus() : ::GetActiveWindow());
}

// The pointer really moves, and a window that holds the mouse gets the message in the window's place.
void PostMouse(const WindowRef& window, UINT message, UINT keys, CPoint point) {
    // Posted messages leave the thread's key table as it was, so the button is entered by hand.
    // This stands before the window check, so a release clears the button even when the window has
    // gone meanwhile.
    SetKeyState(VK_LBUTTON, keys & MK_LBUTTON);
    if (!window.IsWindow()) return;
    // The point is relative to `window`, but the receiver may lie elsewhere, so it goes by way of
    // the screen. With `window` at 100,50 and the capturing window at 80,50, the point 10,10 is
    // 110,60 on the screen and 30,10 for the receiver.
    const CPoint onScreen = window.ClientToScreen(point);
    if (message == WM_MOUSEMOVE && GetCursorPosition() != onScreen) ::SetCursorPos(onScreen.x, onScreen.y);
    const WindowRef target = ::GetCapture() ? WindowRef(::GetCapture()) : window;
    // Windows makes a double-click message only for classes that ask for it; others see a second
    // plain press. The class that counts is the receiver's, not that of `window`.
    if (message == WM_LBUTTONDBLCLK && !(::GetClassLongPtrA(target.Handle(), GCL_STYLE) & CS_DBLCLKS)) {
        message = WM_LBUTTONDOWN;
    }
    // Posting would reach a disabled window too, which real mouse input does not. The message is
    // dropped, and the driver is not told.
    if (target.IsWindowEnabled()) target.PostMessage(message, keys, target.ScreenToClient(onScreen).ToParam());
}

// A button's click that the window manager has cut in two: between the press and the release it moved the activation,
// which it may do late after a window was closed and opened again, and the button let go of the press. The button took
// nothing from it, so the driver presses it again.
struct ClickWatch {
    HWND button = nullptr;
    // Two hooks are needed: the press and the release are posted and seen only as they leave the
    // queue, while the loss of focus or capture and the button's notice are sent.
    HookHandle retrieved;
    HookHandle sent;
    bool pressed = false;
    bool released = false;
    // The button lost the focus or the capture between the press and the release.
    bool letGo = false;
    bool clicked = false;
};

// Global because a hook procedure is given no context of its own. There is one watch at a time,
// and the hooks are set for the current thread and run on it, so the fields need no lock.
ClickWatch theClick;

LRESULT CALLBACK WatchRetrieved(int code, WPARAM removal, LPARAM lParam) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    // A message that is only peeked at stays in the queue and comes by again, so just its removal
    // counts.
    if (code == HC_ACTION && removal == PM_REMOVE && message.hwnd == theClick.button) {
        if (message.message == WM_LBUTTONDOWN) theClick.pressed = true;
        // A release counts only after the press, so one left over from earlier input is not taken
        // for this click's.
        if (message.message == WM_LBUTTONUP && theClick.pressed) theClick.released = true;
    }
    return ::CallNextHookEx(nullptr, code, removal, lParam);
}

LRESULT CALLBACK WatchSent(int code, WPARAM fromThread, LPARAM lParam) {
    const CWPSTRUCT& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    const HWND button = theClick.button;
    // When the button gives up the capture while it handles the release, `released` is already
    // set, since the message left the queue before. Its own normal ending is thus not mistaken for
    // a loss.
    if (code == HC_ACTION && message.hwnd == button && theClick.pressed && !theClick.released) {
        // The message names the window that gains the capture. Null, for nobody, counts as taken
        // too.
        const bool captureTaken = message.message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(message.lParam) != button;
        if (message.message == WM_KILLFOCUS || captureTaken) theClick.letGo = true;
    }
    // The notice goes to the button's parent, so the button is recognised by lParam. This stands
    // apart from the check above because the notice comes while the release is handled, when
    // `released` is already true.
    if (code == HC_ACTION && message.message == WM_COMMAND && reinterpret_cast<HWND>(message.lParam) == button &&
        HIWORD(message.wParam) == BN_CLICKED) {
        theClick.clicked = true;
    }
    return ::CallNextHookEx(nullptr, code, fromThread, lParam);
}

void WatchClick(const WindowRef& window) {
    // Ends any former watch first, so that after a click on something other than a button
    // WasClickCut finds nothing and says false.
    theClick = {};
    if (!HasClass(window, "Button")) return;
    theClick.button = window.Handle();
    theClick.retrieved.Reset(::SetWindowsHookExA(WH_GETMESSAGE, WatchRetrieved, nullptr, ::GetCurrentThreadId()));
    theClick.sent.Reset(::SetWindowsHookExA(WH_CALLWNDPROC, WatchSent, nullptr, ::GetCurrentThreadId()));
}

// Ends the watch.
bool WasClickCut() {
    // Ask only after both messages have been handled, since asking also forgets the findings.
    // Pressed, focus lost, released and no BN_CLICKED is a cut click; the same with BN_CLICKED is
    // not, as the button did its work after all.
    const bool cut = theClick.pressed && theClick.released && theClick.letGo && !theClick.clicked;
    theClick = {};
    return cut;
}

// Both messages are queued at once, so that no move of the real pointer or of the focus comes between them.
void Click(const WindowRef& window, UINT down, UINT keys, CPoint point) {
    // The second press of a double click starts no watch.
    if (down == WM_LBUTTONDOWN) WatchClick(window);
    PostMouse(window, down, keys | MK_LBUTTON, point);
    PostMouse(window, WM_LBUTTONUP, keys, point);
}

// Notifies the parent as a choice by hand does.
void PickEntry(const WindowRef& comboBox, int index) {
    // CB_SETCURSEL does not notify the parent, so the notices are made here. They are posted, so a
    // parent that opens a dialog on a choice does not hold up the answer.
    comboBox.SendMessage(CB_SETCURSEL, index);
    for (const UINT code : {CBN_SELENDOK, CBN_SELCHANGE}) {
        comboBox.ParentWindow().PostMessage(WM_COMMAND, MAKEWPARAM(comboBox.GetDlgCtrlID(), code),
                                            reinterpret_cast<LPARAM>(comboBox.Handle()));
    }
}

void PaintAll() {
    // Without RDW_INVALIDATE this paints only what is already marked for painting. The enumeration
    // gives top-level windows, and RDW_ALLCHILDREN reaches those below them.
    const auto paint = [](HWND window, LPARAM) CALLBACK {
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), paint, 0);
}

bool TakeFocus(WindowRef window) {
    ::SetForegroundWindow(window.TopLevelWindow().Handle());
    // Left alone when the focus is already within the window, so that a child that has it keeps
    // it.
    if (!window.ContainsFocus()) window.SetFocus();
    // Asked again, since Windows may refuse the foreground and a focus handler may pass the focus
    // on.
    return window.ContainsFocus();
}

// The window manager may take the activation away at any moment and give it back, which a trader sees and a driver
// that addresses its input to a window does not.
int theActivationsLost = 0;

LRESULT CALLBACK CountActivationsLost(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The count is never set back, so a loss shows as a difference between two answers.
    if (code == HC_ACTION && call.message == WM_ACTIVATE && LOWORD(call.wParam) == WA_INACTIVE) ++theActivationsLost;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Lists

// A menu names its items only by id, and titles and separators have none of their own.
struct MenuItems : CxMenu {
    static Texts Of(const CxMenu& menu) {
        Texts texts;
        // The member is named through the derived class, which gives access to it, but the pointer
        // fits any CxMenu. No MenuItems object is needed and nothing is cast.
        for (const Item& item : menu.*&MenuItems::m_items) {
            // A separator still takes a place in the answer, so positions there remain those of
            // the items.
            texts.push_back(item.kind == MenuItemKind::Separator ? "-" : item.text);
        }
        return texts;
    }
};

// A negative count, which a list gives on an error, yields no texts. The buffer is cleared for
// each entry, so one that `read` leaves untouched comes back empty and not as its predecessor.
Texts ReadEach(LRESULT count, auto read) {
    Texts texts;
    for (int index = 0; index < count; ++index) {
        char text[kCellSize] = {};
        read(index, text);
        texts.push_back(text);
    }
    return texts;
}

Texts Entries(const WindowRef& window) {
    if (const auto* menu = ObjectOf<CxMenu>(window)) return MenuItems::Of(*menu);
    if (HasClass(window, WC_TABCONTROLA)) {
        return ReadEach(window.SendMessage(TCM_GETITEMCOUNT), [&](int index, char* text) {
            TCITEMA tab{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = kCellSize};
            window.SendMessage(TCM_GETITEMA, index, &tab);
        });
    }
    // Whatever is neither a menu, a tab row nor a list box is asked as a combo box.
    const bool isList = HasClass(window, WC_LISTBOXA);
    return ReadEach(window.SendMessage(isList ? LB_GETCOUNT : CB_GETCOUNT), [&](int index, char* text) {
        window.SendMessage(isList ? LB_GETTEXT : CB_GETLBTEXT, index, text);
    });
}

// Gives the point to click for an entry, in the window's client area, after scrolling it into view
// where needed. A combo box has entries but gets no point, since no branch sets its rectangle.
Texts EntryPoint(const WindowRef& window, int index) {
    CRect rect;
    if (const auto* menu = ObjectOf<CxMenu>(window)) {
        rect = menu->GetItemRect(index);
        // A check item reacts only on its box.
        if (ObjectOf<CxPopupMenu>(window)) rect = menu->GetCheckRect(rect);
    } else if (HasClass(window, WC_TABCONTROLA)) {
        window.SendMessage(TCM_GETITEMRECT, index, &rect);
        // The scroll buttons of a crowded row cover its right end.
        const WindowRef arrows(::FindWindowExA(window.Handle(), nullptr, UPDOWN_CLASSA, nullptr));
        if (arrows.IsWindowVisible() &&
            (rect.IsEmpty() || rect.left < 0 || rect.right > arrows.GetRectInParent().left)) {
            for (LRESULT step = window.SendMessage(TCM_GETITEMCOUNT); step > 0; --step) {
                window.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, index), arrows.Handle());
            }
            // The scrolling moved the tabs, so the rectangle read before no longer holds.
            window.SendMessage(TCM_GETITEMRECT, index, &rect);
        }
    } else if (HasClass(window, WC_LISTBOXA)) {
        // An entry that is scrolled out of view has a rectangle outside the client area, where a
        // click would miss it.
        window.SendMessage(LB_SETTOPINDEX, index);
        window.SendMessage(LB_GETITEMRECT, index, &rect);
    }
    return rect.IsEmpty() ? Texts() : PointTexts(rect.CenterPoint());
}

Texts OpenMenus() {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) CALLBACK {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    ::EnumChildWindows(GetMainWndHandle(), collect, reinterpret_cast<LPARAM>(&windows));
    // The menu that holds the mouse comes first, since PostMouse would hand it the input anyway.
    // The others keep the order in which they were enumerated.
    std::ranges::stable_partition(windows, [](HWND window) { return window == ::GetCapture(); });
    Texts menus;
    for (const HWND window : windows) {
        if (::IsWindowVisible(window) && ObjectOf<CxMenu>(WindowRef(window))) menus.push_back(BusItem(window).Text());
    }
    return menus;
}

// Grids

Texts Rows(const WindowRef& window) {
    Texts rows;
    if (const auto* grid = ObjectOf<CxGridBase>(window)) {
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            Texts cells;
            for (int column = 0; column < grid->GetColumnCount(); ++column) {
                // Cells are placed by the column's key, not by its position, so a changed column
                // order does not shift the answer. Keys 2 and 0 give three cells, of which cell 1
                // stays empty; negative keys are left out.
                const int key = grid->GetColumnKey(column);
                if (key >= std::ssize(cells)) cells.resize(key + 1);
                if (key >= 0) cells[key] = grid->GetCellText(row, key);
            }
            rows.push_back(Pack(cells));
        }
    } else if (const auto* list = ObjectOf<CListCtrl>(window)) {
        const WindowRef header(reinterpret_cast<HWND>(list->SendMessage(LVM_GETHEADER)));
        for (int row = 0; row < list->GetItemCount(); ++row) {
            // At least one cell, so that a list without header columns still gives the text of
            // each item.
            Texts cells(std::max<LRESULT>(header.SendMessage(HDM_GETITEMCOUNT), 1));
            for (int column = 0; column < std::ssize(cells); ++column) cells[column] = list->GetItemText(row, column);
            rows.push_back(Pack(cells));
        }
    }
    return rows;
}

Texts DescribeGrid(const CxGridBase& grid) {
    Texts selected, titles;
    for (const int row : grid.GetSelectedRows()) selected.push_back(std::to_string(row));
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (grid.GetColumnWidth(column) > 0) titles.emplace_back(FieldText(grid.GetSettings().columns[column].title));
    }
    // The two lists are packed into one field each, so that the row count is the fifth field
    // however long they are.
    return Numbers({grid.GetCursorRow(), grid.GetTopRow(), Pack(selected), Pack(titles), grid.GetRowCount()});
}

Texts ShowCell(CxGridBase& grid, int row, int key) {
    if (row >= grid.GetRowCount()) return {};
    const int line = row - grid.GetTopRow();
    const bool isFixed = row < grid.GetSettings().fixedRows;
    if (!isFixed && (line < grid.GetSettings().fixedRows || line >= grid.GetPageRowCount())) {
        grid.SetTopRow(row - grid.GetSettings().fixedRows);
    }
    const int y =
        row < 0 ? grid.GetTitleRowHeight() / 2 : grid.GetLineTop(grid.RowToLine(row)) + grid.GetTextRowHeight() / 2;

    // Looks first without scrolling, then from the far left, then after each step to the right.
    // Four columns make six looks at most.
    for (int step = 0; step <= grid.GetColumnCount() + 1; ++step) {
        for (const CxGridBase::ShownColumn& column : grid.GetShownColumns()) {
            const int x = (column.left + column.right) / 2;
            if (grid.GetColumnKey(column.index) == key && x < grid.GetClientRect().right) return PointTexts({x, y});
        }
        grid.SendMessage(WM_HSCROLL, step == 0 ? SB_LEFT : SB_LINERIGHT);
    }
    return {};
}

// The rest

Texts CallBus(const Texts& question) {
    // Field 0 is the probe's own command; the fields from FirstItem on become the call's
    // parameters.
    enum Field { Module = 1, Command, Buffer, FirstItem };
    ParamTable items;
    for (std::size_t field = FirstItem; field < question.size(); ++field) items.AddString(question[field]);
    // The call writes into this copy, whose room is the length of the text sent. A driver that
    // expects an answer in the buffer sends a text that long.
    std::string buffer = question[Buffer], error;
    const int result = SendBus(question[Module].c_str(), question[Command].c_str(), items,
                               {buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size())}, &error);
    Texts answer = Numbers({result, error, buffer});
    // Read after the call, so that whatever it left in the table comes back too.
    for (int item = 0; item < items.GetCount(); ++item) answer.emplace_back(items.GetText(item));
    return answer;
}

Texts TableRows(std::string_view table) {
    Texts rows;
    // The number of rows read so far is the number of the next record; the first one that is not
    // there ends the table.
    while (const RowChain row = GetTableRecordWithNo(table, static_cast<int>(rows.size()))) {
        Texts cells;
        for (int cell = 0; cell < row->capacity; ++cell) cells.emplace_back(row->Text(cell));
        rows.push_back(Pack(cells));
    }
    return rows;
}

// Unlooked at, as a broker's host stores a pushed row.
Texts StoreRow(const Texts& question) {
    // Field 1 is the table and field 2 the row's cells packed into one text. The fields from 3 on
    // are integers that follow the row in the call.
    const Texts cells = Unpack(question.at(2));
    RowChain row = RowChain::NewRow(static_cast<int>(cells.size()));
    if (!row) return Numbers({0});
    for (int cell = 0; cell < std::ssize(cells); ++cell) row->SetText(cell, cells[cell]);
    ParamTable items{question.at(1), row.First()};
    for (std::size_t key = 3; key < question.size(); ++key) items.AddInt(ToInt(question[key]));
    return Numbers({SendBus(kGlobalData, "_ModifyTableRecord", items)});
}

// The questions of StoreRowAfterEveryList, by table.
std::map<std::string, Texts, std::less<>> theRowsAfterEveryList;

Texts StoreRowAfterEveryList(const Texts& question) {
    const std::string& table = question.at(1);
    // One watch per table is enough. A later question for the same table only replaces the row
    // that is kept.
    if (!theRowsAfterEveryList.contains(table))
        RegisterTableWatch(table, "_TerminalProbe", kProbeTableChangeCommand, 0);
    theRowsAfterEveryList[table] = question;
    return StoreRow(question);
}

// The frame counts its own blocks: Wine's heap walk goes round in a circle for ever when a region of a heap begins
// where the one before it ends. The heaps are validated while no other thread can be inside a heap function.
Texts Memory() {
    const int frameBlocks = CountGlobalMemory();
    // Remains the answer when the other threads could not be held, and so says nothing about the
    // heaps.
    int valid = kHeapsUnchecked;
    if (const OtherThreadsHeld others; others.AreHeld()) {
        // The first call only asks for the count. The vector may allocate here because no held
        // thread is inside a heap function and keeps a heap's lock.
        std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
        heaps.resize(::GetProcessHeaps(heaps.size(), heaps.data()));
        valid = std::ranges::all_of(heaps, [](HANDLE heap) { return ::HeapValidate(heap, 0, nullptr); });
    }
    return Numbers({frameBlocks, valid});
}

}  // namespace

void WatchActivations() {
    ::SetWindowsHookExA(WH_CALLWNDPROC, CountActivationsLost, nullptr, ::GetCurrentThreadId());
}

Texts AnswerQuestion(const Texts& question) {
    const auto number = [&](int field) { return ToInt(question.at(field)); };
    // Some commands, such as Key, Table and Bus, carry something else in field 1; they leave
    // `window` unused.
    const WindowRef window(question.size() > 1 ? ToWindow(question[1]) : nullptr);
    const auto grid = [&] { return ObjectOf<CxGridBase>(window); };
    switch (ProbeCommand{number(0)}) {
        using enum ProbeCommand;
        case Settle: break;
        // Posted to the thread and to no window, so the message loop itself gets to see it.
        case Poll: ::PostMessageA(nullptr, kRepliesWaitingMessage, 0, 0); break;
        case Mouse: PostMouse(window, number(2), number(3), {number(4), number(5)}); break;
        // Within the switch the enumerators hide the functions of the same names, which are
        // therefore called with `::`.
        case Click: ::Click(window, number(2), number(3), {number(4), number(5)}); break;
        case ClickCut: return Numbers({WasClickCut()});
        case Pick: PickEntry(window, number(2)); break;
        case Paint: PaintAll(); break;
        case Key: KeyboardTarget().PostMessage(number(1), number(2), ToInt64(question.at(3))); break;
        // The 1 is the repeat count in the message's lParam.
        case Char: (window.Handle() ? window : KeyboardTarget()).PostMessage(WM_CHAR, number(2), 1); break;
        case KeyState: SetKeyState(number(1), number(2)); break;
        case Focus: return Numbers({TakeFocus(window)});
        case Text: return {window.GetWindowText()};
        case Entries: return ::Entries(window);
        case EntryPoint: return ::EntryPoint(window, number(2));
        case Rows: return ::Rows(window);
        case Grid: return grid() ? DescribeGrid(*grid()) : Texts();
        case Cell:
            if (const GridCell* cell = grid() ? grid()->FindCell(number(2), number(3)) : nullptr) {
                return Numbers({cell->textColor, cell->backColor, cell->value});
            }
            break;
        case ShowCell: return grid() ? ::ShowCell(*grid(), number(2), number(3)) : Texts();
        case OpenMenus: return ::OpenMenus();
        case Bus: return CallBus(question);
        case Table: return TableRows(question.at(1));
        case StoreRow: return ::StoreRow(question);
        case StoreRowAfterEveryList: return ::StoreRowAfterEveryList(question);
        case Hints: return GetHintText();
        case Memory: return ::Memory();
        case ActivationsLost: return Numbers({theActivationsLost});
        case PickContract:
            Tkb_SetCurrentContract(IsCombinationCode(question.at(2)), question.at(1).c_str(), question.at(2).c_str());
            break;
    }
    return {};
}

void StoreRowsAfterList() {
    // Calls StoreRow and not StoreRowAfterEveryList, so the map does not change while it is
    // walked.
    for (const auto& [table, question] : theRowsAfterEveryList) StoreRow(question);
}
