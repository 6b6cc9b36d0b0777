#include "standins/gateway/server/session.h"

#include "bus/cells/login_cells.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

constexpr int kFieldsBeforeIdentity = 4;
const std::string kTradeCentre = "01";
const std::string kSessionText = "S0001";
const std::string kWrongLogin = "客户号或密码错误";

// The list of quotation servers is asked for during the login, before the terminal has stored its session.
void CheckIdentity(const Settings& settings, const Function& function, const Fields& request) {
    const auto [session, branch, account, password] = Take<4>(DropFirst(request, kFieldsBeforeIdentity));
    if (function.identityFields == 0) return;
    if (session != kSessionText && function.code != FunctionCode::QuoteServerList) throw Refusal{"会话无效"};
    const bool carriesPassword = function.identityFields == kFullIdentity;
    if (account != settings.account || (carriesPassword && password != settings.password)) throw Refusal{kWrongLogin};
}

Fields PortalParams(const Settings& settings) {
    const std::string self = "127.0.0.1:" + std::to_string(settings.port);
    const auto gatewayOfKind = [&self](const std::string& kind) { return self + ',' + self + ",500,1," + kind + ','; };
    const Fields timing{"60", "30", "3000"};  // seconds between speed tests, minutes valid, ms for one test
    const Fields scoring{"", "", "1", "50", "80", "20", "50", "80"};
    const Fields steps{"", "3", "50,1,100,2,200,3,"};
    return Fields{"Y"} + timing + scoring + Fields{"2", gatewayOfKind("0") + gatewayOfKind("1")} + steps;
}

Fields LoadReport(int linkCount) {
    constexpr int kStatusField = 5, kLoadField = 25;
    Fields reply(kLoadField - kStatusField + 1);
    reply.front() = "Y";
    reply.back() = std::to_string(linkCount) + "/100";
    return reply;
}

}  // namespace

Fields Session::Answer(Books& books, const Fields& request) {
    const auto [kind, mac, number, functionText] = Take<kFieldsBeforeIdentity>(request);
    if (kind != "R" || functionText.empty()) throw Refusal{"请求格式错误"};
    const int code = ToInt(functionText);
    const FunctionCode function{code};
    if (function == FunctionCode::Login) return LogIn(books, request);
    if (!IsLoggedIn()) throw Refusal{"还没有登录"};
    if (function == FunctionCode::NextRecord) return NextRecord(number);
    if (!MayUse(code)) throw Refusal{"当前登录方式不能使用该功能"};
    if (function == FunctionCode::TradeCentreCode) return {"Y", books.settings.account, kTradeCentre};

    const Function& served = FindFunction(code);
    CheckIdentity(books.settings, served, request);
    const Reply reply = served.handle(books, DropFirst(request, kFieldsBeforeIdentity + served.identityFields));
    m_listNumber = number;
    m_listFunction = functionText;
    m_records.assign(reply.lines.begin(), reply.lines.end());
    m_fetches = 0;
    if (function == FunctionCode::SubscribeQuotes) m_subscribed = true;
    if (function == FunctionCode::Logout) *this = {};
    return Fields{"Y"} + reply.status;
}

Fields Session::LogIn(const Books& books, const Fields& request) {
    const Settings& settings = books.settings;
    const auto [session, branch, account, secret, address, spare1, spare2, kind] =
        Take<8>(DropFirst(request, kFieldsBeforeIdentity));
    const Login login = kind == "1" ? Login::Quotation : kind == "2" ? Login::Preliminary : Login::Trade;
    *this = {};
    if (account != settings.account ||
        secret != (login == Login::Quotation ? settings.quoteToken : settings.password)) {
        throw Refusal{kWrongLogin};
    }
    m_login = login;

    using enum LoginCell;
    return Fields{"Y"} + MakeRow<LoginCell>(kLoginCellCount, {{Account, settings.account},
                                                              {CustomerName, settings.customerName},
                                                              {TradingDate, settings.tradingDate},
                                                              {Intervals, settings.intervals},
                                                              {MenuItems, settings.menuItems},
                                                              {BrokerName, "模拟期货"},
                                                              {BrokerCode, "practice"},
                                                              {LoginCell::Session, kSessionText}});
}

Fields Session::NextRecord(const std::string& requestNumber) {
    if (requestNumber == m_listNumber) ++m_fetches;
    if (requestNumber != m_listNumber || m_records.empty()) throw Refusal{"没有后续记录"};
    Fields record = std::move(m_records.front());
    m_records.pop_front();
    return record;
}

bool Session::MayUse(int function) const {
    using enum FunctionCode;
    const FunctionCode code{function};
    if (m_login == Session::Login::Preliminary) return code == TradeCentreCode;
    return m_login == Session::Login::Trade || code == QueryQuote || code == QueryLastPrices ||
           code == SubscribeQuotes || code == Logout;
}

std::string PortalFunction(const Fields& request) {
    const auto [kind, function, account, probeFunction] = Take<4>(request);
    return function.empty() ? probeFunction : function;
}

Fields AnswerPortal(const Settings& settings, const Fields& request, int linkCount) {
    switch (FunctionCode{ToInt(PortalFunction(request))}) {
        case FunctionCode::PortalParams: return PortalParams(settings);
        case FunctionCode::TradeCentreList: return {"Y", "1", kTradeCentre + ','};
        case FunctionCode::PortalPing: return {"Y"};
        case FunctionCode::Login: return LoadReport(linkCount);
        default: throw Refusal{"不支持的功能号"};
    }
}

}  // namespace gateway
