// The trader's order-entry shortcuts in the global data: codes that stand for a variety, and defaults per contract.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bus/records/shortcut_records.h"

// No rows when the global data does not answer.
VarietyShortcutKeys GetVarietyShortcutKeys();
// Both leave in `keys` the list that the global data answers with.
bool SetVarietyShortcutKey(std::string_view code, std::string_view contract, std::string_view name,
                           VarietyShortcutKeys& keys, std::string& error);
bool QueryVarietyShortcutKey(std::string_view code, VarietyShortcutKeys& keys, std::string& error);

// The contract's entry, and its place in the list where that is wanted.
std::optional<ShortcutRecord> FindOrderInputShortcut(std::string_view contract, int* position = nullptr);

// Stores the ShortcutField bits of `source` in its contract's entry, which is made if need be. A failure is shown in a
// message box.
bool SaveOrderInputShortcut(const ShortcutRecord& source, unsigned fields);

// Nothing beyond the end of the list.
std::optional<ShortcutRecord> GetOrderInputShortcut(int position);
bool InsertOrderInputShortcut(int position, const ShortcutRecord& entry, std::string& error);
bool DeleteOrderInputShortcut(int position, std::string& error);
bool OrderInputShortcutOp4(int position, std::string& error);
