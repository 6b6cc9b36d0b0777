#include "orderpanel/rules/order_checks.h"

#include <algorithm>
#include <cmath>

#include "bus/calls/host_calls.h"
#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/tables/exchanges.h"
#include "bus/text.h"

namespace {

constexpr std::string_view kDigits = "0123456789";

std::string_view FaultOf(const OrderInputRecord& order, bool contractIsListed, OrderCheck check) {
    const std::string_view contract = FieldText(order.contract);
    const std::string_view price = FieldText(order.price);
    const std::string_view quantity = FieldText(order.quantity);
    switch (check) {
        case OrderCheck::ContractGiven: return contract.empty() ? "合约不能为空!" : "";
        case OrderCheck::ContractListed: return contractIsListed ? "" : "合约不合法!";
        case OrderCheck::TradingCodeGiven: return FieldText(order.tradingCode).empty() ? "交易编码不能为空!" : "";
        case OrderCheck::PriceGiven: return price.empty() ? "价格不能为空!" : "";
        case OrderCheck::PriceOnTick:
            if (price.empty()) return "";
            if (!IsUnsignedDecimal(price)) return kInvalidPriceText;
            return IsZeroPrice(ToDouble(price)) || IsPriceOnTick(contract, price) ? "" : kPriceOffTickText;
        case OrderCheck::SpreadOnTick:
            if (!IsUnsignedDecimal(price.substr(price.starts_with('-') ? 1 : 0))) return kInvalidPriceText;
            return IsCombinationPriceOnTick(ToDouble(price), order.priceTick) ? "" : kPriceOffTickText;
        case OrderCheck::QuantityGiven: return quantity.empty() ? "手数不能为空!" : "";
        case OrderCheck::QuantityAboveZero:
            return IsWholeNumber(quantity) && ToInt(quantity) > 0 ? "" : "手数不能为空或零!";
    }
    return "";
}

}  // namespace

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(kDigits) == text.npos;
}

bool IsUnsignedDecimal(std::string_view text) {
    std::string digits(text);
    ReplaceFirstText(digits, ".", "");
    return IsWholeNumber(digits);
}

std::string_view FindOrderFault(const OrderInputRecord& order, bool contractIsListed,
                                std::initializer_list<OrderCheck> checks) {
    for (const OrderCheck check : checks) {
        if (const std::string_view fault = FaultOf(order, contractIsListed, check); !fault.empty()) return fault;
    }
    return {};
}

bool IsCombinationPriceOnTick(double price, double tick) {
    constexpr int kDecimals = 6;
    if (price < 0 || IsZeroPrice(price)) return true;
    const double ticks = RoundToDecimals(price / (tick > 0 ? tick : 1), kDecimals);
    return ticks == std::floor(ticks);
}

void SettleCloseToday(OrderInputRecord& order) {
    if (FieldText(order.openClose) != OpenClose::kCloseToday) return;
    if (!GetExchangeFlagC(FieldText(order.exchange), FieldText(order.seat)))
        CopyText(order.openClose, OpenClose::kClose);
}

void ShowOrderFault(std::string_view text) {
    ShowVXMessageBox("提示", text);
}
