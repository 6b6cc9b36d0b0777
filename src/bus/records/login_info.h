#pragma once

#include <cstddef>
#include <string_view>

// The user code of a trader who logs in with a certificate. The gateway then tells the account, and there is no
// password with which the console could be unlocked.
inline constexpr std::string_view kCertificateUser = "qorvCert_d";

// Who is logged in, as the global data keeps it. Every request opens with session, userCode, account and password,
// in that order.
struct LoginInfo {
    char account[17]{};
    char password[17]{};  // the trading password
    char userCode[17]{};
    char session[16]{};          // given by the gateway at the login
    char certificateType[50]{};  // a number as text
    char certificateInfo[50]{};
    char customerName[45]{};
    char tradingDate[9]{};  // YYYYMMDD
    char reserved1[1033]{};
    char intervals[256]{};  // "seconds between quote polls,unused,least milliseconds between queries,"
    char reserved2[930]{};
    char defaultQuotationArea[21]{};
    char folderPrefix[81]{};  // of the files kept per account; also names the quotation area's file
    char reserved3[274]{};

    bool IsCertificateLogin() const;
    // How often to ask for a quote while no quotation service runs; 0 means never.
    int QuotePollSeconds() const;
    int MinQueryIntervalMs() const;
};
static_assert(sizeof(LoginInfo) == 2816);
static_assert(offsetof(LoginInfo, session) == 51 && offsetof(LoginInfo, certificateInfo) == 117);
static_assert(offsetof(LoginInfo, customerName) == 167 && offsetof(LoginInfo, tradingDate) == 212);
static_assert(offsetof(LoginInfo, intervals) == 1254 && offsetof(LoginInfo, defaultQuotationArea) == 2440);
static_assert(offsetof(LoginInfo, folderPrefix) == 2461);

// What the login window hands to the host. Its content is a matter between those two; the frame only carries it.
struct LoginBlock {
    char bytes[2676]{};
};

// The certificate policies that the portal library reports at start-up, carried unread.
struct CertPolicyBlock {
    char bytes[2244]{};
};

// The group of servers that the login uses. The contract table files are stamped with its name and kind.
struct ServerGroup {
    char reserved1[68]{};
    char name[16]{};
    char reserved2[240]{};
    char kind[2]{};
    char reserved3[926]{};
};
static_assert(sizeof(ServerGroup) == 1252 && offsetof(ServerGroup, name) == 68 && offsetof(ServerGroup, kind) == 324);
