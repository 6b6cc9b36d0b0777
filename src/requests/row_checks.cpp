/*
 * Judges rows that the server sent before they are used. The fault checks return no value for a
 * good row, otherwise a text about the first cell that failed. The key functions give the text by
 * which a list finds duplicates, and the unknown-contract functions report a contract without
 * rejecting its row. They share the small number tests at the top and keep no state of their own,
 * though the contract and account checks read the terminal's data. Total and subtotal rows take
 * their own path, since they lack cells that ordinary rows must fill.
 */
#include "requests/row_checks.h"

#include <algorithm>

#include "bus/calls/global_data_calls.h"
#include "bus/cells/bank_cells.h"
#include "bus/cells/combination_cells.h"
#include "bus/cells/condition_cells.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/deal_cells.h"
#include "bus/cells/order_cells.h"
#include "bus/cells/position_cells.h"
#include "bus/cells/pre_order_cells.h"
#include "bus/cells/profit_loss_cells.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/text.h"
#include "bus/wire_line.h"

namespace {

// More would overflow the sums of a page.
constexpr std::size_t kMaxDigits = 9;
// What a double holds exactly: a sum of money of more digits could not be shown as it was sent.
constexpr std::size_t kMaxAmountDigits = 15;

// Digits with at most one point, the whole part no longer than `maxWholeDigits`.
bool IsUnsignedDecimal(std::string_view text, std::size_t maxWholeDigits) {
    // "12.50" splits into "12" and "50". In "1.2.3" the second point stays in the fraction, "2.3",
    // which is then not all digits. The length of the fraction is not limited.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
    return whole.size() <= maxWholeDigits && IsDigits(whole) && (point == text.npos || IsDigits(fraction));
}

// A count of lots that may be none.
bool IsLots(std::string_view text) {
    return IsDigits(text) && text.size() <= kMaxDigits;
}

// A code that is not in the contract table still counts as known when an exchange is found for it
// as a combination.
bool IsKnownContract(std::string_view contract) {
    return FindContractRow(contract) || !GetCombinationExchange(contract).empty();
}

// A contract that the terminal does not know is no damage: see UnknownContract.
std::optional<std::string> FaultOfContract(std::string_view contract) {
    if (contract.empty()) return "合约为空";
    return std::nullopt;
}

// The result is the bare code, not a sentence. An empty contract gives none, so rows without one,
// such as position subtotals, are not reported.
std::optional<std::string> UnknownContract(std::string_view contract) {
    if (contract.empty() || IsKnownContract(contract)) return std::nullopt;
    return std::string(contract);
}

// Cells are tried in the order given, so that order decides which of several empty cells the text
// names.
std::optional<std::string> FirstEmpty(const RowBlock& row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [cell, name] : cells) {
        if (row.Text(cell).empty()) return Format("%s为空", name);
    }
    return std::nullopt;
}

// The fault, key and contract functions for listed deals all ask here, so they agree on which row
// is the total.
bool IsDealTotal(const RowBlock& deal) {
    return deal[DealCell::ExchangeName] == "合计";
}

// Both cells must be empty. A row that lacks just one of them counts as a real position, and
// FaultOfPositionRow then rejects it for the empty cell.
bool IsPositionSubtotal(const RowBlock& position) {
    return position[PositionCell::Contract].empty() && position[PositionCell::TradingCode].empty();
}

// Gives cells of different enums one pair type, which lets a braced list of them be looped over or
// passed to FirstEmpty and FirstNotNumber.
template <class Cell>
std::pair<int, const char*> Named(Cell cell, const char* name) {
    return {static_cast<int>(cell), name};
}

// The first of the cells that holds something other than a number as a whole: "3460abc" and a number that the fitting
// of its line cut short are no numbers. An empty cell holds none, and passes.
std::optional<std::string> FirstNotNumber(const RowBlock& row,
                                          std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [cell, name] : cells) {
        const std::string_view text = row.Text(cell);
        // Since an empty cell passes, a value that must be there needs FirstEmpty or a stricter
        // test as well.
        if (!text.empty() && !WholeDecimal(text)) return Format("%s“%s”不是数字", name, QuotedField(text));
    }
    return std::nullopt;
}

}  // namespace

bool IsPositiveWholeNumber(std::string_view text) {
    // "007" passes and "000" fails, having nothing but zeros. Leading zeros count towards the nine
    // digits, so "0000000001" fails.
    return IsDigits(text) && text.size() <= kMaxDigits && text.find_first_not_of('0') != text.npos;
}

bool IsPositiveNumber(std::string_view text) {
    // "0.05" passes on its 5; "0.00" holds only zeros and a point and fails. A minus sign fails
    // too.
    return IsUnsignedDecimal(text, kMaxDigits) && text.find_first_not_of("0.") != text.npos;
}

