// The login's information and settings in the global data. Any thread may read; only the host's thread writes.
// A record that cannot be read comes back all zero.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bus/cell_block.h"
#include "bus/records/login_info.h"
#include "bus/records/menu_item.h"
#include "bus/records/order_config_param.h"
#include "bus/records/order_windows.h"

LoginInfo GetLoginInfo();
// The user code.
std::string GetLoginInfoText();

// What is left empty stays as it is: SetLoginInfo({.password = newPassword}).
struct LoginChange {
    std::string_view account;
    std::string_view password;
    std::string_view userCode;
    std::string_view session;
    std::string_view certificateType;
    std::string_view certificateInfo;
    const RowBlock* reply = nullptr;  // of the trade login
};
bool SetLoginInfo(const LoginChange& change, std::string* error = nullptr);

// Both are YYYYMMDD.
bool SetSystemDate(std::string_view tradingDate, std::string_view calendarDate);
ServerGroup GetServerGroup();

OrderConfigParam GetOrderConfigParam();
std::optional<OrderConfigParam> ReadOrderConfigParam(std::string& error);
bool SetOrderConfigParam(OrderConfigParam settings);
// Reads the settings afresh, changes them and writes them back. Writes nothing when they cannot be read.
bool ChangeOrderConfigParam(const std::function<void(OrderConfigParam&)>& change);
bool IsCloseQuantityAdjustable();

PopupWindowAttr GetPopupWindowAttr();
bool SetPopupWindowAttr(PopupWindowAttr attributes);

// Whether a quotation service delivers quotes; without one, windows poll the gateway.
bool GetQuotationStatus();
void SetQuotationStatus(bool running);

bool QueryAvailableMenuItem(MenuItem item);
// Whether the menu entry that opens this module may be shown. `subKind` tells the special-order windows apart.
bool IsModuleMenuAvailable(std::string_view module, std::string_view subKind = {});

// What the broker's upgrade program is to be started with; the terminal only passes it on.
struct UpdateData {
    std::array<std::string, 8> leadingTexts;
    std::array<int, 2> numbers{};
    std::array<std::string, 3> trailingTexts;
};
void SetUpdateData(const UpdateData& data);
