/*
 * Decides whether a changed row may reach the lists, and what follows if not. PageRoutes first
 * asks FaultOfWatchedRow about the row alone, then, for orders, ListedOrders::Take about the rows
 * before it. For a refused row, RefusedRowHint words the message and PagesToQueryAfterRefusal
 * names the lists to ask for again, in the form that RefusalRequery::Ask takes.
 */
#include "ledgerpane/page/watched_rows.h"

#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "requests/row_checks.h"

std::optional<std::string> ListedOrders::Take(const RowBlock& order, int index) {
    using enum OrderCell;
    // An order number is told apart by its exchange, so equal numbers at two exchanges do not
    // clash.
    const std::pair<std::string, std::string> key{order[Exchange], order[Number]};
    const auto listed = m_listed.find(key);
    // Only another index together with another seat is refused. If an order stands at index 3 with
    // seat A, a row at index 5 with seat B is refused and the entry stays; index 5 with seat A, or
    // index 3 with seat B, replaces it.
    if (listed != m_listed.end() && listed->second.index != index && listed->second.seat != order[OrderingSeat]) {
        return Format("委托%s已有下单席位为%s的记录", order[Number], listed->second.seat);
    }
    m_listed[key] = {std::string(order[OrderingSeat]), index};
    return std::nullopt;
}

std::optional<std::string> FaultOfWatchedRow(TableWatch watch, const RowBlock& row) {
    switch (watch) {
        case TableWatch::Orders: return FaultOfOrderRow(row);
        case TableWatch::Deals: return FaultOfDealRow(row);
        case TableWatch::ConditionOrders: return FaultOfConditionRow(row);
        case TableWatch::ProfitLossOrders: return FaultOfProfitLossRow(row);
        // Rows of these two tables are not checked here and go on to their handlers.
        case TableWatch::PreOrders:
        case TableWatch::Positions: break;
    }
    // Also reached by a number outside the enum, as the watch is cast from an item of the bus
    // call.
    return std::nullopt;
}

std::string RefusedRowHint(TableWatch watch, const RowBlock& row, std::string_view fault) {
    switch (watch) {
        case TableWatch::Orders:
            return Format("委托%s的记录无法读取（%s），正在重新查询委托、成交和持仓。", row[OrderCell::Number], fault);
        case TableWatch::Deals:
            return Format("委托%s的成交记录无法读取（%s），正在重新查询委托、成交和持仓。", row[DealCell::OrderNumber],
                          fault);
        case TableWatch::ConditionOrders:
            return Format("条件单%s的记录无法读取（%s），正在重新查询条件单。", row[ConditionCell::Number], fault);
        case TableWatch::ProfitLossOrders:
            return Format("盈损单%s的记录无法读取（%s），正在重新查询盈损单。", row[ProfitLossCell::Number], fault);
        case TableWatch::PreOrders:
        case TableWatch::Positions: break;
    }
    // Without a case of its own, the message can name no record, only the fault.
    return Format("收到无法读取的记录（%s）。", fault);
}

std::vector<PageKind> PagesToQueryAfterRefusal(TableWatch watch) {
    switch (watch) {
        case TableWatch::Orders:
        // An order and its deals are asked for together, along with the positions, whichever of
        // the two tables had the refused row.
        case TableWatch::Deals: return {PageKind::Orders, PageKind::Deals, PageKind::Positions};
        case TableWatch::ConditionOrders: return {PageKind::ConditionOrders};
        case TableWatch::ProfitLossOrders: return {PageKind::ProfitLossOrders};
        case TableWatch::PreOrders: return {PageKind::PreOrders};
        case TableWatch::Positions: return {PageKind::Positions};
    }
    return {};
}
