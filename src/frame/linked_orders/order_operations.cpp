/*
 * Carries out a task's requests through the desk and turns each outcome into a message line and a
 * few lasting flags. SendOrder splits an order when a limit is given and passes the pieces to
 * SendPieces, which hands them on one at a time through SendPiece until one is not sent. Cancels
 * and profit/loss orders follow the same pattern: mark that a request has started, call the desk,
 * record the outcome, add the line. The flags are never reset, so they speak for the whole life of
 * the object.
 */
#include "frame/linked_orders/order_operations.h"

#include "bus/codes/code_texts.h"
#include "requests/reply.h"

namespace {

// The line for each outcome of one kind of request. That of a refusal gives the gateway's reason; that of an unknown
// outcome names the request and ends with the words to check.
struct OutcomeLines {
    std::string_view sent;
    std::string_view refused;
    std::string_view unknown;

    // Whatever is neither sent nor refused reads as unknown, so no other outcome can pass for a
    // refusal.
    std::string_view For(Outcome outcome) const {
        return outcome == Outcome::Sent ? sent : outcome == Outcome::Refused ? refused : unknown;
    }
};

// Kept apart from the table because NoteNoLots uses it too, for an order that never reaches the
// desk.
constexpr char kOrderFailed[] = "委托单发送失败(%s|%s|%s|%s):委托单号=%s";
constexpr OutcomeLines kOrderLines{"委托单发送成功(%s|%s|%s|%s):委托单号=%s", kOrderFailed,
                                   "委托单发送结果未知(%s|%s|%s|%s):%s"};
// Only the refusal differs from that of an order of its own: it has one more bar before the
// closing bracket.
constexpr OutcomeLines kPieceLines{kOrderLines.sent, "委托单发送失败(%s|%s|%s|%s|):委托单号=%s", kOrderLines.unknown};
// The line of a sent cancel has no place for a reason, though SendCancel supplies one for each
// outcome.
constexpr OutcomeLines kCancelLines{"撤单请求发送成功(%s)", "撤单请求发送失败(%s)：%s", "撤单请求结果未知(%s)：%s"};
constexpr OutcomeLines kProfitLossLines{"盈损单发送成功：开仓委托号 = %s，盈损单号 = %s",
                                        "盈损单发送失败(开仓委托号 = %s)：%s",
                                        "盈损单发送结果未知(开仓委托号 = %s)：%s"};

std::string Describe(const OrderRef& order) {
    return Format("席位代码=%s, 下单席位=%s, 委托单号=%s", order.seat, order.orderingSeat, order.number);
}

}  // namespace

// Works on its own copy, so the caller can derive several pieces from one order.
LinkedOrder WithLots(LinkedOrder order, int lots) {
    order.terms.quantity = std::to_string(lots);
    return order;
}

// Counts lots that were sent, not lots that have filled.
int PiecesSent::LotsSent() const {
    int lots = 0;
    for (const SentPiece& piece : sent) lots += piece.lots;
    return lots;
}

PiecesSent OrderOperations::SendOrder(const LinkedOrder& order, int maxLots) {
    const int lots = ToInt(order.terms.quantity);
    // Without a limit the order goes out as one request with its quantity text untouched. The
    // check for zero lots below applies only to orders that are to be split.
    if (maxLots <= 0) {
        const SendResult<OrderRef> sent = SendPiece(order, false);
        if (sent.IsSent()) return {Outcome::Sent, {{sent.value, lots}}};
        return {sent.outcome, {}, lots};
    }
    if (lots <= 0) {
        NoteNoLots(order.terms);
        // The default result is a refusal with nothing sent and no lots counted as unsent. No
        // request was started, so the flags stay as they were.
        return {};
    }
    std::vector<LinkedOrder> pieces;
    for (const int pieceLots : SplitLots(lots, maxLots)) pieces.push_back(WithLots(order, pieceLots));
    return SendPieces(pieces);
}

PiecesSent OrderOperations::SendPieces(std::span<const LinkedOrder> pieces, PieceLines lines) {
    // Starts as sent, so an empty list of pieces counts as whole.
    PiecesSent result{Outcome::Sent};
    for (const LinkedOrder& piece : pieces) {
        const int lots = ToInt(piece.terms.quantity);
        // The count of unsent lots doubles as the stop signal: later pieces are only added to it.
        // With pieces of 10, 10 and 5 lots and the second refused, 10 lots are out and 10 + 5 = 15
        // are not.
        if (result.lotsNotSent > 0) {
            result.lotsNotSent += lots;
            continue;
        }
        const SendResult<OrderRef> sent = SendPiece(piece, lines == PieceLines::AsPieces);
        if (sent.IsSent()) {
            result.sent.push_back({sent.value, lots});
            continue;
        }
        result.lotsNotSent = lots;
        // A refusal after a sent piece leaves the outcome at sent, and IsWhole then tells that
        // lots are missing. An unknown outcome replaces it in any case, since the lots in doubt
        // may be working.
        if (sent.IsUnknown() || result.sent.empty()) result.outcome = sent.outcome;
    }
    // When nothing went out, or everything did, the pieces' own lines say enough.
    if (!result.sent.empty() && result.lotsNotSent > 0) NotePartOut(result);
    return result;
}

