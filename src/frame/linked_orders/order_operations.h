#pragma once

#include <span>
#include <vector>

#include "bus/text.h"
#include "frame/linked_orders/order_desk.h"

struct SentPiece {
    OrderRef order;
    int lots = 0;
};

// What became of an order sent in pieces. Its outcome is taken from every piece: unknown when any is, refused only when
// every piece was, and otherwise sent, whole or in part. Pieces after one that is not sent are not sent.
struct PiecesSent {
    Outcome outcome = Outcome::Refused;
    std::vector<SentPiece> sent;
    int lotsNotSent = 0;  // refused, in doubt, or never sent after one of those

    bool IsWhole() const { return outcome == Outcome::Sent && lotsNotSent == 0; }
    int LotsSent() const;
    const OrderRef& Last() const { return sent.back().order; }
};

// One task's dealings with the desk. Each adds its outcome to the task's message lines. Senders show these lines and
// read the order number out of them, so their wording is fixed.
//
// A request of unknown outcome ends the task: whatever a task would do next depends on it. Its line names the order
// and ends with the words to check, and calls nothing refused.
class OrderOperations {
public:
    explicit OrderOperations(OrderDesk& desk) : m_desk(desk) {}

    // In pieces of at most `maxLots`, when that is above 0. A piece that is not sent ends it; those before it stay
    // sent, and the task's first line then says which lots went out and which did not.
    PiecesSent SendOrder(const LinkedOrder& order, int maxLots = 0);
    // Each piece's line reads as that of a piece of a split order, or as that of an order of its own.
    enum class PieceLines { AsPieces, AsOrders };
    PiecesSent SendPieces(std::span<const LinkedOrder> pieces, PieceLines lines = PieceLines::AsPieces);
    Outcome SendCancel(const OrderRef& order);
    // The profit/loss order that guards `opened`, an opening order of `terms`.
    Outcome PlaceProfitLossOrder(const OrderTerms& terms, const OrderRef& opened, const ProfitLossLevels& levels);
    std::optional<CloseLots> QueryClosableQuantity(const OrderTerms& order);
    std::optional<std::string> QueryOrderStatus(std::string_view exchange, const OrderRef& order);
    bool Confirm(const std::string& question);

    void AppendTaskMessage(std::string_view line) { m_lines.emplace_back(line); }
    // "<event>：席位代码=..., 下单席位=..., 委托单号=..."
    void NoteEvent(std::string_view event, const OrderRef& order);
    void NoteNoLots(const OrderTerms& order);
    const std::vector<std::string>& Lines() const { return m_lines; }
    // Whether any order of the task has reached the server.
    bool SentAnyOrder() const { return m_sentAnyOrder; }
    // Whether a request of the task got no readable answer once it may have left.
    bool MetUnknown() const { return m_metUnknown; }
    // Whether a request that can move money was handed to the desk: after an exception nobody knows whether it left.
    bool StartedAnyMover() const { return m_startedAnyMover; }
    // Why the last order that was not sent was refused, or the words to check it by; empty before there was one.
    const std::string& LastFailure() const { return m_lastFailure; }

    OrderDesk& Desk() const { return m_desk; }

private:
    SendResult<OrderRef> SendPiece(const LinkedOrder& order, bool isPiece);
    void NotePartOut(const PiecesSent& pieces);
    void NoteOrder(std::string_view format, const OrderTerms& order, std::string_view outcome);
    void Note(Outcome outcome);
    std::string Reason(Outcome outcome, std::string_view check, const std::string& error);

    OrderDesk& m_desk;
    std::vector<std::string> m_lines;
    bool m_sentAnyOrder = false;
    bool m_metUnknown = false;
    bool m_startedAnyMover = false;
    std::string m_lastFailure;
};

LinkedOrder WithLots(LinkedOrder order, int lots);
