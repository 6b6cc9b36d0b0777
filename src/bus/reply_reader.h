#pragma once

#include <string>
#include <string_view>

#include "bus/request_record.h"
#include "bus/row_chain.h"

// Reads the replies that the communication module left in a request record, one result set at a time. Its position is
// kept in the record; it owns nothing.
class ReplyReader {
public:
    explicit ReplyReader(RequestRecord& record) { Attach(record); }

    // Starts at the record's first result set.
    ReplyReader& Attach(RequestRecord& record);

    // Whether nothing came back, or the communication module marked the request as failed.
    bool HasNoReply(std::string& error) const;

    // Whether the current result set is missing or a refusal.
    bool HasFailed(std::string& error) const;

    // Of the current result set; empty when there is none.
    std::string_view StatusLine() const;

    // Decodes the current result set into rows of `cellCount` cells, from `firstField` on. A list without records
    // gives no rows and succeeds. False without a result set or memory.
    bool GetRows(int firstField, int cellCount, RowChain& rows) const;

    // False when there is no further one.
    bool NextResultSet();

private:
    RequestRecord* m_record;
};
