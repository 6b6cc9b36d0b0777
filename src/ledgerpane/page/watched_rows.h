#pragma once
// The rows that a host stores in the watched tables are believed no more than a reply: a broker's host stores pushed
// rows as they come.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledgerpane/page/page_kind.h"
#include "ledgerpane/page/table_watch.h"

// None when the pages may take the row; otherwise what is wrong with it, for the log.
std::optional<std::string> FaultOfWatchedRow(TableWatch watch, const RowBlock& row);
// For the hint bar: the order that the row names, what is wrong, and which lists are asked for again.
std::string RefusedRowHint(TableWatch watch, const RowBlock& row, std::string_view fault);
// The pages whose lists a refused row of that table may have left wrong.
std::vector<PageKind> PagesToQueryAfterRefusal(TableWatch watch);
