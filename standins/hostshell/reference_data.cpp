/*
 * Loads what the terminal must know before trading: exchanges, contracts, trading codes, order
 * types and combinations, and from these the built-in contract groups. LoadReferenceData empties
 * the lists of the previous login, then sends one query after another and passes each reply to a
 * Fill, which either parses the rows into records or hands them to a named global table.
 * LoadContractGroups comes after it, because FillBuiltinGroups goes through the contracts loaded
 * there.
 */
#include "standins/hostshell/reference_data.h"

#include "bus/calls/table_calls.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/exchange_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/files.h"
#include "bus/quotation/contract_groups.h"
#include "bus/records/global_tables.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "bus/tables/global_table_set.h"
#include "requests/reference_queries.h"
#include "requests/reply.h"

namespace {

// The enum's values are the positions of the cells in the reply, so the two must change together.
// A flag is set by any number other than 0.
ExchangeRecord ParseExchange(const RowBlock& row) {
    using enum ExchangeCell;
    ExchangeRecord exchange{.isMainSeat = row.Int(IsMainSeat) != 0,
                            .takesMarketOrders = row.Int(TakesMarketOrders) != 0,
                            .hasCloseToday = row.Int(HasCloseToday) != 0,
                            .hasCombinations = row.Int(HasCombinations) != 0,
                            .isLinked = row.Int(IsLinked) != 0};
    CopyText(exchange.code, row[Code]);
    CopyText(exchange.name, row[Name]);
    CopyText(exchange.shortName, row[ShortName]);
    CopyText(exchange.seat, row[Seat]);
    return exchange;
}

IndexContractRecord ParseIndex(const RowBlock& row) {
    using enum IndexContractCell;
    IndexContractRecord index{.priceTick = row.Double(PriceTick)};
    CopyText(index.exchange, row[Exchange]);
    CopyText(index.contract, row[Code]);
    CopyText(index.name, row[Name]);
    return index;
}

OrderTypeRule ParseOrderType(const RowBlock& row) {
    using enum OrderTypeCell;
    OrderTypeRule rule;
    CopyText(rule.exchange, row[Exchange]);
    CopyText(rule.priceType, row[PriceType]);
    CopyText(rule.timeCondition, row[TimeCondition]);
    CopyText(rule.productKind, row[ProductKind]);
    return rule;
}

CombineStrategyRecord ParseStrategy(const RowBlock& row) {
    using enum CombinationStrategyCell;
    // The count comes from the gateway and is limited to the size of the legs array, so code that
    // loops up to legCount stays inside it.
    CombineStrategyRecord strategy{.legCount = std::clamp(row.Int(LegCount), 0, kMaxCombinationLegs)};
    CopyText(strategy.exchange, row[Exchange]);
    CopyText(strategy.kind, row[Kind]);
    CopyText(strategy.combineType, row[CombineType]);
    CopyText(strategy.buySell, row[BuySell]);
    CopyText(strategy.openClose, row[OpenClose]);
    int firstCell = static_cast<int>(FirstLeg);
    // Fills every slot, not just legCount of them. The legs lie one after another in the row: the
    // second leg's ratio is in cell FirstLeg + kStrategyLegCellCount + Ratio.
    for (StrategyLeg& leg : strategy.legs) {
        const auto cell = [&](StrategyLegCell legCell) { return row[firstCell + static_cast<int>(legCell)]; };
        CopyText(leg.buySell, cell(StrategyLegCell::BuySell));
        CopyText(leg.openClose, cell(StrategyLegCell::OpenClose));
        leg.ratio = ToInt(cell(StrategyLegCell::Ratio));
        firstCell += kStrategyLegCellCount;
    }
    return strategy;
}

CombineContractRecord ParseCombination(const RowBlock& row) {
    using enum CombinationContractCell;
    CombineContractRecord contract{.maxQuantity = row.Int(MaxQuantity),
                                   .priceTick = row.Double(PriceTick),
                                   .legCount = std::clamp(row.Int(LegCount), 0, kMaxCombinationLegs)};
    CopyText(contract.exchange, row[Exchange]);
    CopyText(contract.kind, row[Kind]);
    CopyText(contract.kindName, row[KindName]);
    CopyText(contract.code, row[Code]);
    // Relies on the leg cells following Leg1 without a gap, kMaxCombinationLegs of them.
    for (int leg = 0; leg < kMaxCombinationLegs; ++leg) CopyText(contract.legs[leg], row[static_cast<int>(Leg1) + leg]);
    return contract;
}

template <class Record>
bool Fill(RecordTable<Record>& table, const OwnedRequest& reply, int cellCount, Record (*parse)(const RowBlock&),
          std::string& error) {
    // No reply means that the query failed and has already put its reason into error.
    const std::optional<RowChain> rows = reply ? ReadReplyRows(*reply, ListLayout(cellCount), error) : std::nullopt;
    if (!rows) return false;
    // Cleared only once the whole reply has been read, so a failed query or an unreadable reply
    // leaves the former records in place. A list without rows is a success and leaves the table
    // empty.
    table.Clear();
    for (const RowBlock& row : *rows) {
        if (!table.Add(parse(row))) throw std::bad_alloc();
    }
    return true;
}

// For the tables that are kept as rows under a name: the reply goes into the table without a
// record type or a parser.
bool Fill(std::string_view table, const OwnedRequest& reply, int cellCount, std::string& error) {
    return reply && ReceiveTableQuery(table, kFirstListField, cellCount, *reply, error);
}

// Only what is empty: the trader may have rearranged the others.
void FillBuiltinGroups() {
    // The groups that were empty when their first contract came. A group's count stops being 0
    // after one addition, so without this set its second contract would be taken for the trader's
    // own arrangement and left out. The type belongs to the key because an exchange's futures and
    // its combinations share one name.
    std::set<std::pair<GroupType, std::string>> filling;
    const auto add = [&](GroupType type, std::string_view name, std::string_view exchange, std::string_view contract) {
        const GroupRecord* group = GetContractGroup(type, name);
        // An exchange without a name, or a name without a group, has nowhere to put the contract.
        if (name.empty() || !group) return;
        if (group->count == 0) filling.emplace(type, name);
        // A contract that cannot be added is passed over and does not keep the others out.
        std::string ignored;
        if (filling.contains({type, std::string(name)})) {
            AddContractInGroup(type, name, MakeGroupContract(exchange, contract), ignored);
        }
    };
    for (const RowBlock& row : GetContractInfo()) {
        const std::string_view exchange = row[ContractCell::Exchange];
        add(GroupType::Futures, GetExchangeName(exchange), exchange, row[ContractCell::Code]);
    }
    for (const IndexContractRecord& index : GetIndexContracts()) {
        add(GroupType::Futures, kIndexGroupName, FieldText(index.exchange), FieldText(index.contract));
    }
    for (const CombineContractRecord& contract : GetCombineContracts()) {
        const std::string_view exchange = FieldText(contract.exchange);
        add(GroupType::Combinations, GetExchangeName(exchange), exchange, FieldText(contract.code));
    }
}

}  // namespace

