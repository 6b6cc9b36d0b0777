/*
 * Holds one constant table row for each account page and answers two questions about a page kind.
 * InfoOf finds the row by its kind, and CQueryPage takes its shortcuts and its first-use rule from
 * there. IsPageGranted does not read the table: it maps the kind to a menu item and asks for that
 * right anew at each call.
 */
#include "ledgerpane/page/page_kind.h"

#include <algorithm>
#include <stdexcept>

#include "bus/calls/global_data_calls.h"
#include "resources/ledgerpane_ids.h"

namespace {

using Group = ShortcutGroup;
using enum PageKind;
constexpr bool kAtFirstUse = true;

// The character after & is the kind's number as one hexadecimal digit: RelatedOrders is 10 and has
// A, OpenTriggerOrders is 14 and has E. A row that leaves out the last value gets false from
// PageInfo.
constexpr PageInfo kPages[] = {
    {Orders, "&1查委托", IDD_ORDER_PAGE, Group::Orders, kQueryOrdersCommand},
    {Deals, "&2查成交", IDD_DEAL_PAGE, Group::Deals, kQueryDealsCommand},
    {Positions, "&3查持仓", IDD_POSITION_PAGE, Group::Positions, kQueryPositionsCommand},
    {PreOrders, "&4查预埋", IDD_PRE_ORDER_PAGE, Group::PreOrders, kQueryPreOrdersCommand},
    {Funds, "&5查资金", IDD_FUND_PAGE, Group::Funds, kQueryFundsCommand, kAtFirstUse},
    {Contracts, "&6查合约", IDD_CONTRACT_PAGE, Group::Contracts, kQueryContractsCommand, kAtFirstUse},
    {BatchOrders, "&7查批量", IDD_BATCH_PAGE, Group::BatchOrders, nullptr},
    {ConditionOrders, "&8查条件单", IDD_CONDITION_PAGE, Group::ConditionOrders, nullptr},
    {ProfitLossOrders, "&9查盈损单", IDD_PROFIT_LOSS_PAGE, Group::ProfitLossOrders, nullptr},
    {RelatedOrders, "&A关联查询", IDD_RELATED_PAGE, Group::RelatedOrders, nullptr, kAtFirstUse},
    {CombinationOrders, "&B查组合委托", IDD_COMBINATION_ORDER_PAGE, Group::CombinationOrders,
     kQueryCombinationOrdersCommand, kAtFirstUse},
    {CombinationPositions, "&C查组合持仓", IDD_COMBINATION_POSITION_PAGE, Group::CombinationPositions,
     kQueryCombinationPositionsCommand, kAtFirstUse},
    {CombinationContracts, "&D查组合合约", IDD_COMBINATION_CONTRACT_PAGE, Group::CombinationContracts,
     kQueryCombinationContractsCommand, kAtFirstUse},
    {OpenTriggerOrders, "&E查开盘触发", IDD_OPEN_TRIGGER_PAGE, Group::OpenTriggerOrders, nullptr},
};

}  // namespace

const PageInfo& InfoOf(PageKind kind) {
    const auto found = std::ranges::find(kPages, kind, &PageInfo::kind);
    // PageKind::None has no row and ends here, as would a kind added to the enum but not to the
    // table.
    if (found == std::end(kPages)) throw std::out_of_range("no such account page");
    return *found;
}

bool IsPageGranted(PageKind kind) {
    switch (kind) {
        case BatchOrders: return QueryAvailableMenuItem(MenuItem::BatchOrders);
        // A profit/loss order lives on as condition orders.
        case ConditionOrders:
            // Either right is enough, so a trader with only the profit/loss right gets this page
            // too.
            return QueryAvailableMenuItem(MenuItem::ConditionOrders) ||
                   QueryAvailableMenuItem(MenuItem::ProfitLossOrders);
        case ProfitLossOrders:
        case RelatedOrders: return QueryAvailableMenuItem(MenuItem::ProfitLossOrders);
        case CombinationOrders:
        case CombinationPositions:
        case CombinationContracts: return QueryAvailableMenuItem(MenuItem::CombinationOrders);
        case OpenTriggerOrders: return QueryAvailableMenuItem(MenuItem::OpenTriggerOrders);
        // These pages need no right. A new kind also lands here, and is granted to everyone until
        // it gets a case.
        default: return true;
    }
}
