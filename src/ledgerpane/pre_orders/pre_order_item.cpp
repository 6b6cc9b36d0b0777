#include "ledgerpane/pre_orders/pre_order_item.h"

#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "ledgerpane/page/typed_price.h"

namespace {

using Field = PreOrderFault::Field;

constexpr int kMaxLots = 99999999;
constexpr double kPriceCeiling = 10000000;
constexpr char kBadPrice[] = "输入价格不合法，请重新输入";

// For both, an empty text counts as 0.
bool HasLegalLots(const COrderParams& order, int minimum) {
    const int lots = order.quantity.empty() ? 0 : ReadTypedLots(order.quantity).value_or(-1);
    return lots >= minimum && lots <= kMaxLots;
}

bool HasLegalPrice(const COrderParams& order) {
    const double price = order.price.empty() ? 0 : ReadTypedPrice(order.price).value_or(-1);
    return price >= 0 && price < kPriceCeiling;
}

}  // namespace

std::string PreOrderItem::Description() const {
    return Format("预埋单号：%s,%s,%s,%s,%s,%s", number, order.contract, order.buySell, order.openClose, order.hedge,
                  sentText);
}

std::optional<PreOrderFault> FaultForSending(const COrderParams& order) {
    if (order.quantity.empty() || ReadTypedLots(order.quantity) == 0) return {{Field::Quantity, "手数不能为空或0!"}};
    if (order.price.empty()) return {{Field::Price, "价格不能为空!"}};
    if (!HasLegalLots(order, 1)) return {{Field::Quantity, "您输入的手数不合法，请重新输入"}};
    if (!HasLegalPrice(order)) return {{Field::Price, kBadPrice}};
    if (!IsPriceOnTick(order.contract, order.price)) return {{Field::Price, "您输入的价格不符合最小变动价位!"}};
    return std::nullopt;
}

std::optional<PreOrderFault> FaultForKeeping(const COrderParams& order) {
    if (!HasLegalLots(order, 0)) return {{Field::Quantity, "输入手数不合法，请重新输入"}};
    if (!HasLegalPrice(order)) return {{Field::Price, kBadPrice}};
    return std::nullopt;
}

std::string LeftOutHint(const PreOrderItem& item) {
    const COrderParams& order = item.order;
    if (!HasLegalLots(order, 1)) return "预埋单：" + item.number + "，手数非法，不能发出！";
    if (!HasLegalPrice(order)) return "预埋单：" + item.number + "，价格非法，不能发出！";
    if (IsPriceOnTick(order.contract, order.price)) return {};
    return "预埋单：" + item.number + "，价格不符合最小变动价位，不能发出！";
}
