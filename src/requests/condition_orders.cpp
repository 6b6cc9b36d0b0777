#include "requests/condition_orders.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/condition_cells.h"
#include "bus/contracts/contract_lookup.h"
#include "bus/contracts/prices.h"
#include "requests/market_price.h"
#include "requests/order_prompts.h"
#include "requests/request.h"
#include "requests/row_checks.h"
#include "winkit/app.h"

namespace {

constexpr char kChangeUndecodable[] = "接收条件单修改异常错误！";
constexpr std::string_view kDeletedState = "d";

// What placing and changing have in common. The last five would hold conditions that the terminal does not offer.
std::array<ItemText, 17> ConditionItems(const OrderTerms& order, const ConditionTrigger& trigger) {
    const std::string hedge = AdjustHedgeFlagForCzce(order.exchange, order.hedge, order.openClose);
    // clang-format off
    return {order.contract, order.exchange, order.seat, order.tradingCode,
            order.buySell, order.openClose, hedge, order.quantity, order.price,
            trigger.watchedPrice, trigger.lessOrEqualPrice, trigger.greaterOrEqualPrice,
            "0", "-1", "-1", "0", ""};
    // clang-format on
}

// `evenIfMet` is a Flag: whether the trader has agreed to a condition that already holds.
int PostConditionOrder(const ReplyTarget& target, OrderTerms order, const ConditionTrigger& trigger,
                       std::string_view evenIfMet, RequestRoute route, std::string& error) {
    if (IsZeroPrice(RoundPrice(ToDouble(order.price)))) {
        const std::optional<std::string> price = PriceForMarketOrder(order, error);
        if (!price) return 0;
        order.price = *price;
    }
    return Request("异步发送条件单", route, target)
        .Add(FunctionCode::SendConditionOrder, kOneRecord,
             {ConditionItems(order, trigger), evenIfMet, trigger.count, Blanks<3>(),
              GetContractCurrencyCode(order.exchange, order.contract)})
        .Post(error);
}

void OfferToSendAnyway(std::string_view module, const RowBlock& row) {
    if (AppMessageBox("下条件单时, 触发条件已经满足。是否继续？", MB_YESNO | MB_ICONQUESTION) != IDYES) return;

    const OrderTerms order = TermsOfConditionRow(row);
    const ConditionTrigger trigger{.watchedPrice = row[ConditionCell::WatchedPrice],
                                   .lessOrEqualPrice = row[ConditionCell::LessOrEqual],
                                   .greaterOrEqualPrice = row[ConditionCell::GreaterOrEqual],
                                   .count = row[ConditionCell::TriggerCount]};
    const ReplyTarget target{module, kReceiveComData, kSendConditionOrderReply};
    if (std::string error; !PostConditionOrder(target, order, trigger, Flag::kYes, kUrgentRequest, error)) {
        ShowOwnBox("错误", error, MB_OK | MB_SYSTEMMODAL);
    }
}

// A question whether to send it anyway has no number: the server has stored nothing.
std::optional<std::string> FaultOfSentConditionRow(const RowBlock& row) {
    return row[ConditionCell::AlreadyMet] == Flag::kYes ? std::nullopt : FaultOfConditionRow(row);
}

SendResult<RowChain> ReadRowOrHint(RequestRecord& record, const RowLayout& layout, std::string& error,
                                   RowFault fault = FaultOfConditionRow) {
    SendResult<RowChain> sent = ReadSentRow(record, layout, kCheckSent, error, fault);
    if (!sent.IsSent()) SetHintText(HintType::Error, error);
    return sent;
}

// Returns the hint, which is `hintFormat` with the order's number.
std::string StoreAndHint(const RowBlock& row, std::string_view hintFormat) {
    ModifyTableRecord(kConditionOrderTable, row, {ConditionCell::Number});
    std::string hint = Format(hintFormat, row[ConditionCell::Number]);
    SetHintText(HintType::OrderResult, hint);
    return hint;
}

SendResult<RowChain> ReceiveChange(RequestRecord& record, std::string_view hintFormat, std::string& error) {
    SendResult<RowChain> sent = ReadRowOrHint(record, RecordLayout(kConditionCellCount, kChangeUndecodable), error);
    if (sent.IsSent()) StoreAndHint(*sent.value, hintFormat);
    return sent;
}

bool SendAnswer(std::string_view name, FunctionCode function, const ConditionAnswer& answer, RequestRoute route,
                std::string& error) {
    Request request(name, route);
    return request.Add(function, kOneRecord, {answer.number, answer.answer, answer.detail}).CallChecked(error) !=
           nullptr;
}

}  // namespace

