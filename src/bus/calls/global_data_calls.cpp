/*
 * Reads and writes the login's shared state, which the global data module holds; nothing is cached
 * here, so every call asks again. Records travel either as a pointer item or in the result buffer.
 * The plain getters fall back to a default record, while ReadOrderConfigParam reports the failure,
 * which any read that is followed by a write depends on.
 */
#include "bus/calls/global_data_calls.h"

#include "bus/bus_call.h"

LoginInfo GetLoginInfo() {
    LoginInfo login;
    SendBus(kGlobalData, "_GetLoginInfo", {&login});
    return login;
}

// The copy is needed: the login record is a temporary that is gone when the statement ends.
std::string GetLoginInfoText() {
    return std::string(FieldText(GetLoginInfo().userCode));
}

bool SetLoginInfo(const LoginChange& change, std::string* error) {
    return SendBus(kGlobalData, "_SetLoginInfo",
                   {change.account, change.password, change.userCode, change.session, change.certificateType,
                    change.certificateInfo, change.reply},
                   {}, error);
}

bool SetSystemDate(std::string_view tradingDate, std::string_view calendarDate) {
    return SendBus(kGlobalData, "_SetSystemDate", {tradingDate, calendarDate});
}

ServerGroup GetServerGroup() {
    constexpr int kGroupInUse = 0;
    ServerGroup group;
    // On failure a fresh group is returned, so nothing a receiver may have half filled gets out.
    return SendBus(kGlobalData, "_GetServerGroup", {kGroupInUse, &group}) ? group : ServerGroup();
}

std::optional<OrderConfigParam> ReadOrderConfigParam(std::string& error) {
    OrderConfigParam settings;
    if (!SendBus(kGlobalData, "_GetOrderConfigParam", {}, Into(settings), &error)) return std::nullopt;
    return settings;
}

OrderConfigParam GetOrderConfigParam() {
    std::string error;
    return ReadOrderConfigParam(error).value_or(OrderConfigParam());
}

// Taken by value because the bus needs a writable buffer. Whatever the receiver writes into it
// stays out of the caller's record.
bool SetOrderConfigParam(OrderConfigParam settings) {
    return SendBus(kGlobalData, "_SetOrderConfigParam", {}, Into(settings));
}

bool ChangeOrderConfigParam(const std::function<void(OrderConfigParam&)>& change) {
    std::string error;
    std::optional<OrderConfigParam> settings = ReadOrderConfigParam(error);
    // Stopping here keeps a failed read from replacing the stored settings with zeros.
    if (!settings) return false;
    change(*settings);
    return SetOrderConfigParam(*settings);
}

// Settings that cannot be read count as not adjustable.
bool IsCloseQuantityAdjustable() {
    return GetOrderConfigParam().adjustCloseQuantity != 0;
}

PopupWindowAttr GetPopupWindowAttr() {
    PopupWindowAttr attributes;
    SendBus(kGlobalData, "_GetPopupWindowAttr", {}, Into(attributes));
    return attributes;
}

bool SetPopupWindowAttr(PopupWindowAttr attributes) {
    return SendBus(kGlobalData, "_SetPopupWindowAttr", {}, Into(attributes));
}

// False means either that no service runs or that the global data did not answer.
bool GetQuotationStatus() {
    return SendBus(kGlobalData, "_GetQuotationStatus");
}

void SetQuotationStatus(bool running) {
    SendBus(kGlobalData, "_SetQuotationStatus", {running});
}

bool QueryAvailableMenuItem(MenuItem item) {
    return SendBus(kGlobalData, "_QueryAvailableMenuItem", {item});
}

// The first matching row decides, and a module without one is available without asking the bus.
// kBankbridge matches with any sub-kind. kStopguard with kBatchOrderItem asks for
// MenuItem::BatchOrders, but with an empty sub-kind it matches no row and gives true.
bool IsModuleMenuAvailable(std::string_view module, std::string_view subKind) {
    struct Restriction {
        std::string_view module;
        std::string_view subKind;  // empty: the whole module
        MenuItem item;
    };
    static constexpr Restriction kRestrictions[] = {
        {kBankbridge, {}, MenuItem::BankTransfer},
        {"_QueryHisDeal", {}, MenuItem::History},
        {"_QueryIOFund", {}, MenuItem::History},
        {"_OutFundBooking", {}, MenuItem::WithdrawalBooking},
        {kStopguard, kProfitLossOrderItem, MenuItem::ProfitLossOrders},
        {kStopguard, kConditionOrderItem, MenuItem::ConditionOrders},
        {kStopguard, kBatchOrderItem, MenuItem::BatchOrders},
        {kStopguard, kSingleLegOrderItem, MenuItem::SingleLegOrders},
        {kStopguard, kCombinationOrderItem, MenuItem::CombinationOrders},
    };
    for (const Restriction& restriction : kRestrictions) {
        if (restriction.module == module && (restriction.subKind.empty() || restriction.subKind == subKind)) {
            return QueryAvailableMenuItem(restriction.item);
        }
    }
    return true;
}

// The receiver knows the values by position alone: texts at 0 to 7, numbers at 8 and 9, texts at
// 10 to 12. Empty texts are therefore added too, since leaving one out would shift all that
// follow.
void SetUpdateData(const UpdateData& data) {
    ParamTable items;
    for (const std::string& text : data.leadingTexts) items.AddString(CutText(text, kMaxCellText));
    for (const int number : data.numbers) items.AddInt(number);
    for (const std::string& text : data.trailingTexts) items.AddString(CutText(text, kMaxCellText));
    SendBus(kGlobalData, "_SetUpdateData", items);
}
