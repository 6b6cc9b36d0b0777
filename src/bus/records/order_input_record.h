#pragma once

#include <cstddef>
#include <cstdint>

// The bits of OrderInputRecord::fieldMask: which fields the receiving order input takes over.
namespace OrderField {
enum : std::int32_t {
    Contract = 1,  // also reloads the trading codes, hedge flags and open/close choices of the contract
    TradingCode = 2,
    BuySell = 4,
    OpenClose = 8,
    Quantity = 16,
    Price = 32,
    Hedge = 64,
    Unused = 128,  // set by some senders; selects nothing

    All = Contract | TradingCode | BuySell | OpenClose | Quantity | Price | Hedge,
    AllButTradingCode = (All & ~TradingCode) | Unused,
    AllButTradingCodeAndOpenClose = AllButTradingCode & ~OpenClose,
};
}
static_assert(OrderField::All == 127 && OrderField::AllButTradingCode == 253);
static_assert(OrderField::AllButTradingCodeAndOpenClose == 245);

// Where the caret goes once a record is applied. A locked field passes it on to the price.
enum class OrderFocus : std::int32_t {
    Unchanged = 0,
    Contract = 1,
    BuySell = 4,
    OpenClose = 8,
    Quantity = 16,
    Price = 32,
    OrderButton = 512,  // the normal order area only
};

// A whole or partial order on its way into or out of an order input; `_SetOrderInput` carries it as its result.
struct OrderInputRecord {
    char exchange[21]{};
    char seat[21]{};
    char tradingCode[21]{};
    char contract[48]{};
    char buySell[21]{};  // this and the next two hold codes, not the texts shown
    char openClose[21]{};
    char hedge[21]{};
    char price[21]{};
    char quantity[21]{};
    char orderingSeat[24]{};  // empty except inside a WinLossModifyRecord
    std::int32_t fieldMask{};
    OrderFocus focus{};
    double priceTick{};
};
static_assert(sizeof(OrderInputRecord) == 256);
static_assert(offsetof(OrderInputRecord, contract) == 63 && offsetof(OrderInputRecord, buySell) == 111);
static_assert(offsetof(OrderInputRecord, price) == 174 && offsetof(OrderInputRecord, quantity) == 195);
static_assert(offsetof(OrderInputRecord, fieldMask) == 240 && offsetof(OrderInputRecord, priceTick) == 248);

// An order as the host's own order input (`_OrderInput`) holds it: in the words shown, not in codes.
struct HostOrderInput {
    char contract[17]{};
    char codes[37]{};  // "seat|trading code|exchange|"
    char buySell[5]{};
    char openClose[5]{};
    char quantity[9]{};
    char price[19]{};
    std::int32_t hedge{};  // 0 speculation, 1 hedge, 2 arbitrage
};
static_assert(sizeof(HostOrderInput) == 96);
static_assert(offsetof(HostOrderInput, buySell) == 54 && offsetof(HostOrderInput, quantity) == 64);
static_assert(offsetof(HostOrderInput, price) == 73 && offsetof(HostOrderInput, hedge) == 92);
