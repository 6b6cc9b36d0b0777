#pragma once

#include <string>
#include <string_view>

namespace gateway {

// Gateway.ini and the command line.
struct Settings {
    int port = 0;
    bool controlled = false;  // driven by a test
    int quoteIntervalMs = 0;
    unsigned quoteSeed = 0;
    std::string tradingDate;  // YYYYMMDD: TradingDate, or the clock's day when that is empty
    std::string account;
    std::string customerName;
    std::string password;
    std::string fundPassword;
    std::string orderPassword;
    std::string bankPassword;
    std::string quoteToken;
    std::string monitorCenterKey;
    std::string intervals;
    std::string menuItems;
};

// Reads Config\Gateway.ini beside the program; a missing file gives an empty account. A TradingDate that is no date
// is refused.
Settings LoadSettings();

bool IsCalendarDate(std::string_view text);  // YYYYMMDD

}  // namespace gateway
