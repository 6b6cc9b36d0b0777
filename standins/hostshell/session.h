#pragma once

#include <string>
#include <vector>

#include "bus/bus_call.h"
#include "standins/hostshell/account_refresh.h"
#include "standins/hostshell/links.h"
#include "standins/hostshell/push_handler.h"

// The host's work for one login after another: opening it, and bringing what the gateway sends to the modules. Whatever
// it calls may open a box, from whose loop it is entered again.
class Session {
public:
    // Logs in, and fills the tables that the main window needs.
    bool Open(const Credentials& credentials, std::string& error);
    void OnMainWindowOpen();
    void Close();

    // Delivers replies, pushes, link changes and quotes, while the main window is open.
    void Poll();
    void Reconnect(int connection);

    PushHandler& Pushes() { return m_pushes; }
    AccountRefresh& Refresh() { return m_refresh; }

private:
    void DeliverReplies();
    void OnLinkChange(int connection, LinkState state);
    void CatchUp();

    PushHandler m_pushes;
    AccountRefresh m_refresh{m_pushes};
    std::vector<std::string> m_warnings;  // for the hint bar, once there is one
    int m_logins = 0;
    bool m_windowOpen = false;
};
