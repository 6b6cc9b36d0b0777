#pragma once
// The rows that a host stores in the watched tables are believed no more than a reply: a broker's host stores pushed
// rows as they come.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledgerpane/page/page_kind.h"
#include "ledgerpane/page/table_watch.h"

// One order is one row. A reply or push that names a listed order under another ordering seat, such as a damaged one,
// would list it twice: the row listed first stays until the lists come again. Keeps the orders that the pages took from
// the order table, by its rows' places.
class ListedOrders {
public:
    void Clear() { m_listed.clear(); }
    // None when the row at that place of the table may be taken, which is then noted; otherwise what is wrong with it.
    std::optional<std::string> Take(const RowBlock& order, int index);

private:
    struct Listed {
        std::string seat;
        int index;
    };
    std::map<std::pair<std::string, std::string>, Listed> m_listed;  // by exchange and order number
};

// None when the pages may take the row; otherwise what is wrong with it, for the log.
std::optional<std::string> FaultOfWatchedRow(TableWatch watch, const RowBlock& row);
// For the hint bar: the order that the row names, what is wrong, and which lists are asked for again.
std::string RefusedRowHint(TableWatch watch, const RowBlock& row, std::string_view fault);
// The pages whose lists a refused row of that table may have left wrong.
std::vector<PageKind> PagesToQueryAfterRefusal(TableWatch watch);
