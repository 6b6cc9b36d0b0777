// What the modules ask of the account window.
#pragma once

#include <string>
#include <string_view>

// The commands with which the pages, and other modules, make a page query.
inline constexpr char kQueryOrdersCommand[] = "_LedgerpaneOrder";
inline constexpr char kQueryDealsCommand[] = "_LedgerpaneDeal";
inline constexpr char kQueryPositionsCommand[] = "_LedgerpaneAccount";
inline constexpr char kQueryPreOrdersCommand[] = "_LedgerpanePreOrder";
inline constexpr char kQueryFundsCommand[] = "_LedgerpaneFund";
inline constexpr char kQueryContractsCommand[] = "_LedgerpaneContract";
inline constexpr char kQueryCombinationOrdersCommand[] = "_LedgerpaneCombinOrder";
inline constexpr char kQueryCombinationPositionsCommand[] = "_LedgerpaneCombinePosition";
inline constexpr char kQueryCombinationContractsCommand[] = "_LedgerpaneCombineContract";

// The lists that show whether a request of unknown outcome arrived: the orders, deals and positions always, and the
// list of the resting, combination or pre-orders where one of those was sent or deleted.
enum class ListsToCheck { Trading, ProfitLoss, Conditions, Combinations, PreOrders };
// Its one item is the ListsToCheck. The pages query at once, whether they are shown or not.
inline constexpr char kQueryListsToCheckCommand[] = "_LedgerpaneQueryToCheck";

// After a request of unknown outcome, from the host's thread: has the account window query the lists that would show
// it, and gives the words that tell the trader so, to follow the words that name what to check. While the trade link
// is down nothing is asked: the host has the lists queried again once it is back. The linked-order service does the
// same for its own orders, so a window that reads its result need not.
std::string QueryListsToCheck(ListsToCheck lists = ListsToCheck::Trading);
