// The queries behind the account pages. See request_types.h for what all builders and readers have in common.
//
// A reader that returns bool refills its global table, whose watchers then see the rows. An empty list clears the
// table, unless it comes with a message: then the table stays, the reader succeeds and `error` holds the message.
#pragma once

#include "bus/cells/funds_cells.h"
#include "requests/request_types.h"

struct PositionQuery {
    ItemText listMode = "1";  // "1" or "2", as the position page's switch stands

    // Each narrows the list when it is not empty.
    ItemText exchange;
    ItemText seat;
    ItemText tradingCode;
    ItemText contract;
    ItemText direction;  // a BuySell

    bool withoutSubtotals = false;  // sends "1" for "0"; set when one position is fetched to patch the table
};
int QueryPositions(const ReplyTarget& target, const PositionQuery& query, std::string& error,
                   RequestRoute route = kRoutineRequest);
bool ReceiveQueryPositions(RequestRecord& record, std::string& error);
// Hands back the record, which may hold a refusal: ReadReplyRows(*record, ListLayout(kPositionCellCount), error).
OwnedRequest QueryPositionsSync(const PositionQuery& query, std::string& error, RequestRoute route = kRoutineRequest);

// Today's orders and deals.
int QueryOrders(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
bool ReceiveQueryOrders(RequestRecord& record, std::string& error);
int QueryDeals(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
bool ReceiveQueryDeals(RequestRecord& record, std::string& error);

int QueryHistoryDeals(const ReplyTarget& target, const DateRange& days, const Filters<3>& filters, std::string& error,
                      RequestRoute route = kRoutineRequest);
// An empty list never clears this table.
bool ReceiveQueryHistoryDeals(RequestRecord& record, std::string& error);

int QueryDepositsWithdrawals(const ReplyTarget& target, const DateRange& days, const Filters<2>& filters,
                             std::string& error, RequestRoute route = kRoutineRequest);
bool ReceiveQueryDepositsWithdrawals(RequestRecord& record, std::string& error);

// The funds of one currency, as the server wrote them: funds.renminbi[FundsCell::Available].
struct FundsRow {
    char texts[kFundsCellCount][30]{};

    std::string_view operator[](FundsCell cell) const { return FieldText(texts[static_cast<int>(cell)]); }
    double Double(FundsCell cell) const { return ToDouble((*this)[cell]); }
};
// A currency that the reply lacks has empty texts.
struct FundsBlock {
    FundsRow renminbi;
    FundsRow usDollar;
};
static_assert(sizeof(FundsBlock) == 2160);

int QueryFunds(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
std::optional<FundsBlock> ReceiveQueryFunds(RequestRecord& record, std::string& error);
std::optional<FundsBlock> QueryFundsSync(std::string& error, RequestRoute route = kUrgentRequest);

struct WithdrawableFunds {
    std::string amount;
    std::string currency;
};
// `currency` is a Currency code.
int QueryWithdrawableFunds(const ReplyTarget& target, std::string_view currency, std::string& error,
                           RequestRoute route = kUrgentRequest);
std::optional<WithdrawableFunds> ReceiveQueryWithdrawableFunds(RequestRecord& record, std::string& error);
