#pragma once
// What one click does with a position. The orders go through the frame's linked-order service, which reports back to
// order_results.h. `owner` is the window over which the trader is asked.

#include "ledgerpane/positions/position.h"
#include "winkit/wnd.h"

using PositionAction = void (*)(const Position& position, CWnd& owner);

void QuickClose(const Position& position, CWnd& owner);
// Opens as many lots on the other side.
void QuickLock(const Position& position, CWnd& owner);
// Where the exchange takes no market orders: at the day's limit, if the trader agrees.
void MarketClose(const Position& position, CWnd& owner);
void ReverseWithDialog(const Position& position, CWnd& owner);
void MarketReverse(const Position& position, CWnd& owner);

// Puts the closing order into the order window. `todayLots` is given when the trader chose today's lots only.
void FillClosingOrder(const Position& position, std::optional<int> todayLots);

void ShowLiquidationForecast(const Position& position, double availableFunds);
