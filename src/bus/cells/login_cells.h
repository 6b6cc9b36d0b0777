#pragma once

// The reply to a trade login, from field 5: the row that _SetLoginInfo is given.
enum class LoginCell {
    Account = 0,
    CustomerName = 1,
    TradingDate = 2,  // YYYYMMDD
    Intervals = 3,    // each followed by a comma: seconds between quote polls, reserved, least ms between two queries
    MenuItems = 4,    // numbers of the available menu items, each followed by a comma
    BrokerName = 5,
    BrokerCode = 6,  // begins the name of the account's folder
    Session = 15,    // the first identity field of every later request
};
inline constexpr int kLoginCellCount = 27;

// The reply to the system date query, from field 5.
enum class SystemDateCell {
    TradingDate = 0,
    CalendarDate = 1,
    Time = 5,  // HH:MM:SS
};
inline constexpr int kSystemDateCellCount = 6;
