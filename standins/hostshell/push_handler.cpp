/*
 * Turns the gateway's push lines into rows of the global tables and tells the frame and the
 * account window what changed. Apply picks a handler by the line's second field; orders, deals and
 * conditions pass through a PushedTable, which drops what is late or doubled, while combination
 * orders are compared with their own store here. Table changes come back through OnTableChange,
 * and the Repair methods then restore pushed rows that an older reply has overwritten. A new
 * trading day discards the remembered pushes before the day's lists are cleared.
 */
#include "standins/hostshell/push_handler.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/dates.h"
#include "bus/function_code.h"
#include "bus/tables/combinations.h"
#include "bus/wire_line.h"
#include "requests/combination_store.h"
#include "requests/reference_queries.h"
#include "requests/reply.h"
#include "requests/request.h"
#include "requests/row_checks.h"
#include "standins/gateway/revision_cells.h"

namespace {

// Fields are counted from 1: in "P|MARKET|seat|state" the kind is field 2, the seat 3 and the
// state 4.
enum PushField { KindField = 2, FirstField, SecondField };
// An order push and a deal push both name their order here.
constexpr int kOrderNumberField = FirstField + static_cast<int>(OrderCell::Number);
// Refuse reads the order's number from a line of either kind through one field number, which works
// only while both layouts keep it in the same cell.
static_assert(OrderCell::Number == OrderCell{static_cast<int>(DealCell::OrderNumber)});

// Holidays keep the next trading day at most this far away.
constexpr int kMaxDaysToNextTradingDay = 14;

// Eight digits exactly, so that ApplyDay and StartTradingDay can compare dates as text and get the
// order of the calendar.
bool IsDate(std::string_view text) {
    return text.size() == 8 && text.find_first_not_of("0123456789") == text.npos && IsValidMonthDay(text);
}

// Counts calendar days: a day 1 to 14 days ahead passes, while the same day, an earlier one or one
// 15 days ahead does not. Text that is no date fails before any arithmetic is done on it.
bool IsPlausibleNextDay(std::string_view today, std::string_view day) {
    if (!IsDate(day) || !IsDate(today)) return false;
    const int days = DaysBetweenDates(ToInt(today), ToInt(day));
    return days >= 1 && days <= kMaxDaysToNextTradingDay;
}

std::vector<int> Cells(auto... cells) {
    return {static_cast<int>(cells)...};
}

// The reply to a deletion marks the row without raising its revision.
int ProgressOfRevised(const RowBlock& order, int revisionCell, std::string_view state) {
    // Puts a deleted row above any revision under a million. A row deleted at revision 3 ranks
    // 1,000,003, so a late push of revision 4 cannot bring it back.
    constexpr int kDeleted = 1'000'000;
    return order.Int(revisionCell) + (state == "d" ? kDeleted : 0);
}

// An order without a progress ranks below one whose progress is 0, so it cannot replace a row that
// has one.
int ProgressOfOrder(const RowBlock& order) {
    return order[OrderCell::Progress].empty() ? -1 : order.Int(OrderCell::Progress);
}

int ProgressOfCondition(const RowBlock& order) {
    return ProgressOfRevised(order, gateway::kConditionRevisionCell, order[ConditionCell::State]);
}

int ProgressOfProfitLossOrder(const RowBlock& order) {
    return ProgressOfRevised(order, gateway::kProfitLossRevisionCell, order[ProfitLossCell::State]);
}

std::optional<CombineOrderRecord> FindStored(const CombineOrderRecord& order) {
    return FindCombineOrder(order.exchange, order.orderingSeat, order.number);
}

void StoreCombination(std::string_view kind, const RowChain& row) {
    CombineOrderRecord order = ParseCombinationOrderRow(*row);
    // Asked before the row is stored, since afterwards the order would be found in any case. A
    // deal of an order not known until now is announced as a report of the whole order, because
    // the window has no earlier one to add the deal to.
    const bool known = FindStored(order).has_value();
    std::string error;
    if (!StoreCombinationOrders(row, KnownOrder::Replace, error)) return SetHintText(HintType::Error, error);
    if (kind == "COMBINATION_CANCEL") {
        SendBus(kLedgerpane, "_ConbineOrderDeletePush", {row.First()});
    } else if (kind == "COMBINATION_DEAL" && known) {
        SendBus(kLedgerpane, "_ConbineOrderDealPush", {&order});
    } else {
        SendBus(kLedgerpane, "_ConbineOrderReport", {row.First()});
    }
}

}  // namespace

