#pragma once
// Cancelling the orders of a list, with the questions that the trader's settings ask for.

#include "bus/records/order_texts.h"
#include "ledgerpane/orders/order_list.h"
#include "ledgerpane/page/page_routes.h"

inline constexpr char kNothingToCancel[] = "没有可撤的委托单";
// After a cancel-all that found nothing to cancel among the rows listed, while `working` orders can be cancelled: the
// trader must not read that there are none when the view leaves them out.
void TellNothingListedToCancel(std::size_t working);

// How the questions name the orders, for one and for several.
struct CancelWording {
    std::string_view one;
    std::string_view several;
};

// Whether the cancel is to be sent. These tell the trader why it cannot be, or else ask if the settings say so.
bool ConfirmSingleCancel(const CancelWording& wording, const OrderRef& order, bool cancellable);
bool ConfirmSelectedCancels(const WindowRef& owner, const CancelWording& wording, std::span<const OrderRef> orders);

// `logText` tells the log where the trader did it.
void CancelOrderInRow(const OrderList& list, int row, std::string_view logText = "撤单。");
void CancelSelectedOrders(const OrderList& list);
// Which orders a cancel-all takes. The same words, questions and request serve both.
enum class CancelAllScope {
    ListedRows,  // the page's button: the cancellable orders among the rows of the list's view
    WholeDay,    // the frame's key: every cancellable order of the day, whatever the view shows
};
void CancelAll(const OrderList& list, CancelAllScope scope);
void TellNoOrderToCancel();

// The replies to ReplyKind::CancelOrder and ReplyKind::CancelOrders, whichever page sent the request.
void AddCancelRoutes(PageRoutes& routes);
