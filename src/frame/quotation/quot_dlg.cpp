/*
 * Handles a one-key press on the grid's cursor row: it cancels all orders, sends an order, or
 * shows why none was sent.
 */
#include "frame/quotation/quot_dlg.h"

#include "bus/bus_call.h"
#include "bus/calls/frame_calls.h"
#include "bus/calls/global_data_calls.h"
#include "frame/quotation/one_key_order.h"

bool CQuotDlg::OneKeyOrder(char key, bool reverse) {
    const OrderConfigParam settings = GetOrderConfigParam();
    // Tested first, so this key cancels even if an order shares it.
    if (key == static_cast<char>(settings.cancelAllKey)) return SendBus(kLedgerpane, "__DelAllOrder");

    const QuotedRow row = m_grid.ReadCursorRow().value_or(QuotedRow());
    std::string refusal;
    const auto order = BuildOneKeyOrder(key, settings, row, FindOneKeyContract(row.contract), refusal);
    if (!order) SetHintText(HintType::Warning, refusal);
    return order && SendOneKeyOrder(*order, reverse);
}
