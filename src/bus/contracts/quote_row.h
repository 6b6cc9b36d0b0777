#pragma once

#include "bus/cell_block.h"
#include "bus/records/quote_record.h"

// Where a row has the levels behind the best bid and ask; see QuoteCell.
enum class QuoteLayout { NoDepth = 0, Layout1 = 1, Layout2 = 2 };

// Cells that the row does not have read as 0.
QuoteRecord ParseQuoteRow(const RowBlock& row, QuoteLayout layout);
