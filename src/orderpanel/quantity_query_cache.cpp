#include "orderpanel/quantity_query_cache.h"

#include "bus/codes/trade_codes.h"
#include "bus/contracts/prices.h"
#include "bus/text.h"
#include "requests/order_terms.h"

namespace {

double KeyPrice(std::string_view price) {
    return RoundToDecimals(ToDouble(price), 2);
}

}  // namespace

SideQuantities QuantitiesOfSide(const BuySellTradeLots& lots, std::string_view buySell) {
    if (buySell == BuySell::kBuy) return {lots.available, lots.buyOpenable, lots.buyClosable, lots.buyClosableToday};
    return {lots.available, lots.sellOpenable, lots.sellClosable, lots.sellClosableToday};
}

CQuantityQueryCache::Key CQuantityQueryCache::KeyOf(const OrderInputRecord& order) {
    const OrderTerms terms = OrderTermsOf(order);
    return {terms.exchange, terms.seat, terms.tradingCode, terms.contract, terms.hedge, KeyPrice(terms.price)};
}

void CQuantityQueryCache::Await(const OrderInputRecord& order) {
    m_key = KeyOf(order);
    m_answer.reset();
}

void CQuantityQueryCache::Store(const BuySellTradeLots& answer) {
    const Key key{answer.exchange, answer.seat,  answer.tradingCode,
                  answer.contract, answer.hedge, KeyPrice(answer.price)};
    if (!m_answer && m_key == key) m_answer = answer;
}
