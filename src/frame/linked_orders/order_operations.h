#pragma once

#include <vector>

#include "bus/text.h"
#include "frame/linked_orders/order_desk.h"

// One task's dealings with the desk. Each adds its outcome to the task's message lines. Senders show these lines and
// read the order number out of them, so their wording is fixed.
class OrderOperations {
public:
    explicit OrderOperations(OrderDesk& desk) : m_desk(desk) {}

    // In pieces of at most `maxLots`, when that is above 0, and gives the last one. A piece that fails ends it; those
    // before it stay sent.
    std::optional<OrderRef> SendOrder(const LinkedOrder& order, int maxLots = 0);
    bool SendCancel(const OrderRef& order);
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
    // Why the last order that failed was not taken; empty before any failed.
    const std::string& LastRefusal() const { return m_lastRefusal; }

    OrderDesk& Desk() const { return m_desk; }

private:
    std::optional<OrderRef> SendPiece(const LinkedOrder& order, std::string_view failureFormat);
    void NoteOrder(std::string_view format, const OrderTerms& order, std::string_view outcome);

    OrderDesk& m_desk;
    std::vector<std::string> m_lines;
    bool m_sentAnyOrder = false;
    std::string m_lastRefusal;
};

LinkedOrder WithLots(LinkedOrder order, int lots);