OrderTerms TermsOfConditionRow(const RowBlock& row) {
    return {.exchange = row[ConditionCell::Exchange],
            .contract = row[ConditionCell::Contract],
            .buySell = row[ConditionCell::BuySell],
            .openClose = row[ConditionCell::OpenClose],
            .hedge = row[ConditionCell::Hedge],
            .quantity = row[ConditionCell::Quantity],
            .price = row[ConditionCell::Price],
            .tradingCode = row[ConditionCell::TradingCode],
            .seat = row[ConditionCell::Seat]};
}

int QueryConditionOrders(const ReplyTarget& target, std::string& error, RequestRoute route) {
    return Request("查询条件单", route, target)
        .Add(FunctionCode::QueryConditionOrders, kRecordList, {Blanks<2>()})
        .Post(error);
}

bool ReceiveQueryConditionOrders(RequestRecord& record, std::string& error) {
    // Unlike the other lists, an empty one replaces the table whatever message comes with it.
    return ReadListRows(record, ListLayout(kConditionCellCount), error,
                        {FaultOfListedConditionOrder, KeyOfConditionRow, UnknownContractOfConditionOrder}) &&
           ReceiveTableQuery(kConditionOrderTable, kFirstListField, kConditionCellCount, record, error);
}

int SendConditionOrder(const ReplyTarget& target, const OrderTerms& order, const ConditionTrigger& trigger,
                       std::string& error, RequestRoute route) {
    return PostConditionOrder(target, order, trigger, Flag::kNo, route, error);
}

SendResult<RowChain> ReceiveSendConditionOrder(RequestRecord& record, std::string& error) {
    SendResult<RowChain> sent =
        ReadRowOrHint(record, RecordLayout(kConditionCellCount, "接收条件单发送异常错误！"), error,
                      FaultOfSentConditionRow);
    if (!sent.IsSent()) return sent;
    const RowBlock& row = *sent.value;
    if (row[ConditionCell::AlreadyMet] == Flag::kYes) {
        OfferToSendAnyway(FieldText(record.replyModule), row);
        error.clear();
        return {Outcome::Refused};
    }
    AppMessageBox(StoreAndHint(row, "条件下单指令已发出！条件单号：%s"), kSuccessBox);
    return sent;
}

int ModifyConditionOrder(const ReplyTarget& target, std::string_view number, const OrderTerms& order,
                         const ConditionTrigger& trigger, std::string& error, RequestRoute route) {
    return Request("异步修改条件单", route, target)
        .Add(FunctionCode::ModifyConditionOrder, kOneRecord, {ConditionItems(order, trigger), number, trigger.count})
        .Post(error);
}

SendResult<RowChain> ReceiveModifyConditionOrder(RequestRecord& record, std::string& error) {
    return ReceiveChange(record, "修改条件单指令已发出！条件单号：%s", error);
}

int SetConditionOrderState(const ReplyTarget& target, std::string_view number, ConditionSwitch change,
                           std::string& error, RequestRoute route) {
    const std::string_view active = change == ConditionSwitch::Activate ? Flag::kYes : Flag::kNo;
    return Request("异步修改条件单状态", route, target)
        .Add(FunctionCode::SetConditionOrderState, kOneRecord, {number, active})
        .Post(error);
}

SendResult<RowChain> ReceiveSetConditionOrderState(RequestRecord& record, std::string& error) {
    return ReceiveChange(record, "修改条件单状态指令已发出！条件单号：%s", error);
}

int DropConditionOrder(const ReplyTarget& target, std::string_view number, std::string& error, RequestRoute route) {
    return Request("异步删除条件单", route, target)
        .Add(FunctionCode::DropConditionOrder, kOneRecord, {number})
        .Post(error);
}

SendResult<std::string> ReceiveDropConditionOrder(RequestRecord& record, std::string& error) {
    SendResult<std::string> dropped = ReadDeletedNumber(record, error);
    if (!dropped.IsSent()) {
        SetHintText(HintType::Error, error);
        return dropped;
    }

    const std::string& number = dropped.value;
    if (const RowChain row = GetTableRecord(kConditionOrderTable, {{ConditionCell::Number, number}})) {
        row->Set(ConditionCell::State, kDeletedState);
        // For a deleted condition order the global data takes the key's value after its column.
        SendBus(kGlobalData, "_ModifyTableRecord", {kConditionOrderTable, row.First(), ConditionCell::Number, number});
    }
    SetHintText(HintType::OrderResult, Format("删除条件单指令已发出！条件单号：%s", number));
    return dropped;
}

bool AnswerConditionConfirm(const ConditionAnswer& answer, std::string& error, RequestRoute route) {
    return SendAnswer("条件单确认相应", FunctionCode::AnswerConditionConfirm, answer, route, error);
}

bool AnswerConditionChoice(const ConditionAnswer& answer, std::string& error, RequestRoute route) {
    return SendAnswer("条件单选择相应", FunctionCode::AnswerConditionChoice, answer, route, error);
}
