// Sending an order. See request_types.h for what all builders and readers have in common.
#pragma once

#include "bus/records/special_order_records.h"
#include "requests/market_price.h"
#include "requests/order_terms.h"

// The interactive way, for a window's thread. As the trader's settings say, it replaces a market price where the
// exchange takes none, asks for confirmation, splits a close into close-today and close (dropping what is not
// closable), and splits by the contract's maximum. Each piece is a request of its own with its own reply, for
// ReceiveSendOrder, and carries `profitLoss` as its context. Returns the number of the last one.
//
// A piece that cannot be sent is shown in a box, is reported to the host and ends the order; earlier pieces stay sent.
// Failures before the first piece are only in `error`.
int SendOrder(const ReplyTarget& target, const OrderTerms& order, const OrderOptions& options, std::string& error,
              Confirmation confirmation = Confirmation::AsConfigured, const WinLossParam* profitLoss = nullptr,
              RequestRoute route = kUrgentRequest);

// One request, as given, for ReceiveSendOrder. A failure is shown in the host's box and reported to the host.
int SendOrderDirect(const ReplyTarget& target, const OrderTerms& order, const OrderOptions& options, std::string& error,
                    RequestRoute route = kUrgentRequest);

// Puts the new order into the order table and returns its row (OrderCell) with Sent. Tells the trader and the host
// the outcome, a failure too, and has the funds refreshed. Unknown says, in `error`, to check whether it went out.
SendResult<RowChain> ReceiveSendOrder(RequestRecord& record, std::string& error);

// One request, as given. Shows nothing, and has the funds refreshed. Returns the new order's row (OrderCell) with
// Sent, which the caller puts into the order table on the host's thread.
SendResult<RowChain> SendOrderSync(const OrderTerms& order, const OrderOptions& options, std::string& error,
                                   RequestRoute route = kUrgentRequest);