// The entries stand in the order of the enum Table, whose values index this array. The key cells
// decide which pushes concern the same row, and the last member ranks two versions of it. Deals
// all rank 0, so none counts as older than another and just an identical line is refused.
PushHandler::PushHandler()
    : m_tables{
          PushedTable({kOrderTable, kOrderCellCount,
                       Cells(OrderCell::Number, OrderCell::Exchange, OrderCell::OrderingSeat), ProgressOfOrder}),
          PushedTable({kDealTable, kDealCellCount, Cells(DealCell::Number, DealCell::Exchange),
                       [](const RowBlock&) { return 0; }}),
          PushedTable({kConditionOrderTable, kConditionCellCount, Cells(ConditionCell::Number), ProgressOfCondition}),
          PushedTable({kProfitLossOrderTable, kProfitLossCellCount, Cells(ProfitLossCell::Number),
                       ProgressOfProfitLossOrder})} {}

// The table's index is registered as the watch's id, and OnTableChange uses it to find the table
// again.
void PushHandler::WatchTables() {
    for (int table = 0; table < TableCount; ++table)
        RegisterTableWatch(m_tables[table].Name(), kHostshell, kWatchCommand, table);
}

void PushHandler::OnTableChange(const BusCall& call) {
    enum Item { Change, WatchId, Row };
    m_tables.at(call.Int(WatchId)).OnChange(TableChange{call.Int(Change)}, call.Pointer<RowBlock>(Row));
}

void PushHandler::Apply(std::string_view line) {
    const std::string kind = GetLineField(line, KindField);
    if (kind == "ORDER") {
        ApplyOrder(line);
    } else if (kind == "DEAL") {
        ApplyDeal(line);
    } else if (kind == "CONDITION") {
        m_tables[Conditions].Store(line);
    } else if (kind == "PROFIT_LOSS") {
        m_tables[ProfitLossOrders].Store(line);
    } else if (kind.starts_with("COMBINATION_")) {
        ApplyCombination(kind, line);
    } else if (kind == "MARKET") {
        ApplyMarketState(GetLineField(line, FirstField), GetLineField(line, SecondField));
    } else if (kind == "DAY") {
        ApplyDay(GetLineField(line, FirstField));
    } else {
        // Perhaps of a newer gateway; what is left of a push that was split is caught by its first part.
        WriteErrorLog(LogType::Error, Format("无法识别的推送：%s", kind));
    }
}

// A push that was cut, split or damaged on its way would leave its order as it was, with no word: the trader is told,
// and the lists are queried again.
void PushHandler::Refuse(std::string_view line, std::string_view reason) {
    WriteErrorLog(LogType::Error, Format("%s，已丢弃：%s", reason, line));
    // The number is read from the raw line, since there may be no row to take it from. Combination
    // pushes have other cells, so they get the general wording, as does a line cut off before its
    // number. A later refusal replaces a message that has not been taken yet.
    const std::string order = GetLineField(line, kOrderNumberField);
    const bool namesOrder = line.starts_with("P|ORDER|") || line.starts_with("P|DEAL|");
    m_unreadable = namesOrder && !order.empty()
                       ? Format("委托%s的推送无法读取（%s），委托、成交和持仓已重新查询。", order, reason)
                       : Format("收到无法读取的推送（%s），委托、成交和持仓已重新查询。", reason);
}

