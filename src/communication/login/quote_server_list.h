#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bus/server_lists.h"
#include "communication/login/login_lines.h"

// The quotation servers that the trade gateway names, and what to log in to them with.
struct QuoteServerList {
    std::string account;
    std::string token;
    std::vector<ServerAddress> servers;
    std::size_t current = 0;
};

// Asks on the trade connection.
std::optional<QuoteServerList> LoadQuoteServerList(const LoginIdentity& identity, std::string& error);

// The list of the current login, if there is one. The host's thread changes it while the portal library's threads read.
class SharedQuoteServerList {
public:
    std::optional<QuoteServerList> Get() const;
    void Set(std::optional<QuoteServerList> list);

    // Keeps the account and the token.
    void ForgetServers();
    // Makes the next server current, so that re-linking tries them all in turn. Nothing when there is none.
    std::optional<ServerAddress> NextServer();

private:
    mutable std::mutex m_lock;
    std::optional<QuoteServerList> m_list;
};

extern SharedQuoteServerList theQuoteServers;
