#include "requests/row_checks.h"

#include <algorithm>

#include "bus/cells/condition_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/text.h"

namespace {

// More would overflow the sums of a page.
constexpr std::size_t kMaxDigits = 9;


std::optional<std::string> FirstEmpty(const RowBlock& row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [cell, name] : cells) {
        if (row.Text(cell).empty()) return Format("%s为空", name);
    }
    return std::nullopt;
}

template <class Cell>
std::pair<int, const char*> Named(Cell cell, const char* name) {
    return {static_cast<int>(cell), name};
}

}  // namespace

bool IsPositiveWholeNumber(std::string_view text) {
    return IsDigits(text) && text.size() <= kMaxDigits && text.find_first_not_of('0') != text.npos;
}

bool IsPositiveNumber(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
    if (whole.size() > kMaxDigits || !IsDigits(whole) || (point != text.npos && !IsDigits(fraction))) return false;
    return text.find_first_not_of("0.") != text.npos;
}

std::optional<std::string> FaultOfOrderRow(const RowBlock& order) {
    using enum OrderCell;
    if (!IsDigits(order[Number])) return Format("委托号“%s”不是数字", order[Number]);
    if (auto empty = FirstEmpty(order, {Named(Exchange, "交易所"), Named(Seat, "席位"), Named(OrderingSeat, "下单席位"),
                                        Named(Contract, "合约"), Named(Status, "状态"), Named(BuySell, "买卖"),
                                        Named(OpenClose, "开平")})) {
        return empty;
    }
    if (!IsDigits(order[Quantity]) || order[Quantity].size() > kMaxDigits) {
        return Format("委托数量“%s”无效", order[Quantity]);
    }
    return std::nullopt;
}

std::optional<std::string> FaultOfDealRow(const RowBlock& deal) {
    using enum DealCell;
    if (!IsDigits(deal[Number])) return Format("成交号“%s”不是数字", deal[Number]);
    if (auto empty = FirstEmpty(deal, {Named(Exchange, "交易所"), Named(OrderNumber, "委托号"), Named(Contract, "合约"),
                                       Named(BuySell, "买卖"), Named(OpenClose, "开平")})) {
        return empty;
    }
    if (!IsPositiveWholeNumber(deal[Quantity])) return Format("成交数量“%s”无效", deal[Quantity]);
    if (!IsPositiveNumber(deal[Price])) return Format("成交价格“%s”无效", deal[Price]);
    return std::nullopt;
}

std::optional<std::string> FaultOfProfitLossRow(const RowBlock& order) {
    const std::string_view number = order[ProfitLossCell::Number];
    if (!IsPositiveWholeNumber(number)) return Format("盈损单号“%s”不是数字", number);
    return std::nullopt;
}

std::optional<std::string> FaultOfConditionRow(const RowBlock& order) {
    const std::string_view number = order[ConditionCell::Number];
    if (!IsPositiveWholeNumber(number)) return Format("条件单号“%s”不是数字", number);
    return std::nullopt;
}
