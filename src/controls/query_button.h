#pragma once

#include <optional>

#include "controls/button.h"

// Refuses a click that comes too soon after the previous one, and tells the trader how long to wait.
class CQueryButton : public CxButton {
public:
    void SetLimit(std::string_view refusalText, int intervalMs);
    // A query was made some other way: the wait starts now.
    void Restart(DWORD now = ::GetTickCount()) { m_lastClick = now; }
    // An accepted click starts the next wait; a refused one shows the message.
    bool CheckInterval(DWORD now = ::GetTickCount());

    bool PreTranslateMessage(MSG& message) override;

private:
    bool StartsClick(const MSG& message) const;

    std::optional<DWORD> m_lastClick;
    std::string m_refusalText;
    int m_intervalMs = 0;
};
