/*
 * Keeps the handlers that pages register and passes each bus call to those that match. Dispatch
 * tries the reply command first, then the table change, then questions, then plain commands, so a
 * question hides command handlers of the same name. Rows of a table change are checked before any
 * table handler sees them; the order rows already shown are remembered for that check.
 */
#include "ledgerpane/page/page_routes.h"

#include "ledgerpane/page/watched_rows.h"

namespace {

namespace ChangeItem {
enum { Change, Watch, Row, Index };
}

}  // namespace

void PageRoutes::OnCommand(std::string command, CommandHandler handler) {
    // The current prepare function is copied into the handler, so a later PrepareWith changes only
    // what is added after it. Each page's routes thus keep their own.
    if (m_prepare) {
        handler = [prepare = m_prepare, handler = std::move(handler)](const BusCall& call) {
            prepare();
            handler(call);
        };
    }
    m_commands.emplace(std::move(command), std::move(handler));
}

void PageRoutes::OnQuestion(std::string command, Question answer) {
    m_questions.emplace(std::move(command), std::move(answer));
}

void PageRoutes::OnReply(ReplyKind kind, ReplyHandler handler) {
    OnCheckedReply(kind, [handler = std::move(handler)](RequestRecord& record) {
        handler(record);
        return true;
    });
}

void PageRoutes::OnCheckedReply(ReplyKind kind, CheckedReplyHandler handler) {
    if (m_prepare) {
        handler = [prepare = m_prepare, handler = std::move(handler)](RequestRecord& record) {
            prepare();
            return handler(record);
        };
    }
    // emplace does not overwrite: for a kind that already has a handler, the first one stays.
    m_replies.emplace(kind, std::move(handler));
}

void PageRoutes::OnTableChange(TableWatch watch, TableHandler handler) {
    m_watchers.emplace(watch, std::move(handler));
}

int PageRoutes::Dispatch(const BusCall& call) const {
    if (call.Is(kReceiveComData)) return DispatchReply(call.Pointer<RequestRecord>(0));
    if (call.Is(kTableChangedCommand)) {
        DispatchTableChange(call);
        return 1;
    }
    const std::string_view command = call.command;
    if (const auto question = m_questions.find(command); question != m_questions.end()) return question->second();

    const auto [first, end] = m_commands.equal_range(command);
    for (auto entry = first; entry != end; ++entry) entry->second(call);
    // Handlers return nothing, so the result only tells whether there was one: 1 or 0.
    return first != end;
}

bool PageRoutes::DispatchReply(RequestRecord* record) const {
    // A reply without a record, or of a kind that nobody reads, still counts as taken.
    if (!record) return true;
    const auto found = m_replies.find(static_cast<ReplyKind>(record->replyKind));
    return found == m_replies.end() || found->second(*record);
}

void PageRoutes::DispatchTableChange(const BusCall& call) const {
    TableEvent event{static_cast<TableChange>(call.Int(ChangeItem::Change))};
    const auto watch = static_cast<TableWatch>(call.Int(ChangeItem::Watch));
    // The refill may place orders at other indexes, so the old entries must not be compared with
    // its rows.
    if (event.change == TableChange::Cleared && watch == TableWatch::Orders) m_listedOrders.Clear();
    // Only these two changes carry a row. Cleared and BatchEnd go on with a null row and index -1.
    if (event.change == TableChange::Inserted || event.change == TableChange::Updated) {
        event.row = call.Pointer<RowBlock>(ChangeItem::Row);
        event.index = call.Int(ChangeItem::Index);
        if (!event.row) return;
        std::optional<std::string> fault = FaultOfWatchedRow(watch, *event.row);
        // Take comes second, so that a row with a fault of its own is never remembered as listed.
        if (!fault && watch == TableWatch::Orders) fault = m_listedOrders.Take(*event.row, event.index);
        if (fault) {
            if (m_refusedRow) m_refusedRow(watch, *event.row, *fault);
            return;
        }
    }
    const auto [first, end] = m_watchers.equal_range(watch);
    for (auto entry = first; entry != end; ++entry) entry->second(event);
}
