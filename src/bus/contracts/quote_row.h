#pragma once

#include <optional>
#include <string>

#include "bus/cell_block.h"
#include "bus/records/quote_record.h"

// Where a row has the levels behind the best bid and ask; see QuoteCell.
enum class QuoteLayout { NoDepth = 0, Layout1 = 1, Layout2 = 2 };

// Cells that the row does not have read as 0. Check the row first: a cell that is not a number as a whole reads as
// the number that it starts with, or as 0.
QuoteRecord ParseQuoteRow(const RowBlock& row, QuoteLayout layout);

// None when every cell that ParseQuoteRow reads as a number is empty or a number as a whole, and a volume at most one
// with its implied volume after a comma; otherwise which cell holds what, for the trader and the log.
std::optional<std::string> FaultOfQuoteRow(const RowBlock& row, QuoteLayout layout);
