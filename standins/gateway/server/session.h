#pragma once

// The two dialects' conversations, without sockets.

#include <deque>
#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

// One Gatewire link: its login, and the records that it has yet to fetch.
class Session {
public:
    // The reply from its status field on; throws a Refusal.
    Fields Answer(Books& books, const Fields& request);

    bool IsLoggedIn() const { return m_login != Login::None; }
    // The function code of the request whose records wait, if that request is `requestNumber` and none of them has
    // been fetched yet.
    std::string FirstFetchOf(const std::string& requestNumber) const {
        return requestNumber == m_listNumber && m_fetches == 0 ? m_listFunction : "";
    }
    bool Wants(const Push& push) const { return push.isQuote ? m_subscribed : m_login == Login::Trade; }

private:
    enum class Login { None, Preliminary, Trade, Quotation };

    Fields LogIn(const Books& books, const Fields& request);
    Fields NextRecord(const std::string& requestNumber);
    bool MayUse(int function) const;

    Login m_login = Login::None;
    bool m_subscribed = false;
    std::string m_listNumber;  // of the request whose records wait
    std::string m_listFunction;
    std::deque<Fields> m_records;
    int m_fetches = 0;  // of that list's records, the refused fetch at its end included
};

// The function of a portal text: in field 2, except for the load probe, which is a login line.
std::string PortalFunction(const Fields& request);

// The portal's reply from its status field on; throws a Refusal.
Fields AnswerPortal(const Settings& settings, const Fields& request, int linkCount);

}  // namespace gateway