void PushHandler::ApplyOrder(std::string_view line) {
    using enum OrderCell;
    // Checked here although Store parses the line again: Store returns no row for a late or
    // doubled push either, and that has to be dropped silently, while a damaged one is reported.
    if (const RowChain pushed = RowOfPush(line, kOrderCellCount); !pushed) {
        return Refuse(line, "委托推送不完整");
    } else if (const std::optional<std::string> fault = FaultOfOrderRow(*pushed)) {
        return Refuse(line, *fault);
    }
    const RowChain row = m_tables[Orders].Store(line);
    if (!row) return;
    const RowBlock& order = *row;
    // The row is in the table by now, so a window that reads the table on this call finds the new
    // state.
    SendBus(
        kFrameWindow, "_glOrderOnRecvPushData",
        {order[Number], order[Seat], order[OrderingSeat], order[Status], order[StatusText], order[RemainingQuantity]});
    SendBus(kLedgerpane, "_IDF_LedgerpaneAccountRefreshFund", {1});
    if (order[Status] == OrderStatus::kRejected || order[Status] == OrderStatus::kInvalid) {
        SetHintText(HintType::Error, Format("委托%s被交易所拒绝：%s", order[Number], order[Message]));
    }
}

void PushHandler::ApplyCombination(std::string_view kind, std::string_view line) {
    const RowChain row = RowOfPush(line, kCombinationOrderCellCount);
    if (!row) return;
    if (const std::optional<std::string> fault = FaultOfCombinationOrderRow(*row)) return Refuse(line, *fault);
    const CombineOrderRecord order = ParseCombinationOrderRow(*row);
    // Equal progress is let through, so a push may repeat what a reply has stored already. Stored
    // at 5, a push at 4 ends here and one at 5 is stored and announced again.
    if (const auto stored = FindStored(order); stored && stored->progress > order.progress) return;
    m_combinationPushes[Format("%s|%s", FieldText(order.exchange), FieldText(order.number))] = line;
    StoreCombination(kind, row);
}

// Their table cannot be watched.
void PushHandler::RepairCombinations() {
    // Walks a copy, so that nothing set off by the bus calls in StoreCombination can disturb the
    // loop. Every line is compared with the store as it is at that moment, and those that the
    // store has caught up with are left alone. What is put back is announced as a plain order,
    // whatever kind its push had.
    for (const auto& [key, line] : std::map(m_combinationPushes)) {
        const RowChain row = RowOfPush(line, kCombinationOrderCellCount);
        if (!row) continue;
        const CombineOrderRecord order = ParseCombinationOrderRow(*row);
        if (const auto stored = FindStored(order); !stored || stored->progress < order.progress) {
            StoreCombination("COMBINATION_ORDER", row);
        }
    }
}

std::string PushHandler::KeyOfDeal(const RowBlock& deal) {
    return Format("%s|%s", deal[DealCell::Exchange], deal[DealCell::Number]);
}

void PushHandler::ApplyDeal(std::string_view line) {
    using enum DealCell;
    if (const RowChain pushed = RowOfPush(line, kDealCellCount); !pushed) {
        return Refuse(line, "成交推送不完整");
    } else if (const std::optional<std::string> fault = FaultOfDealRow(*pushed)) {
        return Refuse(line, *fault);
    }
    const RowChain row = m_tables[Deals].Store(line);
    // The table may take a deal twice, but the positions must not: a deal that NoteDeal or an
    // earlier push has entered in m_countedDeals is stored and goes no further.
    if (!row || !m_countedDeals.insert(KeyOfDeal(*row)).second) return;
    const RowBlock& deal = *row;
    SetHintText(HintType::Deal, Format("委托%s成交：%s %s%s %s手，价格%s。", deal[OrderNumber], deal[Contract],
                                       deal[BuySellText], deal[OpenCloseText], deal[Quantity], deal[Price]));
    TellDeal(deal);
    // The deal has been told once already. The copy is for telling it again after the list of
    // positions has replaced what the window patched in.
    if (m_watchingDeals) m_watchedDeals.push_back(RowChain::CopyOf(deal));
}

