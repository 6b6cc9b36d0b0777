#include "standins/gateway/settings.h"

#include <windows.h>

#include "standins/gateway/line.h"

namespace gateway {
namespace {

// Today by the machine's clock, YYYYMMDD.
std::string ClockDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[16];
    wsprintfA(date, "%04d%02d%02d", int{now.wYear}, int{now.wMonth}, int{now.wDay});
    return date;
}

// An empty setting follows the clock; anything else must be a day of the calendar.
std::string TradingDateOf(const std::string& setting) {
    if (setting.empty()) return ClockDate();
    if (!IsCalendarDate(setting)) throw Refusal{"Config\\Gateway.ini: TradingDate \"" + setting + "\" is no date YYYYMMDD"};
    return setting;
}

}  // namespace

bool IsCalendarDate(std::string_view text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != text.npos) return false;
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(4, 2)));
    const int day = std::stoi(std::string(text.substr(6, 2)));
    constexpr int kDaysOfMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDaysOfMonth[month - 1] + (month == 2 && leap ? 1 : 0);
}

Settings LoadSettings() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    path.replace(path.rfind(L'\\') + 1, path.npos, L"Config\\Gateway.ini");
    char file[2 * MAX_PATH] = "";
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, file, sizeof file, nullptr, nullptr);

    const auto read = [&file](const char* section, const char* key) {
        char value[256];
        return std::string(value, GetPrivateProfileStringA(section, key, "", value, sizeof value, file));
    };
    return {.port = ToInt(read("Gateway", "Port")),
            .quoteIntervalMs = ToInt(read("Gateway", "QuoteInterval")),
            .quoteSeed = static_cast<unsigned>(ToInt(read("Gateway", "QuoteSeed"))),
            .tradingDate = TradingDateOf(read("Gateway", "TradingDate")),
            .account = read("Account", "Account"),
            .customerName = read("Account", "Name"),
            .password = read("Account", "Password"),
            .fundPassword = read("Account", "FundPassword"),
            .orderPassword = read("Account", "OrderPassword"),
            .bankPassword = read("Account", "BankPassword"),
            .quoteToken = read("Account", "QuoteToken"),
            .monitorCenterKey = read("Account", "MonitorCenterKey"),
            .intervals = read("Account", "Intervals"),
            .menuItems = read("Account", "MenuItems")};
}

}  // namespace gateway
