/*
 * Reads the cells of a condition order row: texts for the list, tests of its state, and the record
 * for changing it. Two cells work together: the send state is looked at only once the state says
 * handed over. The list uses the texts and IsConditionFinished, while the page checks
 * IsConditionWaiting before it builds a modify record.
 */
#include "ledgerpane/conditions/condition_row.h"

#include "bus/calls/order_window_calls.h"
#include "bus/cells/condition_cells.h"
#include "bus/contracts/prices.h"
#include "requests/condition_orders.h"

namespace {

constexpr std::string_view kPaused = "0", kActive = "1", kTriggered = "2", kHandedOver = "3", kDeleted = "d";
constexpr char kSendDone = '2';

const char* SendStateText(std::string_view state) {
    constexpr const char* kTexts[] = {"未发送",   "正在发送", "完成",     "发送超时",
                                      "发送失败", "等待选择", "选择跳过", "选择终止"};
    // The first character is taken as a digit and used as an index: "1" gives 正在发送. An empty state
    // becomes -1, and both that and a digit past the table, such as "9", fall back to index 2, 完成.
    const int index = state.empty() ? -1 : state.front() - '0';
    return kTexts[index >= 0 && index < std::ssize(kTexts) ? index : kSendDone - '0'];
}

}  // namespace

std::string ConditionStateText(const RowBlock& condition) {
    const std::string_view state = condition[ConditionCell::State];
    if (state == kActive) return "激活";
    if (state == kPaused) return "暂停";
    if (state == kDeleted) return "删除";
    if (state == kTriggered) return "触发";
    return state == kHandedOver ? SendStateText(condition[ConditionCell::SendState]) : "未知";
}

std::string ConditionTriggerText(const RowBlock& condition, double tick) {
    // An order has one bound in use. The marker value in the "less or equal" cell says that this
    // one is unset, so the other is shown.
    return condition[ConditionCell::LessOrEqual] == kNoLessOrEqualPrice
               ? ">=" + FormatPrice(condition.Double(ConditionCell::GreaterOrEqual), tick)
               : "<=" + FormatPrice(condition.Double(ConditionCell::LessOrEqual), tick);
}

std::string WatchedPriceText(std::string_view code) {
    if (code == WatchedPrice::kLast) return "最新价";
    if (code == WatchedPrice::kBid) return "买入价";
    return code == WatchedPrice::kAsk ? "卖出价" : "未知";
}

bool IsConditionWaiting(const RowBlock& condition) {
    return condition[ConditionCell::State] == kActive || condition[ConditionCell::State] == kPaused;
}

bool IsConditionFinished(const RowBlock& condition) {
    const std::string_view state = condition[ConditionCell::State];
    // The state and the send state both use "2" with different meanings, so the send state counts
    // only together with kHandedOver. As in SendStateText, its first character decides.
    return state == kDeleted || (state == kHandedOver && condition[ConditionCell::SendState].starts_with(kSendDone));
}

ConditionModifyRecord ConditionModifyRecordOf(const RowBlock& condition) {
    ConditionModifyRecord record{.order = OrderInputOf(TermsOfConditionRow(condition))};
    // Set after OrderInputOf, which builds the whole order part and would otherwise overwrite it.
    record.order.focus = OrderFocus::Unchanged;
    CopyText(record.number, condition[ConditionCell::Number]);
    CopyText(record.watchedPrice, condition[ConditionCell::WatchedPrice]);
    // Both bounds are copied as the table's own text, including the marker for an unset one, so no
    // rounding to the tick creeps in.
    CopyText(record.lessOrEqualPrice, condition[ConditionCell::LessOrEqual]);
    CopyText(record.greaterOrEqualPrice, condition[ConditionCell::GreaterOrEqual]);
    CopyText(record.triggerCount, condition[ConditionCell::TriggerCount]);
    return record;
}
