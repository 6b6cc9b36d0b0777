#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bus/records/order_config_param.h"
#include "bus/records/shortcut_records.h"

// What a broker's settings editor would maintain.
struct TraderSettings {
    OrderConfigParam orders;
    PopupWindowAttr popup;
    VarietyShortcutKeys varietyKeys;
    std::vector<ShortcutRecord> contracts;
};

// A missing file or key gives the default. So does a value that makes no sense, and the log then says so. `damage`
// names the file and what is wrong with it, for the trader, or is empty.
TraderSettings ReadTraderSettings(const std::string& path, std::string& damage);

// Adds the code, or gives it a new meaning. False when a text does not fit or the list is full.
bool PutVarietyKey(VarietyShortcutKeys& keys, std::string_view code, std::string_view contract, std::string_view name);
