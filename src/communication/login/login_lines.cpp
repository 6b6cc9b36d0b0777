#include "communication/login/login_lines.h"

#include "bus/calls/communication_calls.h"
#include "bus/function_code.h"
#include "bus/request_command.h"
#include "outside/gatewire.h"

namespace {

constexpr char kBadLoginText[] = "登录信息过长或含有非法字符“|”！";

constexpr char kProtocolDate[] = "20091204";
constexpr char kCertificateProtocolDate[] = "20120815";
constexpr char kCertificateClientVersion[] = "6.45.20120815.1";

constexpr char kQuotationLogin[] = "1";
constexpr char kPreLogin[] = "2";

LoginLine BuildLine(FunctionCode function, const LoginIdentity& identity, std::initializer_list<BusItem> rest,
                    std::string& error) {
    ParamTable items{function, identity.session, identity.userCode, identity.account, identity.password};
    bool complete = true;
    for (const BusItem& item : rest) complete &= items.Add(item);
    std::string line;
    if (complete && BuildRequestLine(items, line) && line.size() < sizeof ServerRecord::loginLine) return line;
    error = kBadLoginText;
    return std::nullopt;
}

LoginLine FullLoginLine(const LoginIdentity& identity, const char* protocolDate, std::string_view version,
                        std::string& error) {
    return BuildLine(FunctionCode::Login, identity,
                     {GetLocalIPAddress(), 1, 1, "", protocolDate, version, "", "", "", "", "", "", 1}, error);
}

}  // namespace

bool CheckLoginTexts(const TradeLogin& login, std::string& error) {
    if (login.certificateInfo.size() < sizeof ServerRecord::certificateInfo) {
        return TradeLoginLine(login.identity, login.version, error).has_value();
    }
    error = kBadLoginText;
    return false;
}

LoginLine TradeLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error) {
    return FullLoginLine(identity, kProtocolDate, version, error);
}

LoginLine PreLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error) {
    return BuildLine(FunctionCode::Login, identity,
                     {GetLocalIPAddress(), "", "", kPreLogin, kProtocolDate, version, "", "", "", "", "", "", ""},
                     error);
}

LoginLine QuotationLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error) {
    return BuildLine(FunctionCode::Login, identity,
                     {GetLocalIPAddress(), "", "", kQuotationLogin, kProtocolDate, version}, error);
}

LoginLine CertificatePreLoginLine(const LoginIdentity& identity, std::string& error) {
    return FullLoginLine(identity, kCertificateProtocolDate, kCertificateClientVersion, error);
}

LoginLine TradeCentreCodeRequest(const LoginIdentity& identity, std::optional<std::string_view> certificateNumber,
                                 std::string& error) {
    return BuildLine(FunctionCode::TradeCentreCode, identity,
                     {1, certificateNumber ? "1" : "", certificateNumber.value_or("")}, error);
}
