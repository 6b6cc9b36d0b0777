#include "requests/account_queries.h"

#include "bus/calls/frame_calls.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/records/global_tables.h"
#include "bus/wire_line.h"
#include "requests/request.h"
#include "requests/row_checks.h"

namespace {

Request PositionsRequest(const PositionQuery& query, RequestRoute route, const ReplyTarget& target = {}) {
    Request request("查询持仓", route, target);
    request.Add(FunctionCode::QueryPositions, kRecordList,
                {LoginTradingDate(), query.exchange, query.seat, query.listMode, query.tradingCode, query.contract,
                 query.direction, query.withoutSubtotals ? Flag::kYes : Flag::kNo});
    return request;
}

// A line of the funds list has its currency first, then the cells: so ReadListRows splits it into these.
constexpr int kFundsLineCellCount = 1 + kFundsCellCount;

bool IsRenminbi(std::string_view currency) {
    return currency.empty() || currency == Currency::kRenminbi;
}

// The block has no row for another currency.
bool IsShownCurrency(std::string_view currency) {
    return IsRenminbi(currency) || currency == Currency::kUsDollar;
}

void ReadFundsLine(const RowBlock& line, FundsBlock& funds) {
    const std::string_view currency = line.Text(0);
    if (!IsShownCurrency(currency)) return;
    FundsRow& row = IsRenminbi(currency) ? funds.renminbi : funds.usDollar;
    for (int cell = 0; cell < kFundsCellCount; ++cell) CopyText(row.texts[cell], line.Text(cell + 1));
}

// Every figure that the reply gives is a number, or none at all. The risk level is a code, and an unknown one is
// worded as normal; the cells between Frozen and OpeningPledge are not read.
std::optional<std::string> FaultOfFundsLine(const RowBlock& line) {
    using enum FundsCell;
    if (!IsShownCurrency(line.Text(0))) return std::nullopt;
    for (int cell = 0; cell < kFundsCellCount; ++cell) {
        const FundsCell figure{cell};
        const std::string_view text = line.Text(cell + 1);
        const bool read = figure != RiskLevel && (figure <= Frozen || figure >= OpeningPledge);
        if (read && !text.empty() && !IsAmount(text)) return Format("资金项%d“%s”不是数字", cell, QuotedField(text));
    }
    return std::nullopt;
}

}  // namespace

int QueryPositions(const ReplyTarget& target, const PositionQuery& query, std::string& error, RequestRoute route) {
    return PositionsRequest(query, route, target).Post(error);
}

bool ReceiveQueryPositions(RequestRecord& record, std::string& error) {
    return RefillTable(record, kPositionTable, kPositionCellCount, error, OnEmptyList::ClearTable,
                       {FaultOfPositionRow, KeyOfPositionRow, UnknownContractOfPosition});
}

OwnedRequest QueryPositionsSync(const PositionQuery& query, std::string& error, RequestRoute route) {
    return PositionsRequest(query, route).Call(error);
}

int QueryOrders(const ReplyTarget& target, std::string& error, RequestRoute route) {
    const std::string today = LoginTradingDate();
    return Request("查询委托", route, target)
        .Add(FunctionCode::QueryOrders, kRecordList, {today, today, Blanks<3>()})
        .Post(error);
}

bool ReceiveQueryOrders(RequestRecord& record, std::string& error) {
    // One damaged row would stand beside the order's own, as would a second row of one order.
    return RefillTable(record, kOrderTable, kOrderCellCount, error, OnEmptyList::ClearTable,
                       {FaultOfOrderRow, KeyOfOrderRow});
}

int QueryDeals(const ReplyTarget& target, std::string& error, RequestRoute route) {
    const std::string today = LoginTradingDate();
    return Request("查询当日成交", route, target)
        .Add(FunctionCode::QueryDeals, kRecordList, {today, today, Blanks<6>()})
        .Post(error);
}

bool ReceiveQueryDeals(RequestRecord& record, std::string& error) {
    return RefillTable(record, kDealTable, kDealCellCount, error, OnEmptyList::ClearTable,
                       {FaultOfListedDeal, KeyOfDealRow, UnknownContractOfDeal});
}

int QueryHistoryDeals(const ReplyTarget& target, const DateRange& days, const Filters<3>& filters, std::string& error,
                      RequestRoute route) {
    return Request("查询历史成交", route, target)
        .Add(FunctionCode::QueryHistoryDeals, kRecordList, {days.first, days.last, filters, Blanks<3>()})
        .Post(error);
}

bool ReceiveQueryHistoryDeals(RequestRecord& record, std::string& error) {
    return RefillTable(record, kHistoryDealTable, kHistoryDealCellCount, error, OnEmptyList::KeepTable,
                       {FaultOfListedDeal, KeyOfDealRow, UnknownContractOfDeal});
}

int QueryDepositsWithdrawals(const ReplyTarget& target, const DateRange& days, const Filters<2>& filters,
                             std::string& error, RequestRoute route) {
    return Request("查询出入金", route, target)
        .Add(FunctionCode::QueryDepositsWithdrawals, kRecordList, {days.first, days.last, Blanks<2>(), filters})
        .Post(error);
}

bool ReceiveQueryDepositsWithdrawals(RequestRecord& record, std::string& error) {
    return RefillTable(record, kMoneyHistoryTable, kHistoryMoneyCellCount, error);
}

int QueryFunds(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return Request("查询资金", route, target).Add(FunctionCode::QueryFunds, kRecordList, {""}).Post(error);
}

std::optional<FundsBlock> ReceiveQueryFunds(RequestRecord& record, std::string& error) {
    const std::optional<RowChain> lines =
        ReadListRows(record, ListLayout(kFundsLineCellCount), error, FaultOfFundsLine);
    if (!lines) return std::nullopt;
    FundsBlock funds;
    for (const RowBlock& line : *lines) ReadFundsLine(line, funds);
    return funds;
}

std::optional<FundsBlock> QueryFundsSync(std::string& error, RequestRoute route) {
    const OwnedRequest record =
        Request("查询资金[同步]", route).Add(FunctionCode::QueryFunds, kRecordList, {""}).Call(error);
    return record ? ReceiveQueryFunds(*record, error) : std::nullopt;
}

int QueryWithdrawableFunds(const ReplyTarget& target, std::string_view currency, std::string& error,
                           RequestRoute route) {
    return Request("查可提资金", route, target)
        .Add(FunctionCode::QueryWithdrawableFunds, kOneRecord, {"", currency})
        .Post(error);
}

std::optional<WithdrawableFunds> ReceiveQueryWithdrawableFunds(RequestRecord& record, std::string& error) {
    const RowChain row = ReadReplyRow(record, RecordLayout(kWithdrawableCellCount), error);
    if (!row) return std::nullopt;
    return WithdrawableFunds{std::string((*row)[WithdrawableCell::Amount]),
                             std::string((*row)[WithdrawableCell::Currency])};
}
