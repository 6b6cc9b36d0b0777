#pragma once

#include <string>

namespace gateway {

// Gateway.ini and the command line.
struct Settings {
    int port = 0;
    bool controlled = false;  // driven by a test
    int quoteIntervalMs = 0;
    unsigned quoteSeed = 0;
    std::string tradingDate;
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

// Reads Config\Gateway.ini beside the program; a missing file gives an empty account.
Settings LoadSettings();

}  // namespace gateway
