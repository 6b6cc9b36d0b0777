#pragma once

#include <functional>
#include <map>
#include <string>

#include "bus/bus_call.h"
#include "bus/request_record.h"
#include "ledgerpane/page/reply_kind.h"
#include "ledgerpane/page/table_watch.h"
#include "ledgerpane/page/watched_rows.h"

// Who takes which bus command, reply and table change. All handlers are added before the first call is dispatched, and
// run on the host's thread; those of one command or table run in the order in which they were added.
class PageRoutes {
public:
    using CommandHandler = std::function<void(const BusCall&)>;
    using Question = std::function<bool()>;
    using ReplyHandler = std::function<void(RequestRecord&)>;
    using CheckedReplyHandler = std::function<bool(RequestRecord&)>;
    using TableHandler = std::function<void(const TableEvent&)>;
    using RefusedRowHandler = std::function<void(TableWatch, const RowBlock& row, const std::string& fault)>;

    // The bus result is 1.
    void OnCommand(std::string command, CommandHandler handler);
    // The bus result is the answer.
    void OnQuestion(std::string command, Question answer);
    // A kind has one handler. The bus result is 1, or with OnCheckedReply what the handler returns.
    void OnReply(ReplyKind kind, ReplyHandler handler);
    void OnCheckedReply(ReplyKind kind, CheckedReplyHandler handler);
    void OnTableChange(TableWatch watch, TableHandler handler);
    // A row of a table change that FaultOfWatchedRow refuses reaches no table handler, but this one.
    void OnRefusedRow(RefusedRowHandler handler) { m_refusedRow = std::move(handler); }

    // The commands and replies that are added from now on run `prepare` before their handler: a page that is made at
    // its first use makes its window there. A question does not: a page without a window has nothing to say yet.
    void PrepareWith(std::function<void()> prepare) { m_prepare = std::move(prepare); }

    // 0 for a command that nobody takes.
    int Dispatch(const BusCall& call) const;

private:
    bool DispatchReply(RequestRecord* record) const;
    void DispatchTableChange(const BusCall& call) const;

    std::multimap<std::string, CommandHandler, std::less<>> m_commands;
    std::map<std::string, Question, std::less<>> m_questions;
    std::map<ReplyKind, CheckedReplyHandler> m_replies;
    std::multimap<TableWatch, TableHandler> m_watchers;
    RefusedRowHandler m_refusedRow;
    // What the pages were shown of the order table: a table change is a change of what they show, not of the routes.
    mutable ListedOrders m_listedOrders;
    std::function<void()> m_prepare;
};

// A command without items, from the module to itself.
inline void SendToLedgerpane(const char* command) {
    SendBus(kLedgerpane, command);
}
