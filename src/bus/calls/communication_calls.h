// What the host and the modules ask of the communication module, other than the requests themselves.
#pragma once

#include <string>
#include <string_view>

#include "bus/records/login_info.h"

// Empty when the communication module does not answer.
std::string GetLocalIPAddress();
bool GetCertPolicy(CertPolicyBlock& policy);

struct LoginRequest {
    std::string userCode;
    std::string account;
    std::string password;
    std::string clientVersion;
    std::string certificateType = "0";
    std::string certificateInfo;
};

// Open the trade and the quotation connection, and give the server's reply line unread.
bool LoginExch(const LoginRequest& request, std::string& reply, std::string& error);
bool LoginQuo(const LoginRequest& request, std::string& reply, std::string& error);

enum class LoginServer { Trade, Quotation };

// Logs in and checks the reply. A trade login also tells the global data who is logged in.
bool LoginToServer(LoginServer server, const LoginRequest& request, std::string& error);

// Tells the gateway that the trader leaves, and waits for it. Returns the request number, or 0 when it was not sent.
int ClientSignOff(std::string_view text);

// Whether the connection of that number can carry a request now.
bool IsConnectionUp(int connection);
