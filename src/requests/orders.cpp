#include "requests/orders.h"

#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/tables/exchanges.h"
#include "requests/lots.h"
#include "requests/order_prompts.h"
#include "requests/request.h"
#include "requests/row_checks.h"
#include "requests/sent_order_row.h"

namespace {

constexpr char kAsyncOrderName[] = "异步委托发送";

Request OrderRequest(std::string_view name, const OrderTerms& order, const OrderOptions& options, RequestRoute route,
                     const ReplyTarget& target = {}) {
    Request request(name, route, target);
    request.Add(FunctionCode::SendOrder, kOneRecord,
                {order.exchange, order.contract, order.buySell, order.openClose,
                 AdjustHedgeFlagForCzce(order.exchange, order.hedge, order.openClose), order.quantity, order.price,
                 order.tradingCode, order.seat, options.priceType, options.timeCondition, options.stopPrice,
                 Blanks<3>(), options.source, Blanks<4>(), options.minQuantity});
    return request;
}

bool SettleMarketPrice(OrderTerms& order, OrderOptions& options, Confirmation confirmation, std::string& error) {
    if (!IsMarketOrder(order.price, options.priceType)) return true;
    if (IsMarketOrderSupported(order.exchange, order.seat)) {
        order.price = "0";
        return true;
    }
    const auto limitPrice = GetMarketOrderLimitPrice(order.exchange, order.contract, order.buySell,
                                                     MarketOrderQuestion(order.exchange), error, confirmation);
    if (!limitPrice) return false;
    order.price = *limitPrice;
    options.priceType = OrderPriceType::kLimit;
    return true;
}

// None, with the reason in `error`, when the order cannot go out.
std::vector<OrderPiece> PiecesByOpenClose(const OrderTerms& order, const OrderConfigParam& settings,
                                          std::string& error) {
    const int lots = ToInt(order.quantity);
    const bool closes = order.openClose == OpenClose::kClose || order.openClose == OpenClose::kCloseToday;
    if (!closes || settings.alternativeMode || !settings.splitClose || !GetExchangeFlagC(order.exchange, order.seat)) {
        return {{lots, order.openClose}};
    }
    const std::optional<CloseLots> held = QueryCloseLots(LotsQueryOf(order), error);
    if (!held) return {};
    std::vector<OrderPiece> pieces = SplitClose(lots, held->closable, held->closableToday);
    if (pieces.empty()) error = "该方向上没有可平仓！";
    return pieces;
}

int LotsLimit(const OrderTerms& order, const OrderOptions& options, const OrderConfigParam& settings) {
    if (settings.alternativeMode || !settings.splitQuantity) return 0;
    const std::optional<ShortcutRecord> entry = FindOrderInputShortcut(order.contract);
    return entry ? MaxLotsPerOrder(*entry, options.priceType, order.price) : 0;
}

int TotalLots(const std::vector<OrderPiece>& pieces) {
    int lots = 0;
    for (const OrderPiece& piece : pieces) lots += piece.lots;
    return lots;
}

int PostPieces(const ReplyTarget& target, const OrderTerms& order, const OrderOptions& options,
               const OrderConfigParam& settings, RequestRoute route, std::string& error) {
    const int maxLots = LotsLimit(order, options, settings);
    const std::vector<OrderPiece> pieces = PiecesByOpenClose(order, settings, error);
    const int lots = TotalLots(pieces);
    int requestNo = 0, lotsPosted = 0;
    for (const OrderPiece& piece : pieces) {
        OrderTerms part = order;
        part.openClose = piece.openClose;
        for (const int pieceLots : SplitLots(piece.lots, maxLots)) {
            part.quantity = std::to_string(pieceLots);
            Request request = OrderRequest(kAsyncOrderName, part, options, route, target);
            if (lotsPosted == 0) {
                requestNo = PostOrder(request, error);
            } else if ((requestNo = request.Post(error)) == 0) {
                // The pieces before it work at the exchange: a box that named only the failure would read as the
                // whole order's, and the trader would send them again.
                error = Format("委托分批发出：已发出%d手，%d手没有发出（%s）", lotsPosted, lots - lotsPosted, error);
                ShowOwnBox("提示", error);
                NotifyOrderFinish(false);
            }
            if (requestNo == 0) return 0;
            lotsPosted += pieceLots;
        }
    }
    return requestNo;
}

}  // namespace

int SendOrder(const ReplyTarget& target, const OrderTerms& order, const OrderOptions& options, std::string& error,
              Confirmation confirmation, const WinLossParam* profitLoss, RequestRoute route) {
    OrderTerms priced = order;
    OrderOptions pricedOptions = options;
    if (!SettleMarketPrice(priced, pricedOptions, confirmation, error)) return 0;

    const OrderConfigParam settings = GetOrderConfigParam();
    const bool asks = confirmation == Confirmation::AsConfigured && settings.ConfirmsOrders();
    if (asks && !ConfirmOrder("委托确认", OrderConfirmationText(priced, profitLoss))) {
        error = "委托被取消！\t\t";
        if (!settings.alternativeMode) NotifyOrderFinish(false);
        WriteErrorLog(LogType::Operation, error);
        return 0;
    }

    ReplyTarget pieceTarget = target;
    if (profitLoss) pieceTarget.context = std::as_bytes(std::span(profitLoss, 1));
    return PostPieces(pieceTarget, priced, pricedOptions, settings, route, error);
}

int SendOrderDirect(const ReplyTarget& target, const OrderTerms& order, const OrderOptions& options, std::string& error,
                    RequestRoute route) {
    if (const int requestNo = OrderRequest(kAsyncOrderName, order, options, route, target).Post(error)) {
        return requestNo;
    }
    ShowVXMessageBox("错误", error);
    NotifyOrderFinish(false);
    return 0;
}

SendResult<RowChain> ReceiveSendOrder(RequestRecord& record, std::string& error) {
    // A row that says "sent" but cannot be told from others must not enter the table: it would stand beside the order
    // that its push brings. The order may be in the market all the same.
    SendResult<RowChain> sent = ReadSentRow(record, RecordLayout(kShortOrderCellCount, "接收委托发送异常错误！"),
                                            kCheckSent, error, FaultOfOrderRow, ArrangeAsyncOrderRow);
    if (!sent.IsSent()) {
        ReportOrderNotSent(sent.outcome, "委托错误提示信息", error);
        return sent;
    }
    RequestFundsRefresh();
    ModifyOrderRecord(*sent.value);
    const OrderConfigParam settings = GetOrderConfigParam();
    ReportOrderAccepted((*sent.value)[OrderCell::Number], !settings.alternativeMode && settings.showResultBox);
    return sent;
}

SendResult<RowChain> SendOrderSync(const OrderTerms& order, const OrderOptions& options, std::string& error,
                                   RequestRoute route) {
    Request request = OrderRequest("委托发送", order, options, route);
    const OwnedRequest record = request.Call(error);
    if (!record) return {request.OutcomeOfFailedCall(kCheckSent, error)};
    SendResult<RowChain> sent =
        ReadSentRow(*record, RecordLayout(kSentOrderCellCount), kCheckSent, error, FaultOfOrderRow, ArrangeSyncOrderRow);
    if (sent.IsSent()) RequestFundsRefresh();
    return sent;
}