// First, so that the one line of the hint bar says it: a trader who took the order for refused and sent it again
// would double the lots that work.
void OrderOperations::NotePartOut(const PiecesSent& pieces) {
    std::string numbers;
    for (const SentPiece& piece : pieces.sent) numbers += (numbers.empty() ? "" : "、") + piece.order.number;
    // In the unknown case the count holds the piece in doubt and also those behind it that were
    // never tried.
    const std::string notSent = pieces.outcome == Outcome::Unknown
                                    ? Format("%d手是否发出未知，%s", pieces.lotsNotSent, kCheckSent)
                                    : Format("%d手没有发出。", pieces.lotsNotSent);
    m_lines.insert(m_lines.begin(), Format("委托分批发出：已发出%d手(委托号：%s)，%s", pieces.LotsSent(), numbers,
                                           notSent));
}

SendResult<OrderRef> OrderOperations::SendPiece(const LinkedOrder& order, bool isPiece) {
    // Set before the desk is called, so that it holds even if the call throws.
    m_startedAnyMover = true;
    std::string error;
    SendResult<OrderRef> sent = m_desk.SendOrder(order, error);
    Note(sent.outcome);
    // Must come before NoteOrder, which prints this text in place of the order number. A later
    // success does not clear it.
    if (!sent.IsSent()) m_lastFailure = Reason(sent.outcome, kCheckSent, error);
    NoteOrder((isPiece ? kPieceLines : kOrderLines).For(sent.outcome), order.terms,
              sent.IsSent() ? sent.value.number : m_lastFailure);
    return sent;
}

Outcome OrderOperations::SendCancel(const OrderRef& order) {
    NoteEvent("撤销委托单", order);
    m_startedAnyMover = true;
    std::string error;
    const Outcome outcome = m_desk.CancelOrder(order, error);
    // Not passed to Note: a cancel that was sent must not make SentAnyOrder true.
    m_metUnknown = m_metUnknown || outcome == Outcome::Unknown;
    AppendTaskMessage(Format(kCancelLines.For(outcome), Describe(order), Reason(outcome, kCheckCancelled, error)));
    return outcome;
}

// The new order is tied to `opened` by its number and ordering seat, while exchange and contract
// come from `terms`. One that is sent counts for SentAnyOrder, but a failure leaves LastFailure
// alone.
Outcome OrderOperations::PlaceProfitLossOrder(const OrderTerms& terms, const OrderRef& opened,
                                              const ProfitLossLevels& levels) {
    m_startedAnyMover = true;
    std::string error;
    const SendResult<std::string> placed = m_desk.PlaceProfitLossOrder({.number = opened.number,
                                                                        .exchange = terms.exchange,
                                                                        .orderingSeat = opened.orderingSeat,
                                                                        .contract = terms.contract},
                                                                       levels, error);
    Note(placed.outcome);
    AppendTaskMessage(Format(kProfitLossLines.For(placed.outcome), opened.number,
                             placed.IsSent() ? placed.value : Reason(placed.outcome, kCheckSent, error)));
    return placed.outcome;
}

// Returns nothing when the query fails, after adding the reason to the lines. A query moves no
// money, so it touches none of the flags.
std::optional<CloseLots> OrderOperations::QueryClosableQuantity(const OrderTerms& order) {
    std::string error;
    std::optional<CloseLots> lots = m_desk.QueryCloseLots(order, error);
    if (!lots) AppendTaskMessage(Format("查询可平仓手数失败：%s", error));
    return lots;
}

std::optional<std::string> OrderOperations::QueryOrderStatus(std::string_view exchange, const OrderRef& order) {
    std::string error;
    std::optional<std::string> status = m_desk.QueryOrderStatus(exchange, order, error);
    if (!status) {
        AppendTaskMessage(Format("查询委托单状态失败(交易所=%s, 下单席位=%s, 委托单号=%s): %s", exchange,
                                 order.orderingSeat, order.number, error));
    }
    return status;
}

// A no is recorded as a line, but ending the task is left to the caller.
bool OrderOperations::Confirm(const std::string& question) {
    if (m_desk.Confirm(question)) return true;
    AppendTaskMessage("委托被取消！\t\t");
    return false;
}

void OrderOperations::NoteEvent(std::string_view event, const OrderRef& order) {
    AppendTaskMessage(Format("%s：%s", event, Describe(order)));
}

void OrderOperations::NoteNoLots(const OrderTerms& order) {
    // The reason takes the place of the order number in the ordinary failure line.
    NoteOrder(kOrderFailed, order, "委托数量必须大于零！");
}

// The error of a request of unknown outcome tells how its reply was broken, in words that may read as a refusal; the
// trader is told only what to check, and the log keeps the rest.
std::string OrderOperations::Reason(Outcome outcome, std::string_view check, const std::string& error) {
    if (outcome != Outcome::Unknown) return error;
    m_desk.WriteLog(Format("结果未知的请求：%s", error));
    return std::string(check);
}

// Each flag only ever turns on, so a later refusal cannot hide an earlier order or doubt.
void OrderOperations::Note(Outcome outcome) {
    m_sentAnyOrder = m_sentAnyOrder || outcome == Outcome::Sent;
    m_metUnknown = m_metUnknown || outcome == Outcome::Unknown;
}

// `format` needs five places, in this order. The last takes the order number or the reason for the
// failure.
void OrderOperations::NoteOrder(std::string_view format, const OrderTerms& order, std::string_view outcome) {
    AppendTaskMessage(Format(format, BuySellText(order.buySell), OpenCloseText(order.openClose), order.quantity,
                             order.price, outcome));
}
