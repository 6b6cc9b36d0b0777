#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>

#include "bus/cell_block.h"
#include "bus/cells/login_cells.h"
#include "bus/files.h"
#include "bus/records/login_info.h"
#include "bus/separated_text.h"
#include "standins/globaldata/commands.h"

namespace {

// Until the gateway says otherwise: poll quotes every three seconds, and allow one query a second.
constexpr char kDefaultIntervals[] = "3,0,1000,";

std::mutex theLock;
LoginInfo theLogin;
std::optional<std::set<int>> theMenuItems;  // nothing until a login reply restricts them
std::atomic<int> theQuotationStatus;

// The date and the folder prefix come from the server and go into paths.
bool IsDate(std::string_view text) {
    return text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The last value counts only with a comma behind it.
std::string ClosedList(std::string_view list) {
    return std::string(list) + (list.empty() || list.ends_with(',') ? "" : ",");
}

void TakeReply(const RowBlock& reply) {
    CopyText(theLogin.customerName, reply[LoginCell::CustomerName]);
    if (IsDate(reply[LoginCell::TradingDate])) CopyText(theLogin.tradingDate, reply[LoginCell::TradingDate]);
    CopyText(theLogin.intervals, ClosedList(reply[LoginCell::Intervals]));
    CopyText(theLogin.defaultQuotationArea, reply[LoginCell::BrokerName]);
    CopyText(theLogin.folderPrefix, AsFileName(reply[LoginCell::BrokerCode]));

    const std::string menuItems = ClosedList(reply[LoginCell::MenuItems]);
    theMenuItems.emplace();
    for (const std::string_view item : SplitSeparatedText(menuItems, ',')) theMenuItems->insert(ToInt(item));
}

int AnswerGetLoginInfo(const BusCall& call) {
    LoginInfo* login = call.Pointer<LoginInfo>(0);
    if (!login) return call.Fail(kNoBuffer);
    const std::lock_guard lock(theLock);
    *login = theLogin;
    if (FieldText(login->intervals).empty()) CopyText(login->intervals, kDefaultIntervals);
    return 1;
}

int AnswerSetLoginInfo(const BusCall& call) {
    enum Item { Account, Password, UserCode, Session, CertificateType, CertificateInfo, Reply };

    const std::lock_guard lock(theLock);
    LoginInfo login = theLogin;
    const auto take = [&call](Item item, std::span<char> field) {
        return call.Text(item).empty() || CopyText(field, call.Text(item));
    };
    // Cut short, these would go out with every request as somebody else's.
    if (!take(Account, login.account) || !take(Password, login.password) || !take(UserCode, login.userCode)) {
        return call.Fail("帐号、密码或用户代码过长！");
    }
    take(Session, login.session);
    take(CertificateType, login.certificateType);
    take(CertificateInfo, login.certificateInfo);
    theLogin = login;
    if (const RowBlock* reply = call.Pointer<RowBlock>(Reply)) TakeReply(*reply);
    return 1;
}

int AnswerSetSystemDate(const BusCall& call) {
    if (!IsDate(call.Text(0))) return call.Fail("交易日期无效！");
    const std::lock_guard lock(theLock);
    return CopyText(theLogin.tradingDate, call.Text(0));
}

// There is one group of servers, and it goes by the broker's code.
int AnswerGetServerGroup(const BusCall& call) {
    ServerGroup* group = call.Pointer<ServerGroup>(1);
    if (!group) return call.Fail(kNoBuffer);
    const std::lock_guard lock(theLock);
    *group = {};
    CopyText(group->name, FieldText(theLogin.folderPrefix));
    return 1;
}

int AnswerQueryMenuItem(const BusCall& call) {
    const std::lock_guard lock(theLock);
    return !theMenuItems || theMenuItems->contains(call.Int(0));
}

int AnswerSetQuotationStatus(const BusCall& call) {
    theQuotationStatus = call.Int(0);
    return 1;
}

}  // namespace

std::span<const Command> LoginCommands() {
    static constexpr Command kCommands[] = {
        {"_GetLoginInfo", 1, AnswerGetLoginInfo},
        {"_SetLoginInfo", 7, AnswerSetLoginInfo},
        {"_SetSystemDate", 2, AnswerSetSystemDate},
        {"_GetServerGroup", 2, AnswerGetServerGroup},
        {"_QueryAvailableMenuItem", 1, AnswerQueryMenuItem},
        {"_GetQuotationStatus", 0, [](const BusCall&) { return theQuotationStatus.load(); }},
        {"_SetQuotationStatus", 1, AnswerSetQuotationStatus},
        {"_SetUpdateData", 13, [](const BusCall&) { return 1; }},  // there is no upgrade program to keep it for
    };
    return kCommands;
}
