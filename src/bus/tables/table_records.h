// The records of the global table set. The host fills the first five tables in these layouts.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kMaxCombinationLegs = 4;

struct IndexContractRecord {
    char exchange[2]{};
    char contract[30]{};
    char name[32]{};
    double priceTick{};
};
static_assert(sizeof(IndexContractRecord) == 72 && offsetof(IndexContractRecord, priceTick) == 64);

// One for each seat of an exchange.
struct ExchangeRecord {
    char code[2]{};
    char name[30]{};
    char shortName[30]{};
    char seat[8]{};
    char brokerText[22]{};
    std::uint8_t isMainSeat{};  // the exchange then has a quotation group and a clock
    std::uint8_t takesMarketOrders{};
    std::uint8_t hasCloseToday{};
    std::uint8_t hasCombinations{};  // the exchange's mark
    std::uint8_t isLinked{};
};
static_assert(sizeof(ExchangeRecord) == 97 && offsetof(ExchangeRecord, seat) == 62);
static_assert(offsetof(ExchangeRecord, isMainSeat) == 92 && offsetof(ExchangeRecord, hasCloseToday) == 94);

// One pairing of price type and time condition that an exchange takes.
struct OrderTypeRule {
    char exchange[2]{};
    char priceType[2]{};
    char timeCondition[2]{};
    char productKind[2]{};
};
static_assert(sizeof(OrderTypeRule) == 8);

struct StrategyLeg {
    char buySell[2]{};
    char openClose[2]{};
    std::int32_t ratio{};  // lots of the leg in one lot of the combination
    // The broker's own values, which are only passed on to the quotation library.
    std::int32_t brokerValue{};
    char reserved[4]{};
    std::int32_t moreBrokerValues[2]{};
};

// What a combination order with the first five fields does in each leg.
struct CombineStrategyRecord {
    char exchange[2]{};
    char kind[10]{};
    char combineType[2]{};
    char buySell[2]{};
    char openClose[2]{};
    std::int32_t legCount{};
    StrategyLeg legs[kMaxCombinationLegs]{};
};
static_assert(sizeof(StrategyLeg) == 24 && sizeof(CombineStrategyRecord) == 120);
static_assert(offsetof(CombineStrategyRecord, combineType) == 12 && offsetof(CombineStrategyRecord, legs) == 24);

struct CombineContractRecord {
    char exchange[2]{};
    char kind[10]{};
    char kindName[30]{};
    char code[60]{};  // "SP a1005&a1009"
    char legs[kMaxCombinationLegs][10]{};
    std::int32_t maxQuantity{};
    double priceTick{};
    std::int32_t legCount{};
};
static_assert(sizeof(CombineContractRecord) == 168 && offsetof(CombineContractRecord, code) == 42);
static_assert(offsetof(CombineContractRecord, legs) == 102 && offsetof(CombineContractRecord, maxQuantity) == 144);
static_assert(offsetof(CombineContractRecord, priceTick) == 152 && offsetof(CombineContractRecord, legCount) == 160);

struct CombinePositionRecord {
    char exchange[2]{};
    char kind[10]{};
    char kindName[30]{};
    char tradingCode[20]{};
    char name[30]{};  // the legs joined by "&", or a subtotal's label
    std::int32_t buyQuantity{};
    std::int32_t todayBuyQuantity{};
    std::int32_t sellQuantity{};
    std::int32_t todaySellQuantity{};
    double buyPrice{};
    double sellPrice{};
    double buyMargin{};
    double sellMargin{};
};
static_assert(sizeof(CombinePositionRecord) == 144 && offsetof(CombinePositionRecord, tradingCode) == 42);
static_assert(offsetof(CombinePositionRecord, buyQuantity) == 92 && offsetof(CombinePositionRecord, buyPrice) == 112);

// Identified by exchange, orderingSeat and number. The fields are those of CombinationOrderCell.
struct CombineOrderRecord {
    char number[10]{};
    char status[2]{};
    std::int32_t progress{};
    std::int32_t exchangeNumber{};
    char tradingCode[20]{};
    char exchange[2]{};
    char seat[20]{};
    char orderingSeat[20]{};
    char forcedClose[2]{};
    char operatorCode[2]{};
    char product[2]{};
    char combinationFlag[2]{};
    char orderTime[10]{};
    char reportTime[10]{};
    char cancelTime[10]{};
    char remark[20]{};
    std::int32_t remainingQuantity{};
    std::int32_t dealtQuantity{};
    double dealPrice{};
    std::int32_t quantity{};
    double price{};
    char kind[10]{};
    char priceType[2]{};
    char timeCondition[2]{};
    char combineType[2]{};
    char buySell[2]{};
    char openClose[2]{};
    char hedge[2]{};
    char legs[kMaxCombinationLegs][10]{};
    char reserved[34]{};
};
static_assert(sizeof(CombineOrderRecord) == 272 && offsetof(CombineOrderRecord, exchange) == 40);
static_assert(offsetof(CombineOrderRecord, orderingSeat) == 62 && offsetof(CombineOrderRecord, dealPrice) == 152);
static_assert(offsetof(CombineOrderRecord, price) == 168 && offsetof(CombineOrderRecord, legs) == 198);

// Set once a query that is made once for each login has been made. The host clears them at a new login.
struct QueryOnceFlags {
    bool bankAccounts{};
    bool reserved{};
    bool passwordWindow{};  // only read, by the change-password window
};
static_assert(sizeof(QueryOnceFlags) == 3);
