#include "frame/linked_orders/live_desk.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "requests/cancels.h"
#include "requests/orders.h"
#include "requests/reply.h"
#include "winkit/window_ref.h"

namespace {

BOOL CALLBACK AnswerNo(HWND box, LPARAM) {
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    return TRUE;
}

// A reply can say "success" and still name no order. Nothing can be built on that, and the order may be working.
bool HasNumber(const RowChain& row, auto numberCell, std::string& error) {
    if (row && !(*row)[numberCell].empty()) return true;
    error = Format("应答中没有单号，%s", kCheckSent);
    return false;
}

bool IsTerminalWindow(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return window && process == ::GetCurrentProcessId();
}

bool IsShownTerminalWindow(HWND window) {
    return IsTerminalWindow(window) && ::IsWindowVisible(window) && !::IsIconic(window);
}

BOOL CALLBACK TakeTopmostShown(HWND window, LPARAM found) {
    const bool captioned = (::GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (!captioned || !IsShownTerminalWindow(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The windows come in their order on the screen, the topmost first.
HWND TopmostShownTerminalWindow() {
    HWND topmost = nullptr;
    ::EnumWindows(TakeTopmostShown, reinterpret_cast<LPARAM>(&topmost));
    return topmost;
}

// The terminal's window that the trader works in: the foreground window, or else the topmost shown one, and of a
// dialog the shown window that owns it. The box comes from another thread, and the dialog that sent the order may be
// gone before the box has placed itself; the pop-up order window stands in for the hidden main window.
WindowRef TraderWindow() {
    HWND window = ::GetForegroundWindow();
    if (!IsTerminalWindow(window)) window = TopmostShownTerminalWindow();
    for (HWND owner = ::GetWindow(window, GW_OWNER); IsShownTerminalWindow(owner);
         owner = ::GetWindow(owner, GW_OWNER)) {
        window = owner;
    }
    return WindowRef(IsShownTerminalWindow(window) ? window : nullptr);
}

}  // namespace

void LiveDesk::Close() {
    m_closed = true;
    if (const DWORD thread = m_askingThread) EnumThreadWindows(thread, AnswerNo, 0);
}

bool LiveDesk::IsOpen(std::string& error) const {
    if (!m_closed) return true;
    error = "关联下单线程停止。";
    return false;
}

void LiveDesk::QueryListsAfter(Outcome outcome, ListsToCheck lists) {
    if (outcome == Outcome::Unknown) m_actions.Post(RequeryLists{lists});
}

SendResult<OrderRef> LiveDesk::SendOrder(const LinkedOrder& order, std::string& error) {
    if (!IsOpen(error)) return {Outcome::Refused};
    SendResult<RowChain> reply = SendOrderSync(order.terms, order.options, error);
    if (reply.IsSent() && !HasNumber(reply.value, OrderCell::Number, error)) reply.outcome = Outcome::Unknown;
    QueryListsAfter(reply.outcome, ListsToCheck::Trading);
    if (!reply.IsSent()) return {reply.outcome};
    OrderRef sent = OrderRefOf(*reply.value);
    m_actions.Post(StoreSentOrder{std::move(reply.value)});
    return SentWith(std::move(sent));
}

// A cancel that may have been carried out leaves the order's fills in doubt as well.
Outcome LiveDesk::CancelOrder(const OrderRef& order, std::string& error) {
    if (!IsOpen(error)) return Outcome::Refused;
    SendResult<RowChain> reply = CancelOrderSync(order, error);
    QueryListsAfter(reply.outcome, ListsToCheck::Trading);
    if (reply.IsSent() && reply.value) m_actions.Post(StoreCancelReply{std::move(reply.value)});
    return reply.outcome;
}

SendResult<std::string> LiveDesk::PlaceProfitLossOrder(const GuardedOrder& order, const ProfitLossLevels& levels,
                                                       std::string& error) {
    if (!IsOpen(error)) return {Outcome::Refused};
    SendResult<RowChain> reply = PlaceProfitLossOrderSync(order, levels, error);
    if (reply.IsSent() && !HasNumber(reply.value, ProfitLossCell::Number, error)) reply.outcome = Outcome::Unknown;
    QueryListsAfter(reply.outcome, ListsToCheck::ProfitLoss);
    if (!reply.IsSent()) return {reply.outcome};
    std::string number((*reply.value)[ProfitLossCell::Number]);
    m_actions.Post(StoreProfitLossOrder{std::move(reply.value)});
    return SentWith(std::move(number));
}

std::optional<CloseLots> LiveDesk::QueryCloseLots(const OrderTerms& order, std::string& error) {
    return IsOpen(error) ? ::QueryCloseLots(LotsQueryOf(order), error) : std::nullopt;
}

std::optional<std::string> LiveDesk::QueryOrderStatus(std::string_view exchange, const OrderRef& order,
                                                      std::string& error) {
    const auto state =
        IsOpen(error) ? QueryOrderState(order.number, exchange, order.orderingSeat, error) : std::nullopt;
    return state ? std::optional(state->status) : std::nullopt;
}

bool LiveDesk::AdjustsCloseQuantity() {
    return IsCloseQuantityAdjustable();
}

std::string LiveDesk::CurrencyName(std::string_view contract) {
    return GetContractCurrencyName("", contract);
}

// The box has no owner: an owner would tie this thread's input to the host's. It opens over the terminal's window that
// the trader works in, which may be the pop-up order window while the main window is hidden.
bool LiveDesk::Confirm(const std::string& question) {
    constexpr UINT kStyle = MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL | MB_SETFOREGROUND;
    m_askingThread = GetCurrentThreadId();
    const bool confirmed = !m_closed && MessageBoxOver(TraderWindow(), {}, question, "委托确认", kStyle) == IDYES;
    m_askingThread = 0;
    return confirmed;
}

void LiveDesk::WriteLog(std::string_view text) {
    WriteErrorLog(LogType::Operation, text);
}

void LiveDesk::QueryListsToCheck() {
    QueryListsAfter(Outcome::Unknown, ListsToCheck::ProfitLoss);
}

void LiveDesk::PostTaskResult(const LinkedOrderSender& sender, LinkedOrderResult result) {
    m_actions.Post(TellSender{sender, std::move(result)});
}
