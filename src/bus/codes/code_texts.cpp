#include "bus/codes/code_texts.h"

#include <algorithm>
#include <span>

namespace {

// The first match wins in both directions, so a later entry can add a second code or a second word for the same thing.
struct Word {
    std::string_view code;
    std::string_view text;
};
using Words = std::span<const Word>;

constexpr Word kBuySell[] = {{BuySell::kBuy, "买入"}, {BuySell::kSell, "卖出"}};
constexpr Word kBuySellSwapped[] = {{BuySell::kBuy, "卖出"}, {BuySell::kSell, "买入"}};
constexpr Word kOpenClose[] = {
    {OpenClose::kOpen, "开仓"}, {OpenClose::kClose, "平仓"}, {OpenClose::kCloseToday, "平今"}};
constexpr Word kOpenCloseSwapped[] = {
    {OpenClose::kOpen, "平仓"}, {OpenClose::kClose, "开仓"}, {OpenClose::kCloseToday, "平今"}};
constexpr Word kHedge[] = {{Hedge::kHedge, "保值"}, {Hedge::kSpeculation, "投机"}, {Hedge::kArbitrage, "套利"}};
constexpr Word kHedgeSwapped[] = {
    {Hedge::kHedge, "投机"}, {Hedge::kSpeculation, "保值"}, {Hedge::kArbitrage, "保值"}, {Hedge::kHedge, "套利"}};
constexpr Word kBasicPriceMode[] = {{PriceMode::kMarket, "市价"}, {PriceMode::kOffsetFromBidAsk, "加减买卖价"}};
constexpr Word kBasicPriceModeSwapped[] = {{PriceMode::kMarket, "加减买卖价"}, {PriceMode::kOffsetFromBidAsk, "市价"}};
constexpr Word kYesNo[] = {{Flag::kYes, "是"}, {Flag::kNo, "否"}};
constexpr Word kYesNoSwapped[] = {{Flag::kYes, "否"}, {Flag::kNo, "是"}};
constexpr Word kSentFlag[] = {{Flag::kYes, "已发"}, {Flag::kNo, "未发"}};
constexpr Word kSentFlagSwapped[] = {{Flag::kYes, "未发"}, {Flag::kNo, "已发"}};
constexpr Word kProfitLossState[] = {
    {ProfitLossState::kNotGenerated, "没有生成"},          {ProfitLossState::kStopLossGenerated, "生成止损单"},
    {ProfitLossState::kTakeProfitGenerated, "生成止盈单"}, {ProfitLossState::kDeleted, "删除"},
    {ProfitLossState::kConditionGenerated, "生成条件单"},  {ProfitLossState::kInvalid, "错误委托"},
};
constexpr Word kPriceReference[] = {
    {"0", "买入价"}, {"1", "卖出价"}, {"2", "买卖价"}, {"3", "最新价"}, {"4", "指定价"},
};
constexpr Word kOrderKind[] = {
    {OrderKind::kNone, "无效类型"},          {OrderKind::kNormal, "普通委托"},
    {OrderKind::kPopup, "普通委托"},         {OrderKind::kNormal, "小窗委托"},
    {OrderKind::kChangePrice, "改价下单"},   {OrderKind::kReverse, "反向委托"},
    {OrderKind::kQuickLock, "快捷锁仓"},     {OrderKind::kPreOrder, "预埋委托"},
    {OrderKind::kProfitLoss, "盈损委托"},    {OrderKind::kBatch, "批量委托"},
    {OrderKind::kMultiple, "多笔委托"},      {OrderKind::kPriceTrigger, "价格触发"},
    {OrderKind::kSpreadTrigger, "价差触发"}, {OrderKind::kPyramidTrigger, "金字塔触发"},
    {OrderKind::kQuickClose, "快捷平仓"},
};
constexpr Word kFundType[] = {{"1", "现金"}, {"2", "支票"}, {"3", "银行存款"}};
constexpr Word kTransferDirection[] = {{"0", "出金"}, {"1", "入金"}};
constexpr Word kOrderStatus[] = {
    {OrderStatus::kWaiting, "等待发出"},       {OrderStatus::kAccepted, "已经报入"},
    {OrderStatus::kPartFilled, "部分成交"},    {OrderStatus::kFilled, "全部成交"},
    {OrderStatus::kCancelWaiting, "等待撤除"}, {OrderStatus::kCancelled, "已经撤销"},
    {OrderStatus::kRejected, "场内拒绝"},      {OrderStatus::kCancelledByHost, "主机撤单"},
    {OrderStatus::kInvalid, "错误委托"},       {OrderStatus::kPartFilledCancelled, "部成部撤"},
    {OrderStatus::kCancelSent, "撤单发出"},    {OrderStatus::kSubmitting, "正在申报"},
};
constexpr Word kConditionStatus[] = {
    {ConditionStatus::kActive, "激活"},         {ConditionStatus::kPaused, "暂停"},
    {ConditionStatus::kDeleted, "删除"},        {ConditionStatus::kAwaitingConfirmation, "等待确认"},
    {ConditionStatus::kSending, "正在发送"},    {ConditionStatus::kSent, "已经发送"},
    {ConditionStatus::kNotTriggered, "未触发"}, {ConditionStatus::kWaitingToSend, "等待发送"},
};
constexpr Word kValidity[] = {{Validity::kGoodForDay, "当日有效[GFD]"},
                              {Validity::kFillOrKill, "全成或全撤[FOK]"},
                              {Validity::kFillAndKill, "剩余即撤销[FAK]"}};
constexpr Word kCombineType[] = {{CombineType::kCombination, "组合"}, {CombineType::kSwap, "互换"}};
constexpr Word kOperator[] = {{"1", "操作员"}, {"2", "客户"}};
constexpr Word kOrderPriceType[] = {
    {OrderPriceType::kLimit, "限价"},
    {OrderPriceType::kMarket, "市价"},
    {OrderPriceType::kBest, "最优价"},
    {OrderPriceType::kMarketStopLoss, "市价止损"},
    {OrderPriceType::kMarketTakeProfit, "市价止盈"},
    {OrderPriceType::kLimitStopLoss, "限价止损"},
    {OrderPriceType::kLimitTakeProfit, "限价止盈"},
};
constexpr Word kSpreadType[] = {{"SP", "SP期货跨期"}, {"SPD", "SPD期货跨期"}, {"SPC", "SPC期货跨品种"}};
constexpr Word kCombinationFlag[] = {{Flag::kNo, "非组合"}, {Flag::kYes, "组合"}};
constexpr Word kProduct[] = {{Product::kFutures, "期货"}, {Product::kOptions, "期权"}};
constexpr Word kOrderSource[] = {{OrderSource::kNormal, "普通委托"},
                                 {OrderSource::kCondition, "条件普通委托"},
                                 {OrderSource::kProfitLoss, "盈损单普通委托"}};
constexpr Word kSessionState[] = {
    {SessionState::kMarketOpen, "开市"},   {SessionState::kTrading, "开盘"}, {SessionState::kTradingEnded, "收盘"},
    {SessionState::kMarketClosed, "收市"}, {SessionState::kPaused, "暂停"},  {SessionState::kSettling, "结算"},
    {SessionState::kInitial, "初始"},
};
constexpr Word kComparison[] = {{"0", "大于等于"}, {"1", "小于等于"}};
constexpr Word kCurrency[] = {{"", "人民币"},
                              {Currency::kRenminbi, "人民币"},
                              {Currency::kUsDollar, "美元"},
                              {Currency::kHongKongDollar, "港币"}};

std::string TextOf(Words words, std::string_view code) {
    const auto found = std::ranges::find(words, code, &Word::code);
    return std::string(found != words.end() ? found->text : "");
}

std::string CodeOf(Words words, std::string_view text) {
    const auto found = std::ranges::find(words, text, &Word::text);
    return std::string(found != words.end() ? found->code : "");
}

Words Pick(bool swapped, Words plain, Words opposite) {
    return swapped ? opposite : plain;
}

std::string Label(std::string text) {
    return text.empty() ? "N/A" : text;
}

}  // namespace

