// What the lamps, the hints and the tray icon make of the gateways' states.
#pragma once

#include <string>
#include <string_view>

// The communication module reports Down, Up and Relinking. A lamp blinks by changing between the last two.
enum class LampState { Unknown = -1, Down = 0, Up = 1, Relinking = 2, RelinkingDim = 3 };

// Connection numbers, which are also those of the lamps.
enum Gateway { TradeGateway, QuotationGateway };

// As the communication module reports it now.
LampState ReportedState(Gateway gateway);

// Follows one gateway from poll to poll.
class GatewayWatch {
public:
    // Returns what to tell the trader after the gateway's name; empty when there is nothing new.
    std::string_view Update(LampState reported);
    LampState State() const { return m_state; }

private:
    LampState m_state = LampState::Unknown;
};

// Up only when both are; re-linking as long as either is.
LampState OverallState(LampState trade, LampState quotation);

std::string TrayTip(LampState state, std::string_view program, std::string_view customer);
