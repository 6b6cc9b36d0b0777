/*
 * Sends three statement requests and hands their replies back at different depths: the settlement
 * query as rows, the confirmation as a plain yes or no, and the delivery query as a bare record
 * that the caller still has to check.
 */
#include "requests/statements.h"

#include "requests/request.h"

std::optional<RowChain> QuerySettlementStatement(std::string_view period, StatementKind kind, std::string& error,
                                                 RequestRoute route) {
    // The kind goes out as its number, ahead of the period: "1" for Daily, "2" for Monthly.
    return Request("查询结算单", route)
        .Add(FunctionCode::QuerySettlementStatement, kRecordList, {Format("%d", kind), period})
        .CallForList(ListLayout(1, "查询结算单异常错误！"), error);
}

bool ConfirmSettlementStatement(std::string& error, RequestRoute route) {
    Request request("确认结算单", route);
    return request.Add(FunctionCode::ConfirmSettlementStatement, kRecordList, {}).CallChecked(error) != nullptr;
}

OwnedRequest QueryDeliveryStatement(const DateRange& days, std::string& error, RequestRoute route) {
    return Request("查询交割单", route)
        .Add(FunctionCode::QueryDeliveryStatement, kRecordList, {days.first, days.last})
        .Call(error);
}
