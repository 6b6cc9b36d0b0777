// Logging in: choosing a gateway, and opening the trade and quotation connections. All run on the host's thread and
// block it; `reply` is the server's login reply.
#pragma once

#include <string>

#include "bus/server_lists.h"
#include "communication/login/login_lines.h"

// Through a portal or from the local list, as LocalSwitchList.dat says.
bool LoginTradeServer(const TradeLogin& login, std::string& reply, std::string& error);

// Returns kConnected, kLoginRefused, or another code when the portals or the network failed.
int LoginByPortal(const TradeLogin& login, std::string& reply, std::string& error);

// Whether a login through a portal has succeeded in this process. For any thread.
bool HasLoggedInByPortal();

// Uses the identity's session and user code; the account and token are those that the trade gateway handed out.
bool LoginQuotationServer(LoginIdentity identity, const std::string& version, std::string& reply, std::string& error);

// Has the gateway send an SMS token for a certificate login.
bool QtvPreLogin(const LoginIdentity& identity, int certificateType, std::string& error);

// Closes a connection, and with the trade connection forgets the login's server lists. False for a number that no
// connection has.
bool DisconnectSlot(int connection);

// A record with the trader's proxy settings.
ServerRecord MakeServerRecord(int connection, const ServerAddress& server, std::string_view loginLine);
ServerRecord MakeTradeServerRecord(const ServerAddress& server, std::string_view loginLine, const TradeLogin& login);