bool IsAmount(std::string_view text) {
    // One leading minus is taken off, so "-1200.50" is tested as "1200.50", while "--5" still has
    // a minus and fails. Zero passes, unlike in IsPositiveNumber.
    return IsUnsignedDecimal(text.starts_with('-') ? text.substr(1) : text, kMaxAmountDigits);
}

std::optional<std::string> FaultOfOrderRow(const RowBlock& order) {
    using enum OrderCell;
    if (!IsDigits(order[Number])) return Format("委托号“%s”不是数字", QuotedField(order[Number]));
    if (auto empty = FirstEmpty(order, {Named(Exchange, "交易所"), Named(Seat, "席位"), Named(OrderingSeat, "下单席位"),
                                        Named(Contract, "合约"), Named(Status, "状态"), Named(BuySell, "买卖"),
                                        Named(OpenClose, "开平")})) {
        return empty;
    }
    // Zero passes here, whereas a deal must have at least one lot.
    if (!IsDigits(order[Quantity]) || order[Quantity].size() > kMaxDigits) {
        return Format("委托数量“%s”无效", QuotedField(order[Quantity]));
    }
    // These cells may be empty, but what they hold must be readable as a number.
    return FirstNotNumber(order, {Named(Price, "委托价格"), Named(DealtQuantity, "成交数量"),
                                  Named(DealPrice, "成交均价"), Named(RemainingQuantity, "未成交数量")});
}

std::optional<std::string> FaultOfDealRow(const RowBlock& deal) {
    using enum DealCell;
    if (!IsDigits(deal[Number])) return Format("成交号“%s”不是数字", QuotedField(deal[Number]));
    if (auto empty = FirstEmpty(deal, {Named(Exchange, "交易所"), Named(OrderNumber, "委托号"), Named(Contract, "合约"),
                                       Named(BuySell, "买卖"), Named(OpenClose, "开平")})) {
        return empty;
    }
    // Quantity and price must both be above zero: a deal of 0 lots or at "0.00" is rejected.
    if (!IsPositiveWholeNumber(deal[Quantity])) return Format("成交数量“%s”无效", QuotedField(deal[Quantity]));
    if (!IsPositiveNumber(deal[Price])) return Format("成交价格“%s”无效", QuotedField(deal[Price]));
    return std::nullopt;
}

std::optional<std::string> FaultOfProfitLossRow(const RowBlock& order) {
    const std::string_view number = order[ProfitLossCell::Number];
    // The positive test also rejects the number 0, with the same text as for something that is no
    // number.
    if (!IsPositiveWholeNumber(number)) return Format("盈损单号“%s”不是数字", QuotedField(number));
    return std::nullopt;
}

std::optional<std::string> FaultOfConditionRow(const RowBlock& order) {
    const std::string_view number = order[ConditionCell::Number];
    if (!IsPositiveWholeNumber(number)) return Format("条件单号“%s”不是数字", QuotedField(number));
    return std::nullopt;
}

std::optional<std::string> FaultOfCombinationOrderRow(const RowBlock& order) {
    using enum CombinationOrderCell;
    const std::string_view number = order[Number];
    // The number needs digits only, so 0 passes. The cells below may be empty.
    if (!IsDigits(number)) return Format("组合委托号“%s”不是数字", QuotedField(number));
    return FirstNotNumber(order, {Named(Progress, "进度"), Named(ExchangeNumber, "交易所委托号"),
                                  Named(RemainingQuantity, "未成交数量"), Named(DealtQuantity, "成交数量"),
                                  Named(DealPrice, "成交均价"), Named(Quantity, "委托数量"), Named(Price, "委托价差")});
}

std::optional<std::string> FaultOfCombinationPositionRow(const RowBlock& position) {
    using enum CombinationPositionCell;
    return FirstNotNumber(
        position, {Named(BuyQuantity, "买持仓"), Named(TodayBuyQuantity, "今买持仓"), Named(SellQuantity, "卖持仓"),
                   Named(TodaySellQuantity, "今卖持仓"), Named(BuyPrice, "买均价"), Named(SellPrice, "卖均价"),
                   Named(BuyMargin, "买保证金"), Named(SellMargin, "卖保证金")});
}

// Tests the form of the number alone. Comparing it with the number that was sent would need the
// request, which this signature does not carry.
std::optional<std::string> FaultOfDeletedNumber(const RowBlock& reply) {
    constexpr int kNumberCell = 0;
    const std::string_view number = reply.Text(kNumberCell);
    if (!IsDigits(number)) return Format("删除的单号“%s”不是数字", number);
    return std::nullopt;
}

