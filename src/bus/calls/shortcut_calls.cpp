#include "bus/calls/shortcut_calls.h"

#include "bus/bus_call.h"
#include "bus/text.h"

namespace {

bool DoVarietyKey(const ParamTable& items, VarietyShortcutKeys& keys, std::string* error) {
    return SendBus(kGlobalData, "IDF_DoVarietyShortcutKey", items, Into(keys), error);
}

bool DoShortcut(const ParamTable& items, std::string* error) {
    return SendBus(kGlobalData, "_DoOrderInputShortcut", items, {}, error);
}

ShortcutRecord NewEntryFor(const ShortcutRecord& source) {
    ShortcutRecord entry;
    CopyText(entry.variety, FieldText(source.variety));
    CopyText(entry.contract, FieldText(source.contract));
    CopyText(entry.exchange, FieldText(source.exchange));
    return entry;
}

void TakeFields(ShortcutRecord& entry, const ShortcutRecord& source, unsigned fields) {
    const auto take = [&](unsigned field, auto member) {
        if (fields & field) entry.*member = source.*member;
    };
    take(ShortcutField::DefaultQuantity, &ShortcutRecord::defaultQuantity);
    take(ShortcutField::StopLossSpread, &ShortcutRecord::stopLossSpread);
    take(ShortcutField::TakeProfitSpread, &ShortcutRecord::takeProfitSpread);
    take(ShortcutField::CloseOffset, &ShortcutRecord::closeOffset);
    take(ShortcutField::MaxLimitOrderLots, &ShortcutRecord::maxLimitOrderLots);
    take(ShortcutField::MaxMarketOrderLots, &ShortcutRecord::maxMarketOrderLots);
    take(ShortcutField::Spare1, &ShortcutRecord::spare1);
    take(ShortcutField::Spare2, &ShortcutRecord::spare2);
    take(ShortcutField::Spare3, &ShortcutRecord::spare3);
    take(ShortcutField::Spare4, &ShortcutRecord::spare4);
    take(ShortcutField::Spare5, &ShortcutRecord::spare5);
}

// The list has no command that replaces, so an entry that cannot follow its predecessor puts that one back.
bool Store(int position, const ShortcutRecord& entry, const std::optional<ShortcutRecord>& earlier,
           std::string& error) {
    if (earlier && !DeleteOrderInputShortcut(position, error)) return false;
    if (InsertOrderInputShortcut(position, entry, error)) return true;
    std::string ignored;
    if (earlier) InsertOrderInputShortcut(position, *earlier, ignored);
    return false;
}

}  // namespace

VarietyShortcutKeys GetVarietyShortcutKeys() {
    VarietyShortcutKeys keys;
    DoVarietyKey({VarietyKeyOperation::List}, keys, nullptr);
    return keys;
}

bool SetVarietyShortcutKey(std::string_view code, std::string_view contract, std::string_view name,
                           VarietyShortcutKeys& keys, std::string& error) {
    return DoVarietyKey({VarietyKeyOperation::Set, code, contract, name}, keys, &error);
}

bool QueryVarietyShortcutKey(std::string_view code, VarietyShortcutKeys& keys, std::string& error) {
    return DoVarietyKey({VarietyKeyOperation::Query, code}, keys, &error);
}

std::optional<ShortcutRecord> FindOrderInputShortcut(std::string_view contract, int* position) {
    for (int index = 0;; ++index) {
        const std::optional<ShortcutRecord> entry = GetOrderInputShortcut(index);
        if (!entry) return std::nullopt;
        if (FieldText(entry->contract) != contract) continue;
        if (position) *position = index;
        return entry;
    }
}

bool SaveOrderInputShortcut(const ShortcutRecord& source, unsigned fields) {
    int position = 0;
    const std::optional<ShortcutRecord> earlier = FindOrderInputShortcut(FieldText(source.contract), &position);
    ShortcutRecord entry = earlier.value_or(NewEntryFor(source));
    TakeFields(entry, source, fields);

    std::string error;
    if (Store(position, entry, earlier, error)) return true;
    MessageBoxA(nullptr, error.c_str(), "错误", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

std::optional<ShortcutRecord> GetOrderInputShortcut(int position) {
    ShortcutRecord entry;
    if (!DoShortcut({ShortcutOperation::Get, position, &entry}, nullptr)) return std::nullopt;
    return entry;
}

bool InsertOrderInputShortcut(int position, const ShortcutRecord& entry, std::string& error) {
    return DoShortcut({ShortcutOperation::Insert, position, &entry}, &error);
}

bool DeleteOrderInputShortcut(int position, std::string& error) {
    return DoShortcut({ShortcutOperation::Delete, position}, &error);
}

bool OrderInputShortcutOp4(int position, std::string& error) {
    return DoShortcut({ShortcutOperation::Other, position}, &error);
}
