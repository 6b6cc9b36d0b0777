#pragma once
// The account window's pages, and what the window knows of each without looking inside.

#include "bus/records/shortcut_records.h"

// The number of the tab's hot key. It is not the tab's index, which depends on the trader's rights.
enum class PageKind {
    None,
    Orders,
    Deals,
    Positions,
    PreOrders,
    Funds,
    Contracts,
    BatchOrders,
    ConditionOrders,
    ProfitLossOrders,
    RelatedOrders,
    CombinationOrders,
    CombinationPositions,
    CombinationContracts,
    OpenTriggerOrders,
};

struct PageInfo {
    PageKind kind;
    const char* tabText;
    unsigned templateId;
    ShortcutGroup shortcuts;
    // Sent when the tab is chosen while the page is marked for a query; null for none.
    const char* queryCommand;
    // The page is made when it is first used, not with the account window: it follows no table and does nothing at
    // the start, and what it shows comes from the replies to its own queries.
    bool madeAtFirstUse = false;
};

const PageInfo& InfoOf(PageKind kind);
// Whether the broker lets the trader have the page.
bool IsPageGranted(PageKind kind);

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
// Something was traded or cancelled, so positions and funds may have changed. The host sends it with each fill.
inline constexpr char kAccountChangedCommand[] = "_LedgerpaneFocus";
// The link is up, for the first time or again: whatever happened meanwhile was not pushed.
inline constexpr char kConnectedCommand[] = "_ConnectToServer";