std::string BuySellText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kBuySell, kBuySellSwapped), code);
}
std::string BuySellCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kBuySell, kBuySellSwapped), text);
}

std::string OpenCloseText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kOpenClose, kOpenCloseSwapped), code);
}
std::string OpenCloseCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kOpenClose, kOpenCloseSwapped), text);
}

std::string HedgeText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kHedge, kHedgeSwapped), code);
}
std::string HedgeCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kHedge, kHedgeSwapped), text);
}

std::string PriceModeText(std::string_view code, bool swapped) {
    if (code == PriceMode::kOffsetFromLast) return swapped ? "市价" : "加减最新价";
    return BasicPriceModeText(code, swapped);
}
std::string PriceModeCode(std::string_view text, bool swapped) {
    return BasicPriceModeCode(text, swapped);
}

std::string BasicPriceModeText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kBasicPriceMode, kBasicPriceModeSwapped), code);
}
std::string BasicPriceModeCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kBasicPriceMode, kBasicPriceModeSwapped), text);
}

std::string YesNoText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kYesNo, kYesNoSwapped), code);
}
std::string YesNoCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kYesNo, kYesNoSwapped), text);
}

std::string SentFlagText(std::string_view code, bool swapped) {
    return TextOf(Pick(swapped, kSentFlag, kSentFlagSwapped), code == Flag::kYes ? Flag::kYes : Flag::kNo);
}
std::string SentFlagCode(std::string_view text, bool swapped) {
    return CodeOf(Pick(swapped, kSentFlag, kSentFlagSwapped), text);
}

