#include "ledgerpane/positions/quick_orders.h"

#include <algorithm>

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/codes/code_texts.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "ledgerpane/page/order_results.h"
#include "ledgerpane/page/order_window.h"
#include "ledgerpane/positions/manual_price_dialog.h"
#include "ledgerpane/positions/reverse_order_dialog.h"
#include "requests/lots.h"
#include "requests/quotes.h"
#include "winkit/app.h"

namespace {

constexpr char kMarketPrice[] = "0";

std::optional<QuoteRecord> QuoteOrTell(const Position& position) {
    std::string error;
    const std::optional<QuoteRecord> quote = UpdatePositionPrice(position.exchange, position.id.contract, error);
    if (!quote) ShowVXMessageBox("错误", error);
    return quote;
}

int QuickOrderTicks() {
    return QueryAvailableMenuItem(MenuItem::QuickOrderTicks) ? GetOrderConfigParam().quickOrderTicks : 0;
}

std::optional<OrderTerms> OrderOrTell(const Position& position, std::string_view openClose, std::string_view price) {
    std::optional<OrderTerms> order = QuickOrderAgainst(position, openClose, price);
    if (!order) TellNoRowSelected();
    return order;
}

void QuickOrder(const Position& position, CWnd& owner, std::string_view openClose, std::string_view logText) {
    const std::optional<QuoteRecord> quote = QuoteOrTell(position);
    if (!quote) return;
    std::optional<std::string> price = QuickOrderPrice(position, *quote, QuickOrderTicks());
    if (!price) price = CManualPriceDlg(position, &owner).Ask();
    if (!price) return;

    const std::optional<OrderTerms> order = OrderOrTell(position, openClose, *price);
    if (!order) return;
    WriteErrorLog(LogType::Operation, logText);
    SendLinkedOrder(ChangePriceSender(), {*order});
}

LinkedOrder MarketCloseOf(const Position& position) {
    LinkedOrder order{OrderAgainst(position, OpenClose::kClose), MarketOrderOptions()};
    order.terms.price = kMarketPrice;
    return order;
}

void CloseAtDayLimit(const Position& position) {
    std::string error;
    const std::optional<QuoteRecord> quote = UpdatePositionPrice(position.exchange, position.id.contract, error);
    const double limit = !quote ? 0 : position.IsLong() ? quote->lowerLimit : quote->upperLimit;
    if (IsZeroPrice(limit)) {
        ShowVXMessageBox("提示", "该交易所不支持市价委托，且未能取到该合约的行情！");
        return;
    }
    LinkedOrder order{OrderAgainst(position, OpenClose::kClose)};
    order.terms.price = FormatPrice(limit, position.tick);
    SendLinkedOrder(ChangePriceSender(), order);
}

constexpr char kCannotBeWipedOut[] = "-（价格跌至零也不会穿仓）";

std::string_view ForecastFault(const Position& position) {
    if (position.multiplier <= 0) return "每手吨数异常!";
    if (BuySellText(position.id.direction).empty()) return "买卖名称异常!";
    if (position.lots <= 0) return "手数异常!";
    return {};
}

}  // namespace

void QuickClose(const Position& position, CWnd& owner) {
    QuickOrder(position, owner, OpenClose::kClose, "快捷平仓。");
}

void QuickLock(const Position& position, CWnd& owner) {
    QuickOrder(position, owner, OpenClose::kOpen, "快捷锁仓。");
}

void MarketClose(const Position& position, CWnd& owner) {
    if (IsMarketOrderSupported(position.exchange, position.id.seat)) {
        SendLinkedOrder(ChangePriceSender(), MarketCloseOf(position));
    } else if (owner.MessageBox("该交易所不支持市价单，是否以反向涨跌停价平仓？", "下单确认",
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CloseAtDayLimit(position);
    }
}

void ReverseWithDialog(const Position& position, CWnd& owner) {
    const std::optional<QuoteRecord> quote = QuoteOrTell(position);
    if (!quote) return;
    const std::string price = QuickOrderPrice(position, *quote, QuickOrderTicks()).value_or("");
    const std::optional<OrderTerms> closing = OrderOrTell(position, OpenClose::kClose, price);
    if (!closing) return;
    if (price.empty()) {
        SetHintText(HintType::Warning,
                    position.IsLong() ? "买一价为0，请手工设置下单价格" : "卖一价为0，请手工设置下单价格");
    }
    CReverseOrderDlg(*closing, &owner).DoModal();
}

void MarketReverse(const Position& position, CWnd&) {
    const LinkedOrder closing = MarketCloseOf(position);
    WriteErrorLog(LogType::Operation, "操作：市价反手。");
    SendLinkedReverseOrder(
        ReverseSender(), closing,
        {closing.terms.quantity, kMarketPrice, closing.options.priceType, closing.options.timeCondition});
}

void FillClosingOrder(const Position& position, std::optional<int> todayLots) {
    const bool closesToday = todayLots && GetExchangeFlagC(position.exchange, position.id.seat);
    OrderTerms order = OrderAgainst(position, closesToday ? OpenClose::kCloseToday : OpenClose::kClose);

    std::string error;
    const std::optional<CloseLots> lots = QueryCloseLots(LotsQueryOf(order), error);
    if (!lots) {
        ShowVXMessageBox("错误", error);
        ShowVXMessageBox("提示", "查询可用资金、开平、可平今时出错！");
        return;
    }
    order.quantity =
        std::to_string(closesToday ? lots->closableToday : std::min(lots->closable, todayLots.value_or(INT_MAX)));
    FillOrderWindow(order);
}

void ShowLiquidationForecast(const Position& position, double availableFunds) {
    if (const std::string_view fault = ForecastFault(position); !fault.empty()) {
        AppMessageBox(fault);
        return;
    }
    const std::optional<double> price = LiquidationPrice(position, availableFunds);
    const std::string priceText = price ? Format("%.2f", *price) : position.IsLong() ? kCannotBeWipedOut : "-";
    ShowVXMessageBox("穿仓预测", Format("合    约： %s\n买    卖： %s\n持仓手数： %d\n持仓均价： %s\n穿仓价格： %s\n",
                                        position.id.contract, BuySellText(position.id.direction), position.lots,
                                        FormatOrderPrice(position.openAverage, position.tick), priceText));
}
