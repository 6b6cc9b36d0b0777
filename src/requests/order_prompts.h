// What the trader is asked and told around an order. Only this library uses it.
#pragma once

#include <windows.h>

#include "bus/records/special_order_records.h"
#include "requests/order_terms.h"
#include "requests/request.h"

// A system message box of the calling module, over its active window; the host's boxes are in bus/calls.
int ShowOwnBox(std::string_view caption, std::string_view text, UINT type = MB_OK);

std::string OrderConfirmationText(const OrderTerms& order, const WinLossParam* profitLoss = nullptr);
bool ConfirmOrder(std::string_view caption, std::string_view text);

// Posts an order request. When that fails, the trader sees why and the host learns that nothing went out.
int PostOrder(Request& request, std::string& error);

// For the readers of order replies; both tell the host the outcome.
void ReportOrderAccepted(std::string_view orderNumber, bool showBox);
void ReportOrderRefused(std::string_view caption, std::string_view reason);
// An order whose outcome is unknown: `reason` says what to check, and nothing calls it refused.
void ReportOrderToCheck(std::string_view reason);
// One of the two, as the outcome says.
void ReportOrderNotSent(Outcome outcome, std::string_view refusalCaption, std::string_view reason);
