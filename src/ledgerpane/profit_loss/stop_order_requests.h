#pragma once

#include <functional>
#include <map>

#include "ledgerpane/page/page_routes.h"
#include "ledgerpane/profit_loss/stop_order.h"
#include "requests/profit_loss_orders.h"

// Places, deletes and changes stop orders, and tells the trader how it went. It outlives the dialog that asks, because
// a change takes two requests and must not end after the first.
class StopOrderRequests {
public:
    void AddRoutes(PageRoutes& routes);
    // Of the profit/loss order table.
    void OnTableChange(const TableEvent& event);

    // After a stop order of unknown outcome, until the profit/loss list has been queried again: it may be resting on
    // the server, so the dialog places and changes none meanwhile.
    bool AwaitsCheck() const { return m_awaitsCheck; }
    // Called whenever AwaitsCheck changes.
    std::function<void()> onCheckChange;

    void Add(const OrderTerms& position, const StopOrder& order);
    void Delete(const std::string& number);
    // Deletes the order of that number and, once the server has agreed, places this one.
    void Modify(const OrderTerms& position, const StopOrder& order);

private:
    struct Replacement {
        OrderTerms position;
        StopOrder order;
    };

    void OnPlaceReply(RequestRecord& record);
    void OnDeleteReply(RequestRecord& record);
    void SetAwaitsCheck(bool awaits);
    void FinishModify(const Replacement& replacement);

    std::map<std::string, Replacement> m_replacements;  // by the number whose deletion is under way
    bool m_awaitsCheck = false;
};
