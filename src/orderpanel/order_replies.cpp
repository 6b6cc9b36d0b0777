#include "orderpanel/order_replies.h"

#include "bus/cells/pre_order_cells.h"
#include "bus/text.h"
#include "requests/pre_orders.h"
#include "winkit/window_ref.h"

PreOrderOutcome ReadPreOrderOutcome(RequestRecord& reply) {
    std::string error;
    const RowChain preOrder = ReceivePlacePreOrder(reply, error);
    if (!preOrder) return {false, error};
    return {true, Format("预埋委托成功，预埋单号：%s。", (*preOrder)[PreOrderCell::Number])};
}

void ShowOrderResultBox(std::string_view text) {
    WorkingWindow().MessageBox(text, "信息提示", MB_OK | MB_SYSTEMMODAL);
}
