#pragma once

#include <optional>

#include "bus/bus_call.h"
#include "standins/hostshell/session.h"
#include "winkit/app.h"

// The host: it runs the frame from login to login, passes keys and thread messages on, and answers `_Hostshell`.
class HostApp : public CWinApp {
public:
    // The frame is linked. Returns when the trader leaves; false for a failure.
    bool Run(std::string& error);
    int Answer(const BusCall& call);

    bool PreTranslateMessage(MSG& message) override;
    void OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool RunLogins(std::string& error);
    bool RunMainWindow(std::optional<Credentials>& next, std::string& error);
    bool OfferKey(const MSG& message);

    Session m_session;
    WPARAM m_usedKey = 0;
};