std::optional<std::string> FaultOfTransferResult(const RowBlock& result) {
    using enum TransferResultCell;
    const std::string_view account = result[Account];
    // The account must match the login's exactly, as text; a result for another account says
    // nothing about this transfer.
    if (account != FieldText(GetLoginInfo().account)) return Format("资金帐号“%s”不是登录的帐号", QuotedField(account));
    if (result[SerialNumber].empty()) return "流水号为空";
    return std::nullopt;
}

std::optional<std::string> FaultOfCancelledNumber(std::string_view replied, std::string_view cancelled) {
    // Digits are tested first, so two equal texts that are no numbers do not pass as a match. Both
    // sides are trimmed, so " 123 " matches "123", but the comparison is of text: "0123" and "123"
    // differ.
    if (!IsDigits(TrimText(replied))) return Format("委托号“%s”不是数字", replied);
    if (TrimText(replied) != TrimText(cancelled)) return Format("委托号“%s”不是所撤的委托号%s", replied, cancelled);
    return std::nullopt;
}

// The second argument means that this does not fit RowFault directly: wrap it in a lambda that
// holds the cancelled number. The number is checked first, so a reply about another order is
// reported as that and not as an empty cell.
std::optional<std::string> FaultOfCancelReply(const RowBlock& reply, std::string_view cancelledNumber) {
    using enum CancelCell;
    if (auto fault = FaultOfCancelledNumber(reply[Number], cancelledNumber)) return fault;
    return FirstEmpty(reply, {Named(Exchange, "交易所"), Named(OrderingSeat, "下单席位"), Named(Status, "状态")});
}

std::optional<std::string> FaultOfListedDeal(const RowBlock& deal) {
    // The total is let through before the tests for a single deal, which demand a number, a
    // contract and a side.
    if (IsDealTotal(deal)) return std::nullopt;
    return FaultOfDealRow(deal);
}

std::optional<std::string> FaultOfPositionRow(const RowBlock& position) {
    using enum PositionCell;
    // The buy and sell quantities go through IsLots even when empty; today's quantities, in the
    // next loop, may be left empty.
    for (const auto& [cell, name] : {Named(BuyQuantity, "买持仓"), Named(SellQuantity, "卖持仓")}) {
        if (!IsLots(position.Text(cell))) return Format("%s“%s”无效", name, QuotedField(position.Text(cell)));
    }
    for (const auto& [cell, name] : {Named(TodayBuyQuantity, "今买持仓"), Named(TodaySellQuantity, "今卖持仓")}) {
        if (!position.Text(cell).empty() && !IsLots(position.Text(cell))) {
            return Format("%s“%s”无效", name, QuotedField(position.Text(cell)));
        }
    }
    if (auto fault = FirstNotNumber(
            position, {Named(BuyPrice, "买均价"), Named(SellPrice, "卖均价"), Named(OpenAverage, "开仓均价"),
                       Named(HoldAverage, "持仓均价"), Named(LastPrice, "最新价")})) {
        return fault;
    }
    // This place matters. The numbers above are checked for subtotals too; further up, a subtotal
    // with a garbled quantity would get in. Further down, each subtotal would be rejected for its
    // empty contract and trading code.
    if (IsPositionSubtotal(position)) return std::nullopt;
    if (auto empty = FirstEmpty(position,
                                {Named(Exchange, "交易所"), Named(TradingCode, "交易编码"), Named(Contract, "合约")})) {
        return empty;
    }
    // Only the two known codes pass, since any other would leave open which side the position is
    // on.
    if (position[Direction] != BuySell::kBuy && position[Direction] != BuySell::kSell) {
        return Format("买卖“%s”无效", QuotedField(position[Direction]));
    }
    return std::nullopt;
}

std::optional<std::string> FaultOfListedConditionOrder(const RowBlock& order) {
    using enum ConditionCell;
    // Starts from the number check of FaultOfConditionRow and adds the cells that a listed order
    // must have.
    if (auto fault = FaultOfConditionRow(order)) return fault;
    if (auto empty = FirstEmpty(order, {Named(Exchange, "交易所"), Named(BuySell, "买卖"), Named(OpenClose, "开平"),
                                        Named(State, "状态")})) {
        return empty;
    }
    if (!IsPositiveWholeNumber(order[Quantity])) return Format("委托数量“%s”无效", QuotedField(order[Quantity]));
    // Either condition price may be empty, as an order can be bound on one side only.
    if (auto fault = FirstNotNumber(order, {Named(Price, "委托价格"), Named(LessOrEqual, "小于等于条件价"),
                                            Named(GreaterOrEqual, "大于等于条件价")})) {
        return fault;
    }
    // Only an empty contract is a fault. One that the terminal does not know passes here and is
    // reported by UnknownContractOfConditionOrder.
    return FaultOfContract(order[Contract]);
}

