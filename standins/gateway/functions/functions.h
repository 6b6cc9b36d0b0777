#pragma once

// The server functions that work on the books: a table from function code to handler, one file per subject.

#include <vector>

#include "bus/function_code.h"
#include "standins/gateway/books/books.h"

namespace gateway {

struct Reply {
    Fields status;              // from field 5 of the status line
    std::vector<Fields> lines;  // each from field 4 of a data line
};

// The one record of a reply, and a reply of any number of them.
Reply One(Fields record);
Reply Many(std::vector<Fields> records);

template <class Records, class ToRow>
Reply Many(const Records& records, ToRow toRow) {
    std::vector<Fields> rows;
    for (const auto& record : records) rows.push_back(toRow(record));
    return Many(std::move(rows));
}

// Session, branch, account and password.
inline constexpr int kFullIdentity = 4;

struct Function {
    FunctionCode code;
    Reply (*handle)(Books& books, const Fields& items);
    int identityFields = kFullIdentity;  // between the function code and the items
};
using Functions = std::vector<Function>;

// Refuses an unknown code.
const Function& FindFunction(int code);

// Carries out "function|items...|" without a login.
Reply Ask(Books& books, const Fields& request);

// Positions, orders of every kind and transfers, so that each page of the terminal has something to show.
void EnterSampleData(Books& books);

Functions AccountFunctions();
Functions BankFunctions();
Functions CombinationFunctions();
Functions ConditionFunctions();
Functions OrderFunctions();
Functions ReferenceFunctions();
Functions ServiceFunctions();

}  // namespace gateway
