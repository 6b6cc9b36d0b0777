// The lines with which connections log in. Each takes a new request number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The four texts that open every request.
struct LoginIdentity {
    std::string session;
    std::string userCode;
    std::string account;
    std::string password;
};

struct TradeLogin {
    LoginIdentity identity;
    std::string version;
    int certificateType = 0;
    std::string certificateInfo;
};

// Whether every text fits its place and is free of separators, which would shift the fields behind it and so defeat
// the masking of the password.
bool CheckLoginTexts(const TradeLogin& login, std::string& error);

// Nothing, with the reason, when a text holds a separator or the line would be too long.
using LoginLine = std::optional<std::string>;
LoginLine TradeLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error);
// Opens a connection on which only the trade centre may be asked for.
LoginLine PreLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error);
LoginLine QuotationLoginLine(const LoginIdentity& identity, std::string_view version, std::string& error);
// Asks the gateway to send an SMS token.
LoginLine CertificatePreLoginLine(const LoginIdentity& identity, std::string& error);

// A certificate's holder is asked for by the certificate's number; anyone else without one.
LoginLine TradeCentreCodeRequest(const LoginIdentity& identity, std::optional<std::string_view> certificateNumber,
                                 std::string& error);
