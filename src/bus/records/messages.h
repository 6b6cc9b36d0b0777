#pragma once

#include <windows.h>

// What a line in the hint bar is about. The type picks its sound, and its category in the hint history.
enum class HintType {
    Progress = 0,  // silent
    Warning = 1,   // a missing quote or price, a refused key
    ExchangeState = 2,
    ExchangeNotice = 3,
    Error = 4,
    Connection = 5,
    OrderResult = 6,
    Deal = 7,
    CancelResult = 8,
    Transfer = 9,
};

// The first three are written up to the log level; each of the traces has a switch of its own.
enum class LogType {
    Failure = 1,    // of requests and sockets
    Error = 2,      // a refused request, a misused command
    Operation = 3,  // what the trader did, and the progress of threads
    ProtocolTrace = 4,
    InterfaceTrace = 5,
};

// Posted to the host's thread.
inline constexpr UINT kMainWindowOpenMessage = 1133;  // lParam: the main window
inline constexpr UINT kRepliesWaitingMessage = 1224;  // goes to the main window first, which passes it on
inline constexpr UINT kLinkedOrderActionsMessage = 1225;
inline constexpr UINT kBatchOrdersWaitingMessage = 1226;

// Posted to a window. The main window answers the first by giving the focus to the normal order area.
inline constexpr UINT kActivateMessage = 1124;
inline constexpr UINT kTrayIconMessage = 1126;
inline constexpr UINT kCloseMainWindowMessage = 1127;
inline constexpr UINT kQuotationHeightMessage = 1132;  // wParam: the quotation panel's new height

// WM_GETTEXT with this wParam asks the main window for the host's command-line feature text.
inline constexpr WPARAM kFeatureTextRequest = 1134;
