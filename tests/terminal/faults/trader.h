#pragma once

#include <optional>

#include "tests/terminal/driver/terminal.h"
#include "tests/terminal/faults/judge.h"
#include "tests/terminal/faults/script.h"

// All have a tick of 1, and their quotes stand still.
struct TradedContract {
    const char* exchange;
    const char* code;
    int lastPrice;
};
inline constexpr TradedContract kTradedContracts[] = {{"S", "rb2705", 3500}, {"D", "m2705", 3000}};

// Works the real windows whatever the links do: goes by what they show, waits for no outcome, reads and closes every
// box, and writes down what was asked for and what was told.
class Trader {
public:
    Trader(Terminal& terminal, bool showsResultBoxes);
    ~Trader() { m_terminal.WhileWaiting(nullptr); }

    void LogIn();
    void KillAndLogIn();
    // Clicks the lamp if the link has given up. False while it is not up.
    bool KeepLinked();
    void ShowPage(std::string_view tab);
    Diary Leave();

    void Order(const Step& step);
    void PopupOrder(const Step& step);
    void Cancel(const Step& step);
    void ChangePrice(const Step& step);
    void QuickClose(const Step& step);
    void Reverse(const Step& step);

private:
    struct Ticket {
        Ticket() = default;
        Ticket(const Control& window, int buttonId);

        Control contract, buySell, price, lots, button;
    };
    struct ShownPosition {
        std::string contract;
        bool isLong = false;
        int lots = 0;
    };

    void ReadBoxes();
    int NewPrice(std::string_view contract, bool sells, bool crosses);
    void Type(std::initializer_list<std::pair<Control, std::string>> fields);
    void Send(const Ticket& ticket, const Step& step);
    int PickOpenOrder(const Step& step);
    std::optional<ShownPosition> SelectPosition(const Step& step);
    Control OpenDialog(const Control& button, int controlId);
    Control WindowWith(int controlId);
    void Confirm(const Control& dialog, int buttonId);

    Terminal& m_terminal;
    const bool m_showsResultBoxes;
    Diary m_diary;
    int m_pricesUsed = 0;

    // Looking a control up takes long, so these are kept for the life of a main window.
    Ticket m_ticket;
    Control m_tabs, m_orders, m_positions, m_changePrice, m_close, m_reverse;
    std::string m_page;
};