std::optional<std::string> FaultOfListedProfitLossOrder(const RowBlock& order) {
    using enum ProfitLossCell;
    if (auto fault = FaultOfProfitLossRow(order)) return fault;
    if (auto empty = FirstEmpty(order, {Named(Exchange, "交易所"), Named(BuySell, "买卖"), Named(State, "状态")})) {
        return empty;
    }
    if (!IsPositiveWholeNumber(order[Quantity])) return Format("数量“%s”无效", QuotedField(order[Quantity]));
    // Stop loss, take profit and the other prices here may each be empty; text that is no number
    // is what fails.
    if (auto fault =
            FirstNotNumber(order, {Named(Price, "委托价格"), Named(BasePrice, "成交价"), Named(StopLoss, "止损价"),
                                   Named(TakeProfit, "止盈价"), Named(CloseOffset, "平仓反向价位")})) {
        return fault;
    }
    return FaultOfContract(order[Contract]);
}

std::optional<std::string> FaultOfTransferRecord(const RowBlock& record) {
    using enum TransferRecordCell;
    if (record[SerialNumber].empty()) return "流水号为空";
    // IsPositiveNumber allows nine digits before the point: 999999999.99 passes, 1000000000 does
    // not.
    if (!IsPositiveNumber(record[Amount])) return Format("转帐金额“%s”无效", QuotedField(record[Amount]));
    return std::nullopt;
}

std::optional<std::string> FaultOfBookedWithdrawal(const RowBlock& booking) {
    using enum BookedWithdrawalCell;
    if (booking[SerialNumber].empty()) return "流水号为空";
    // The same limits hold as for the amount of a transfer record.
    if (!IsPositiveNumber(booking[Amount])) return Format("出金金额“%s”无效", QuotedField(booking[Amount]));
    return std::nullopt;
}

std::optional<std::string> KeyOfOrderRow(const RowBlock& order) {
    // The exchange is part of the key: order 12 on two exchanges gives two keys and both rows
    // stand, while order 12 twice on one exchange is a duplicate.
    return Format("委托%s（交易所%s）", order[OrderCell::Number], order[OrderCell::Exchange]);
}

std::optional<std::string> KeyOfDealRow(const RowBlock& deal) {
    // Without a key, a total is left out of the search for duplicates.
    if (IsDealTotal(deal)) return std::nullopt;
    return Format("成交%s（交易所%s）", deal[DealCell::Number], deal[DealCell::Exchange]);
}

std::optional<std::string> KeyOfPositionRow(const RowBlock& position) {
    using enum PositionCell;
    if (IsPositionSubtotal(position)) return std::nullopt;
    // All six cells tell positions apart. Without the direction, for example, a buy and a sell
    // position in one contract would share a key, and the whole list would be refused as holding a
    // duplicate.
    return Format("持仓%s（交易所%s，席位%s，交易编码%s，买卖%s，投保%s）", position[Contract], position[Exchange],
                  position[Seat], position[TradingCode], position[Direction], position[Hedge]);
}

std::optional<std::string> KeyOfConditionRow(const RowBlock& order) {
    // The number alone is the key, so two rows with the same number clash even if their exchanges
    // differ.
    return Format("条件单%s", order[ConditionCell::Number]);
}

std::optional<std::string> KeyOfProfitLossRow(const RowBlock& order) {
    return Format("盈损单%s", order[ProfitLossCell::Number]);
}

std::optional<std::string> KeyOfPreOrderRow(const RowBlock& order) {
    return Format("预埋单%s", order[PreOrderCell::Number]);
}

std::optional<std::string> KeyOfContractRow(const RowBlock& contract) {
    // The exchange is not in the key, so a code may come once in the whole list.
    return Format("合约%s", contract[ContractCell::Code]);
}

std::optional<std::string> UnknownContractOfDeal(const RowBlock& deal) {
    // The total is sorted out first, so whatever its contract cell holds is not reported as an
    // unknown contract.
    return IsDealTotal(deal) ? std::nullopt : UnknownContract(deal[DealCell::Contract]);
}

std::optional<std::string> UnknownContractOfPosition(const RowBlock& position) {
    // Subtotals need no test here: their contract is empty, and UnknownContract gives none for
    // that.
    return UnknownContract(position[PositionCell::Contract]);
}

std::optional<std::string> UnknownContractOfConditionOrder(const RowBlock& order) {
    return UnknownContract(order[ConditionCell::Contract]);
}

std::optional<std::string> UnknownContractOfProfitLossOrder(const RowBlock& order) {
    return UnknownContract(order[ProfitLossCell::Contract]);
}

// Asks for the two cells that identify a contract and leaves its other cells unjudged.
std::optional<std::string> FaultOfContractRow(const RowBlock& contract) {
    using enum ContractCell;
    if (auto empty = FirstEmpty(contract, {Named(Exchange, "交易所"), Named(Code, "合约代码")})) return empty;
    return std::nullopt;
}
