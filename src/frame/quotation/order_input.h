// Filling an order window from a quotation row. Nothing is sent: the trader completes the order there.
#pragma once

#include <optional>

#include "bus/records/order_windows.h"
#include "frame/quotation/quoted_row.h"

// A futures contract goes to the special-order window that is open, else to the normal order area.
// On the bid it is a sell; on the ask a buy there, and anywhere else a buy at the last price.
void FillOrderFromDoubleClick(const QuotedRow& row, int futuresKey);
void FillOrderFromEnterKey(const QuotedRow& row);
// Opens the condition, profit/loss or single-leg window; an empty one without a row.
void OpenSpecialOrder(OrderWindow window, const std::optional<QuotedRow>& row);

// A combination always goes to its own window.
// On the bid it is a sell; on the last price a buy there, and anywhere else a buy at the ask.
void FillCombinationFromDoubleClick(const QuotedRow& row, int combinationKey);
// A row that is scrolled out of view gives only its contract.
void FillCombinationFromEnterKey(const QuotedRow& row, bool inView);
void OpenCombinationOrder(const std::optional<QuotedRow>& row);
