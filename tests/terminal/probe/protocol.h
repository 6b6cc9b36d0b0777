// How the driver talks to the probe, a module that only tests load into the terminal. A question and its answer are
// each a list of texts in a WM_COPYDATA whose dwData is the question's number. A question starts with its ProbeCommand.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "bus/files.h"
#include "bus/text.h"

inline constexpr char kProbeWindowClass[] = "TerminalProbe";
inline constexpr char kCrashReportName[] = "Crash.txt";

using Texts = std::vector<std::string>;

enum class ProbeCommand {
    // Input. `w` is a window's handle.
    Settle,    // nothing
    Poll,      // nothing: the host polls its links and the quotation library now, as its timer has it do
    Mouse,     // w, message, MK_ flags, x, y
    Click,     // the same, for the left button's going down; it comes up again
    Pick,      // w, index of a combo box's entry
    Key,       // message, key, lParam
    Char,      // w or 0 for the focus, byte
    KeyState,  // key, down
    Focus,     // w -> whether it took the focus
    // Windows.
    Paint,       // all windows
    Text,        // w -> its text
    Entries,     // w -> those of a combo box, list box, tab control or menu
    EntryPoint,  // w, index -> the middle of a tab, a line of a list or a menu item: x, y
    Rows,        // w -> a grid's or list view's rows, each packed, by key
    Grid,        // w -> cursor row, top row, packed selected rows, packed titles of the shown columns, row count
    Cell,        // w, row, key -> text colour, back colour, value
    ShowCell,    // w, row or -1 for the title, key -> x, y
    OpenMenus,   // -> the handles of the visible pop-up menus, innermost first, then of the menu bars
    // The rest of the terminal.
    Bus,     // module, command, result buffer, items... -> result, error, result buffer, items...
    Table,   // name -> rows, each packed
    Hints,   // -> the lines of the hint history
    Memory,  // -> blocks of frame memory in use, whether all heaps are valid or kHeapsUnchecked
    // Appended, so that the numbers above stay.
    PickContract,  // exchange, contract: the trader picks it in the quotation library's own window
    StoreRow,  // table, packed cells, key cells... -> whether the global data took it, as a broker's host stores a push
    // The same, and again each time that a list has refilled the table, as a host that puts its rows back does.
    StoreRowAfterEveryList,
    ActivationsLost,  // -> how often a window of the host's thread has lost the activation since the start
    ClickCut,  // -> whether the last click of a button was cut in two, so that the button took nothing from it
};

// The probe's watch of a table into which it stores a row after every list.
constexpr char kProbeTableChangeCommand[] = "_ProbeTableChange";

// The other threads of the terminal did not come to rest outside the heaps, so that they could not be checked.
constexpr int kHeapsUnchecked = -1;

inline std::string Pack(const Texts& texts) {
    std::string bytes;
    for (const std::string& text : texts) bytes.append(BytesOf(text.size())).append(text);
    return bytes;
}

inline Texts Unpack(std::string_view bytes) {
    Texts texts;
    for (std::size_t size = 0; TakeRecord(bytes, size); bytes.remove_prefix(size))
        texts.emplace_back(bytes.substr(0, size));
    return texts;
}

inline bool SendTexts(HWND to, HWND from, ULONG_PTR number, const Texts& texts, UINT timeoutMs) {
    std::string bytes = Pack(texts);
    COPYDATASTRUCT data{number, static_cast<DWORD>(bytes.size()), bytes.data()};
    return ::SendMessageTimeoutA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&data),
                                 SMTO_NORMAL, timeoutMs, nullptr);
}

inline Texts TextsOf(const COPYDATASTRUCT& data) {
    return Unpack({static_cast<const char*>(data.lpData), data.cbData});
}

inline HWND ToWindow(std::string_view text) {
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(ToInt64(text)));
}
