#include "standins/hostshell/account_refresh.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/cells/deal_cells.h"
#include "bus/displacement.h"
#include "requests/account_queries.h"
#include "requests/combinations.h"
#include "requests/condition_orders.h"
#include "requests/pre_orders.h"
#include "requests/profit_loss_orders.h"
#include "requests/reply.h"
#include "standins/hostshell/push_handler.h"

namespace {

constexpr int kMostTries = 3;
constexpr ULONGLONG kRetryPauseMs = 1000;

int QueryAllPositions(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return QueryPositions(target, {}, error, route);
}

// The page of combination orders watches no table.
bool ReceiveCombinationOrders(RequestRecord& record, std::string& error) {
    const std::optional<RowChain> rows = ReceiveQueryCombinationOrders(record, error);
    if (!rows) return false;
    for (const RowBlock& row : *rows) SendBus(kLedgerpane, "_ConbineOrderReport", {RowChain::CopyOf(row).First()});
    return true;
}

bool ReceiveCombinationPositions(RequestRecord& record, std::string& error) {
    return ReceiveQueryCombinationPositions(record, error).has_value();
}

struct AccountList {
    int (*query)(const ReplyTarget&, std::string& error, RequestRoute);
    bool (*receive)(RequestRecord&, std::string& error);
};

// The positions come after the deals, and so include them all.
constexpr AccountList kLists[] = {
    {QueryOrders, ReceiveQueryOrders},
    {QueryDeals, ReceiveQueryDeals},
    {QueryAllPositions, ReceiveQueryPositions},
    {QueryPreOrders, ReceiveQueryPreOrders},
    {QueryConditionOrders, ReceiveQueryConditionOrders},
    {QueryProfitLossOrders, ReceiveQueryProfitLossOrders},
    {QueryCombinationOrders, ReceiveCombinationOrders},
    {QueryCombinationPositions, ReceiveCombinationPositions},
};

void NoteDeals(RequestRecord& record, PushHandler& pushes) {
    std::string ignored;
    if (const std::optional<RowChain> deals = ReadReplyRows(record, ListLayout(kDealCellCount), ignored)) {
        for (const RowBlock& deal : *deals) pushes.NoteDeal(deal);
    }
}

}  // namespace

void AccountRefresh::Start(std::string hint) {
    Stop();
    m_running = true;
    m_hint = std::move(hint);
}

void AccountRefresh::Stop() {
    ++m_round;
    m_pushes.StopWatchingDeals();
    m_running = m_awaitingReply = false;
    m_list = m_failures = 0;
    m_dueAt = 0;
}

void AccountRefresh::Poll() {
    if (!m_running || m_awaitingReply || ::GetTickCount64() < m_dueAt) return;
    std::string error;
    m_awaitingReply = kLists[m_list].query({kHostshell, kReplyCommand, m_round}, error, kRoutineRequest);
    if (!m_awaitingReply) return Fail(error);
    if (kLists[m_list].receive == ReceiveQueryPositions) m_pushes.WatchDealsDuringPositions();
}

void AccountRefresh::OnReply(RequestRecord& record) {
    if (record.replyKind != m_round) return;
    const AccountList list = kLists[m_list];
    std::string error;
    const bool received = list.receive(record, error);
    if (record.replyKind != m_round) return;  // a watcher's box was open meanwhile

    m_awaitingReply = false;
    if (received && list.receive == ReceiveQueryDeals) NoteDeals(record, m_pushes);
    if (received) {
        Advance();
    } else if (!IsDisplacement(record.errorText)) {
        Fail(error);
    }
}

void AccountRefresh::Advance() {
    m_failures = 0;
    if (kLists[m_list].receive == ReceiveQueryPositions) m_pushes.RetellWatchedDeals();
    if (++m_list < std::size(kLists)) return;
    Stop();
    SendBus(kLedgerpane, "_IDF_LedgerpaneAccountRefreshFund", {1});
    if (!m_hint.empty()) SetHintText(HintType::Connection, m_hint);
}

void AccountRefresh::Fail(const std::string& error) {
    if (++m_failures < kMostTries) {
        m_dueAt = ::GetTickCount64() + kRetryPauseMs;
        return;
    }
    m_hint.clear();
    SetHintText(HintType::Error, "账户数据未能全部更新，请手工查询：" + error);
    Advance();
}
