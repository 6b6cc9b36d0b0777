#include "requests/order_prompts.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/host_calls.h"
#include "winkit/app.h"
#include "winkit/window_ref.h"

namespace {

std::string OperationWords(const OrderTerms& order) {
    const char* openClose = order.openClose == OpenClose::kOpen    ? "开仓"
                            : order.openClose == OpenClose::kClose ? "平仓"
                                                                   : "平今";
    return Format("%s、%s、%s", order.buySell == BuySell::kBuy ? "买入" : "卖出", openClose,
                  order.hedge == Hedge::kSpeculation ? "投机" : "保值");
}

std::string ProfitLossText(const WinLossParam& profitLoss) {
    const std::string closeMethod = FieldText(profitLoss.closeMethod) == PriceMode::kMarket
                                        ? "市价。"
                                        : Format("限价，平仓反向价差 = %s", FieldText(profitLoss.closeOffset));
    const char* format = FieldText(profitLoss.priceBase) == StopPriceBase::kDealPrice
                             ? "\n\n止损价差：%s\n止盈价差：%s\n平仓方式：%s"
                             : "\n\n   止损价：%s\n   止盈价：%s\n平仓方式：%s";
    return Format(format, FieldText(profitLoss.stopLoss), FieldText(profitLoss.takeProfit), closeMethod);
}

}  // namespace

int ShowOwnBox(std::string_view caption, std::string_view text, UINT type) {
    const WindowRef window = WorkingWindow();
    return MessageBoxOver(window, window, text, caption, type);
}

std::string OrderConfirmationText(const OrderTerms& order, const WinLossParam* profitLoss) {
    std::string text =
        Format("　交易所：%s\n　席位号：%s\n交易编码：%s\n　　合约：%s\n　　操作：%s\n　　价格：%s\n　　数量：%s",
               order.exchange, order.seat, order.tradingCode, order.contract, OperationWords(order), order.price,
               order.quantity);
    if (profitLoss && FieldText(profitLoss->orderKind) == OrderKind::kProfitLoss) text += ProfitLossText(*profitLoss);
    return text;
}

bool ConfirmOrder(std::string_view caption, std::string_view text) {
    return ShowOwnBox(caption, text, MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDOK;
}

int PostOrder(Request& request, std::string& error) {
    if (const int requestNo = request.Post(error)) return requestNo;
    if (request.BuildFault() == Request::Fault::None) {
        ShowOwnBox("错误", error);
    } else {
        AppMessageBox(error);
    }
    NotifyOrderFinish(false);
    return 0;
}

void ReportOrderAccepted(std::string_view orderNumber, bool showBox) {
    const std::string text = Format("委托指令已发出！委托号：%s", orderNumber);
    SetHintText(HintType::OrderResult, text);
    if (showBox) ShowVXMessageBox("信息", text);
    NotifyOrderFinish(true);
}

void ReportOrderRefused(std::string_view caption, std::string_view reason) {
    SetHintText(HintType::Error, reason);
    ShowMessageBox(caption, reason);
    NotifyOrderFinish(false);
}

void ReportOrderToCheck(std::string_view reason) {
    SetHintText(HintType::OrderResult, reason);
    ShowMessageBox("信息提示", reason);
    NotifyOrderFinish(false);  // the host knows only of sent orders, and this one is not known to be
}

void ReportOrderNotSent(Outcome outcome, std::string_view refusalCaption, std::string_view reason) {
    outcome == Outcome::Unknown ? ReportOrderToCheck(reason) : ReportOrderRefused(refusalCaption, reason);
}
