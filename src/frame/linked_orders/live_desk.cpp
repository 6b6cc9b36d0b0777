#include "frame/linked_orders/live_desk.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "requests/cancels.h"
#include "requests/orders.h"
#include "winkit/window_ref.h"

namespace {

BOOL CALLBACK AnswerNo(HWND box, LPARAM) {
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    return TRUE;
}

// A reply can say "success" and still name no order. Nothing can be built on that.
bool HasNumber(const RowChain& row, auto numberCell, std::string& error) {
    if (!row) return false;
    if (!(*row)[numberCell].empty()) return true;
    error = "应答中没有单号，请查询确认是否已经发出！";
    return false;
}

WindowRef TerminalForegroundWindow() {
    const HWND window = ::GetForegroundWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return WindowRef(process == ::GetCurrentProcessId() ? window : nullptr);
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

std::optional<OrderRef> LiveDesk::SendOrder(const LinkedOrder& order, std::string& error) {
    RowChain row = IsOpen(error) ? SendOrderSync(order.terms, order.options, error).value : RowChain();
    if (!HasNumber(row, OrderCell::Number, error)) return std::nullopt;
    OrderRef sent = OrderRefOf(*row);
    m_actions.Post(StoreSentOrder{std::move(row)});
    return sent;
}

bool LiveDesk::CancelOrder(const OrderRef& order, std::string& error) {
    RowChain reply = IsOpen(error) ? CancelOrderSync(order, error).value : RowChain();
    if (!reply) return false;
    m_actions.Post(StoreCancelReply{std::move(reply)});
    return true;
}

std::optional<std::string> LiveDesk::PlaceProfitLossOrder(const GuardedOrder& order, const ProfitLossLevels& levels,
                                                          std::string& error) {
    RowChain row = IsOpen(error) ? PlaceProfitLossOrderSync(order, levels, error).value : RowChain();
    if (!HasNumber(row, ProfitLossCell::Number, error)) return std::nullopt;
    std::string number((*row)[ProfitLossCell::Number]);
    m_actions.Post(StoreProfitLossOrder{std::move(row)});
    return number;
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
    const bool confirmed =
        !m_closed && MessageBoxOver(TerminalForegroundWindow(), {}, question, "委托确认", kStyle) == IDYES;
    m_askingThread = 0;
    return confirmed;
}

void LiveDesk::WriteLog(std::string_view text) {
    WriteErrorLog(LogType::Operation, text);
}

void LiveDesk::PostTaskResult(const LinkedOrderSender& sender, LinkedOrderResult result) {
    m_actions.Post(TellSender{sender, std::move(result)});
}
