#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// The trader's defaults and limits for one contract. A value of 0 or less means that there is none. The spare fields
// belong to the broker's settings editor and are only carried along.
struct ShortcutRecord {
    char variety[20]{};
    char contract[20]{};  // the key
    char exchange[10]{};
    std::int32_t defaultQuantity{};
    std::int32_t spare1{};
    double stopLossSpread{};
    double takeProfitSpread{};
    double closeOffset{};
    std::int32_t spare2{};
    std::int32_t spare3{};
    double reserved{};
    double spare4{};
    double spare5{};
    std::int32_t maxLimitOrderLots{};
    std::int32_t maxMarketOrderLots{};
};
static_assert(sizeof(ShortcutRecord) == 128);
static_assert(offsetof(ShortcutRecord, defaultQuantity) == 52 && offsetof(ShortcutRecord, stopLossSpread) == 64);
static_assert(offsetof(ShortcutRecord, spare4) == 104 && offsetof(ShortcutRecord, maxLimitOrderLots) == 120);

// The fields that SaveOrderInputShortcut takes over.
namespace ShortcutField {
enum : unsigned {
    Spare1 = 0x1,
    DefaultQuantity = 0x2,
    Spare3 = 0x4,
    StopLossSpread = 0x8,
    TakeProfitSpread = 0x10,
    Spare2 = 0x20,
    CloseOffset = 0x40,
    Spare4 = 0x80,
    Spare5 = 0x100,
    MaxLimitOrderLots = 0x200,
    MaxMarketOrderLots = 0x400,
};
}

// Item 0 of `_DoOrderInputShortcut`. What the last one does is up to the global data; no module sends it.
enum class ShortcutOperation { Insert = 1, Delete = 2, Get = 3, Other = 4 };

// A few characters which, typed into the contract box, stand for a contract or the beginning of one.
struct VarietyRow {
    char code[4]{};
    char contract[30]{};
    char name[30]{};
};

struct VarietyShortcutKeys {
    static constexpr std::int32_t kCapacity = 100;

    std::int32_t reserved{};
    std::int32_t count{};
    VarietyRow rows[kCapacity]{};

    // The count comes from another module, so it is not trusted.
    std::span<const VarietyRow> Rows() const {
        return {rows, static_cast<std::size_t>(std::clamp(count, 0, kCapacity))};
    }
};
static_assert(sizeof(VarietyRow) == 64 && sizeof(VarietyShortcutKeys) == 6408);

// Item 0 of `IDF_DoVarietyShortcutKey`.
enum class VarietyKeyOperation { List = 1, Set = 2, Query = 3 };

// The sets of shortcut keys: one key can mean something else in each. The windows name their own actions.
enum class ShortcutGroup {
    Global = 0,
    OrderInput = 1,
    Orders = 2,
    Deals = 3,
    Positions = 4,
    PreOrders = 5,
    Funds = 6,
    Contracts = 7,
    BatchOrders = 8,
    ConditionOrders = 9,
    ProfitLossOrders = 10,
    RelatedOrders = 11,
    CombinationOrders = 12,
    CombinationPositions = 13,
    CombinationContracts = 14,
    OpenTriggerOrders = 15,
};
