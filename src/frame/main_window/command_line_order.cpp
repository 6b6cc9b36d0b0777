#include "frame/main_window/command_line_order.h"

#include <algorithm>
#include <cstring>

#include "bus/calls/linked_orders.h"
#include "bus/calls/order_window_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/contracts/trading_codes.h"
#include "frame/log/frame_log.h"
#include "frame/main_window/module_area.h"
#include "requests/orders.h"

namespace {

bool AreTextsTerminated(const CommandLineOrder& order) {
    const std::span<const char> fields[] = {order.contract, order.tradingCode, order.buySell, order.openClose,
                                            order.hedge,    order.price,       order.quantity};
    return std::ranges::all_of(fields, [](auto field) { return FieldText(field).size() < field.size(); });
}

// The reply goes to the normal order area, as that of any order of its own.
void SendAtOnce(const CommandLineOrder& order, const TradingCode& code) {
    const OrderTerms terms{
        .exchange = code.exchange,
        .contract = order.contract,
        .buySell = order.buySell,
        .openClose = order.openClose,
        .hedge = order.hedge,
        .quantity = order.quantity,
        .price = order.price,
        .tradingCode = order.tradingCode,
        .seat = code.seat,
    };
    // Without a time condition the order is good for the day; a limit order's stop price is 0.
    const OrderOptions options{.stopPrice = "0", .source = OrderSource::kNormal};
    std::string error;
    if (!SendOrder({kPlainticket, kReceiveComData, kLinkedOrderReply}, terms, options, error, Confirmation::Skip)) {
        theLog.WriteAlways(error);
    }
}

void PutIntoOrderArea(const CommandLineOrder& order, const TradingCode& code) {
    const std::string_view openClose = order.openClose;
    const bool opensOrCloses = openClose == OpenClose::kOpen || openClose == OpenClose::kClose;

    OrderInputRecord input{.fieldMask = OrderField::AllButTradingCode, .focus = OrderFocus::Price};
    CopyText(input.exchange, FieldText(FindOrderInputShortcut(order.contract).value_or(ShortcutRecord{}).exchange));
    CopyText(input.tradingCode, Format("%s|%s|%s|", code.seat, code.exchange, order.tradingCode));
    CopyText(input.contract, order.contract);
    CopyText(input.buySell, order.buySell == BuySell::kBuy ? BuySell::kBuy : BuySell::kSell);
    CopyText(input.openClose, opensOrCloses ? openClose : OpenClose::kCloseToday);
    CopyText(input.hedge, order.hedge);
    CopyText(input.price, order.price);
    CopyText(input.quantity, order.quantity);

    ClosePopupOrderWindow();  // merely hidden, it would leave the trader with no window at all
    if (!IsCurrentModule(kPlainticket)) SelectModule(kPlainticket);
    SendOrderInput(kPlainticket, input);
}

}  // namespace

void TakeCommandLineOrder(std::string_view bytes) {
    CommandLineOrder order;
    if (bytes.size() < sizeof order) return theLog.WriteAlways("命令行错误：下单数据不完整！");
    std::memcpy(&order, bytes.data(), sizeof order);
    if (!AreTextsTerminated(order)) return theLog.WriteAlways("命令行错误：下单数据的字段过长！");

    theLog.WriteAlways(Format("命令行下单：合约%s/编码%s/买卖%s/开平%s/投保%s/价格%s/数量%s/确认标志%d。",
                              order.contract, order.tradingCode, order.buySell, order.openClose, order.hedge,
                              order.price, order.quantity, order.confirmed));
    const std::optional<TradingCode> code = GetExchangeAndSeat(order.contract, order.tradingCode);
    if (!code) return theLog.WriteAlways("根据合约和交易编码取不到对应的交易所代码和席位号！");
    order.confirmed ? SendAtOnce(order, *code) : PutIntoOrderArea(order, *code);
}
