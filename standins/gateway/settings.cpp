#include "standins/gateway/settings.h"

#include <windows.h>

#include "standins/gateway/line.h"

namespace gateway {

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
            .tradingDate = read("Gateway", "TradingDate"),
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