void PushHandler::TellDeal(const RowBlock& deal) {
    using enum DealCell;
    SendBus(kLedgerpane, "_LedgerpaneFocus",
            {1, deal[Contract], deal[TradingCode], deal[BuySell], deal[Quantity], deal[OpenClose]});
}

void PushHandler::RetellWatchedDeals() {
    // The list is taken out and the watch ended before anything is sent, so a deal that arrives
    // during the loop cannot change the vector being walked.
    const std::vector<RowChain> deals = std::exchange(m_watchedDeals, {});
    m_watchingDeals = false;
    for (const RowChain& deal : deals) {
        if (deal) TellDeal(*deal);
    }
}

void PushHandler::StopWatchingDeals() {
    m_watchingDeals = false;
    m_watchedDeals.clear();
}

void PushHandler::ApplyMarketState(const std::string& seat, const std::string& state) {
    // A seat's first state differs from the empty text that the map starts with, so it is
    // announced; the same state pushed again is not. An empty state returns before it can
    // overwrite the last one.
    if (state.empty() || std::exchange(m_marketStates[seat], state) == state) return;
    SendBus(kFrameWindow, "_TradeStatus_Changed", {seat, state});
    if (state == SessionState::kTrading) SendBus(kLedgerpane, "_TradeStatus_Open", {seat});
}

// A day that cannot be the next one would clear the day's lists and be carried by every request: the gateway is asked.
void PushHandler::ApplyDay(const std::string& date) {
    const std::string today = LoginTradingDate();
    // A late or doubled push of a day that has begun.
    if (IsDate(date) && date <= today) return;
    if (IsPlausibleNextDay(today, date)) return StartTradingDay(date);
    WriteErrorLog(LogType::Error, Format("推送的交易日%s不可信，已向服务器查询。", date));
    std::string error;
    const std::optional<SystemDate> asked = QuerySystemDate(error);
    if (!asked) {
        return SetHintText(HintType::Error, Format("推送的交易日%s不可信，查询交易日失败：%s", date, error));
    }
    // The gateway's answer is not held to the 14 days, but StartTradingDay still ignores it unless
    // it is later than the login's date. The trader is told only if the answer differs from the
    // push.
    if (IsDate(asked->tradingDate)) StartTradingDay(asked->tradingDate);
    if (asked->tradingDate != date) {
        SetHintText(HintType::Error, Format("推送的交易日%s不可信，服务器的交易日为%s。", date, asked->tradingDate));
    }
}

void PushHandler::StartTradingDay(std::string_view date) {
    // The date comes first: the orders that are carried over are filed under it.
    if (date <= LoginTradingDate() || !SetSystemDate(date, date)) return;
    // Has to precede the clearing: a cleared table marks every push it still remembers for repair,
    // and the next Repair would write the old day's orders and deals into the new day's lists.
    ForgetDay();
    ClearTableRecord(kOrderTable);
    ClearTableRecord(kDealTable);
    ClearCombineOrders();
    m_newDay = true;
    SendBus(kLedgerpane, "_TradeStatus_Initialize", {date});
}

void PushHandler::RepairTables() {
    for (PushedTable& table : m_tables) table.Repair();
}

// The watched tables know by themselves what a reply has set back. The combination orders have no
// watch, so they are compared when the answered request was the one that lists them.
void PushHandler::RepairAfter(const RequestRecord& reply) {
    RepairTables();
    const FunctionCode function{ToInt(SentField(reply, kFunctionCodeField))};
    if (function == FunctionCode::QueryCombinationOrders) RepairCombinations();
}

// The counted deals stay, so a deal that is pushed again after a reconnection is not added to the
// positions twice. With the market states gone, the next state of each seat is announced even if
// it is unchanged.
void PushHandler::ForgetPushes() {
    m_combinationPushes.clear();
    for (PushedTable& table : m_tables) table.Forget();
    m_marketStates.clear();
}

void PushHandler::ForgetDay() {
    ForgetPushes();
    m_countedDeals.clear();
}
