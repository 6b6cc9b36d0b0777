// Statements, passwords, notices and the other small services.

#include "bus/cells/deal_cells.h"
#include "bus/text.h"
#include "standins/gateway/books/account.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

constexpr std::size_t kMinPassword = 6, kMaxPassword = 16;
const std::string kNotice = "这是模拟交易环境，所有资金均为虚拟资金。";

Reply TextLines(const Fields& lines) {
    return Many(lines, [](const std::string& line) { return Fields{line}; });
}

// Every past day and month shows the books as they stand now.
Reply ListStatement(Books& books, const Fields& items) {
    const auto [kind, period] = Take<2>(items);
    if (period.size() != (kind == "2" ? 6u : 8u) || period > books.settings.tradingDate) throw Refusal{"结算单不存在"};
    const Funds funds = ComputeFunds(books);
    const std::string rule(64, '-');
    Fields lines{
        kind == "2" ? "交易结算单（月报）" : "交易结算单（日报）",
        Format("客户号：%s    客户名称：%s    日期：%s", books.settings.account, books.settings.customerName, period),
        rule,
        Format("上日结存：%14.2f    出入金：  %14.2f", books.previousBalance, books.netDeposit),
        Format("平仓盈亏：%14.2f    持仓盈亏：%14.2f", books.closeProfit, funds.floatingProfit),
        Format("手续费：  %14.2f    保证金：  %14.2f", books.fees, funds.buyMargin + funds.sellMargin),
        Format("客户权益：%14.2f    可用资金：%14.2f", funds.equity, funds.available),
        rule,
        "成交记录"};
    for (Fields& deal : books.deals) {
        using enum DealCell;
        lines.push_back(Format("|%-8s|%-10s|%s|%s|%6s|%10s|", At(deal, Number), At(deal, Contract),
                               At(deal, BuySellText), At(deal, OpenCloseText), At(deal, Quantity), At(deal, Price)));
    }
    lines.push_back(rule);
    return TextLines(lines);
}

Reply ChangePassword(std::string& password, const Fields& items) {
    const auto [oldPassword, newPassword] = Take<2>(items);
    if (oldPassword != password) throw Refusal{"原密码错误"};
    if (newPassword.size() < kMinPassword || newPassword.size() > kMaxPassword) throw Refusal{"新密码不符合密码规则"};
    password = newPassword;
    return One({"密码修改成功"});
}

Reply ChangeTradingOrOrderPassword(Books& books, const Fields& items) {
    const auto [kind] = Take<1>(DropFirst(items, 2));
    return ChangePassword(kind == "3" ? books.settings.orderPassword : books.settings.password, items);
}

Reply ChangeFundPassword(Books& books, const Fields& items) {
    return ChangePassword(books.settings.fundPassword, items);
}

Reply ListPasswordRules(Books&, const Fields& items) {
    const std::string name = Take<1>(items)[0] == "2" ? "资金密码" : "交易密码";
    return TextLines({name + "长度为6至8位。", "建议同时使用字母和数字。"});
}

Reply ListBulletins(Books& books, const Fields&) {
    const std::string& date = books.settings.tradingDate;
    return Many(std::vector<Fields>{{books.settings.account, "1", "公告", kNotice, date, "08:30:00", "0", "0"}});
}

Reply TellNotice(Books&, const Fields&) {
    return One({kNotice, ""});
}

Reply ListNotices(Books&, const Fields&) {
    return TextLines({kNotice, "请勿在此使用真实账户的密码。"});
}

Reply TellMarquee(Books& books, const Fields&) {
    return One({"1", books.settings.tradingDate, kNotice, "", "08:30:00"});
}

Reply TellMonitorCenterKey(Books& books, const Fields&) {
    return One({books.settings.account, "0001", "1", books.settings.monitorCenterKey, "", ""});
}

// No records: nothing to deliver, no newer version, or a confirmation that needs no more than a yes.
Reply Agree(Books&, const Fields&) {
    return Many({});
}

}  // namespace

Functions ServiceFunctions() {
    return {{FunctionCode::QuerySettlementStatement, ListStatement},
            {FunctionCode::ConfirmSettlementStatement, Agree},
            {FunctionCode::QueryDeliveryStatement, Agree},
            {FunctionCode::ModifyPassword, ChangeTradingOrOrderPassword, 3},
            {FunctionCode::ModifyFundPassword, ChangeFundPassword, 3},
            {FunctionCode::QueryPasswordRules, ListPasswordRules},
            {FunctionCode::QueryBulletinBoard, ListBulletins},
            {FunctionCode::ConfirmBulletinBoard, Agree},
            {FunctionCode::QueryImportantNotice, TellNotice},
            {FunctionCode::QueryImportantNotices, ListNotices},
            {FunctionCode::QueryLatestMarquee, TellMarquee},
            {FunctionCode::QueryMonitorCenterKey, TellMonitorCenterKey},
            {FunctionCode::QueryVersionInfo, Agree, 0},
            {FunctionCode::Logout, Agree}};
}

}  // namespace gateway