std::string YesNoTextOfInt(int value, bool swapped) {
    return YesNoText(std::to_string(value), swapped);
}

std::string ProfitLossStateText(std::string_view code) {
    return TextOf(kProfitLossState, code);
}
std::string ProfitLossStateCode(std::string_view text) {
    return CodeOf(kProfitLossState, text);
}

std::string PriceReferenceText(std::string_view code) {
    return TextOf(kPriceReference, code);
}
std::string PriceReferenceCode(std::string_view text) {
    return CodeOf(kPriceReference, text);
}

std::string OrderKindText(std::string_view code) {
    return TextOf(kOrderKind, code);
}
std::string OrderKindCode(std::string_view text) {
    return CodeOf(kOrderKind, text);
}

std::string FundTypeText(std::string_view code) {
    return TextOf(kFundType, code);
}
std::string FundTypeCode(std::string_view text) {
    return CodeOf(kFundType, text);
}

std::string TransferDirectionText(std::string_view code) {
    return TextOf(kTransferDirection, code);
}
std::string TransferDirectionCode(std::string_view text) {
    return CodeOf(kTransferDirection, text);
}

std::string ConditionOrderStatusText(std::string_view code) {
    const std::string own = TextOf(kConditionStatus, code);
    return Label(own.empty() ? OrderStatusText(code) : own);
}
std::string ConditionOrderStatusCode(std::string_view text) {
    const std::string own = CodeOf(kConditionStatus, text);
    return own.empty() ? CodeOf(kOrderStatus, text) : own;
}

std::string ValidityText(std::string_view code) {
    return TextOf(kValidity, code);
}
std::string ValidityCode(std::string_view text) {
    return CodeOf(kValidity, text);
}

std::string CombineTypeText(std::string_view code) {
    return TextOf(kCombineType, code);
}
std::string CombineTypeCode(std::string_view text) {
    return CodeOf(kCombineType, text);
}

std::string OperatorText(std::string_view code) {
    return TextOf(kOperator, code);
}
std::string OperatorCode(std::string_view text) {
    return CodeOf(kOperator, text);
}

std::string OrderPriceTypeText(std::string_view code) {
    return TextOf(kOrderPriceType, code);
}
std::string OrderPriceTypeCode(std::string_view text) {
    return CodeOf(kOrderPriceType, text);
}

std::string SpreadTypeText(std::string_view code) {
    return TextOf(kSpreadType, code);
}
std::string SpreadTypeCode(std::string_view text) {
    return CodeOf(kSpreadType, text);
}

std::string CombinationFlagText(std::string_view code) {
    return TextOf(kCombinationFlag, code);
}
std::string CombinationFlagCode(std::string_view text) {
    return CodeOf(kCombinationFlag, text);
}

std::string ProductText(std::string_view code) {
    return TextOf(kProduct, code);
}
std::string ProductCode(std::string_view text) {
    return CodeOf(kProduct, text);
}

std::string OrderSourceText(std::string_view code) {
    return TextOf(kOrderSource, code);
}
std::string OrderSourceCode(std::string_view text) {
    return CodeOf(kOrderSource, text);
}

std::string SessionStateText(std::string_view code) {
    return TextOf(kSessionState, code);
}
std::string SessionStateCode(std::string_view text) {
    return CodeOf(kSessionState, text);
}

std::string OrderStatusText(std::string_view status) {
    return TextOf(kOrderStatus, status);
}

int OrderStatusIndex(std::string_view status) {
    using namespace OrderStatus;
    constexpr std::pair<std::string_view, int> kImages[] = {
        {kAccepted, 0},        {kFilled, 1},  {kCancelled, 2},  {kCancelWaiting, 3}, {kPartFilledCancelled, 4},
        {kCancelledByHost, 4}, {kWaiting, 5}, {kSubmitting, 5}, {kPartFilled, 6},    {kRejected, 7},
    };
    constexpr int kOtherImage = 8;
    for (const auto& [letter, image] : kImages) {
        if (status.starts_with(letter)) return image;
    }
    return kOtherImage;
}

std::string BuySellLabel(std::string_view code) {
    return Label(BuySellText(code));
}
std::string OpenCloseLabel(std::string_view code) {
    return Label(OpenCloseText(code));
}
std::string HedgeLabel(std::string_view code) {
    return Label(code == Hedge::kArbitrage ? "" : HedgeText(code));
}
std::string PriceReferenceLabel(std::string_view code) {
    return Label(PriceReferenceText(code));
}
std::string ComparisonLabel(std::string_view code) {
    return Label(TextOf(kComparison, code));
}

std::string GetCurrencyName(std::string_view code) {
    return TextOf(kCurrency, code);
}