bool LoadReferenceData(std::string& error) {
    GlobalTableSet& tables = *GetGlobalTableSet();  // a login has succeeded, so there is a communication module
    tables.queryOnceFlags = {};
    tables.combineOrders.Clear();
    tables.combinePositions.Clear();
    // These belong to the account or to the day, and are not filled again here. Emptying them
    // before the first query means that rows of an earlier login are gone even if the loading
    // fails.
    for (const std::string_view table :
         {kOrderTable, kDealTable, kPositionTable, kPreOrderTable, kConditionOrderTable, kProfitLossOrderTable,
          kHistoryDealTable, kMoneyHistoryTable, kBankAccountTable}) {
        ClearTableRecord(table);
    }
    // The first failure ends the chain: later queries are not sent, error holds the reason, and
    // the tables filled so far keep their new contents. Calling the function again starts from the
    // first query.
    return Fill(tables.exchanges, QueryExchangeDetails(error), kExchangeCellCount, ParseExchange, error) &&
           Fill(kContractTable, QueryContracts(error), kContractCellCount, error) &&
           Fill(kTradingCodeTable, QueryTradingCodes(error), kTradingCodeCellCount, error) &&
           Fill(tables.indexContracts, QueryCommodityIndex(error), kIndexContractCellCount, ParseIndex, error) &&
           Fill(tables.orderTypeRules, QueryOrderTypes(error), kOrderTypeCellCount, ParseOrderType, error) &&
           Fill(tables.combineStrategies, QueryCombinationStrategies(error), kCombinationStrategyCellCount,
                ParseStrategy, error) &&
           Fill(tables.combineContracts, QueryCombinationContracts(error), kCombinationContractCellCount,
                ParseCombination, error);
}

bool LoadContractGroups(std::string& error) {
    const bool loaded = LoadOptionalContracts(GetHostFolder() + "\\Data", error);
    // Runs after the loading, so that groups which got their contracts from there are no longer
    // empty and are left as they are. It also runs when the loading failed: the built-in groups
    // are then still usable, and the result reports the failure.
    FillBuiltinGroups();
    return loaded;
}
