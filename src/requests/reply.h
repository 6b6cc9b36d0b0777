// Reading a finished record: for the readers of this library, and for whoever gets a record handed back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bus/outcome.h"
#include "bus/reply_reader.h"
#include "bus/row_chain.h"

// Where a reply's cells begin: in the data lines of a list, and in the status line of a single record. A few replies
// put one field that nobody reads before their cells.
inline constexpr int kFirstListField = 4;
inline constexpr int kFirstRecordField = 5;

struct RowLayout {
    int firstField;
    int cellCount;
    std::string_view undecodable = {};  // the failure text when there is no memory for the rows
};

constexpr RowLayout ListLayout(int cellCount, std::string_view undecodable = {}) {
    return {kFirstListField, cellCount, undecodable};
}
constexpr RowLayout RecordLayout(int cellCount, std::string_view undecodable = {}) {
    return {kFirstRecordField, cellCount, undecodable};
}

// Whether the first command was answered, and with a success.
bool CheckReply(RequestRecord& record, std::string& error);
// The same, but the text of a refusal is the server's message alone, without the request's name.
bool CheckReplyPlainly(RequestRecord& record, std::string& error);

// Whether the first reply says no. Only that is a refusal: a request whose reply is lost, cut short or unreadable may
// have been carried out.
bool IsRefusal(const RequestRecord& record);
bool IsRefusal(std::string_view statusLine);
// What a failure adds for a request that may have been carried out all the same.
inline constexpr std::string_view kCheckSent = "请查询确认是否已经发出！";
inline constexpr std::string_view kCheckCancelled = "请查询确认是否已经撤单！";
inline constexpr std::string_view kCheckTransferred = "请查询确认是否已经转帐！";
inline constexpr std::string_view kCheckDeleted = "请查询确认是否已经删除！";

// Whether the record failed before its first line went out: never queued, or its connection closed first. Only the
// communication module can tell (RequestRecord::neverLeft); no failure text says it.
bool LeftUnsent(const RequestRecord& record);
// The outcome of a request that did not end in a readable success: refused when the gateway said no or nothing left,
// otherwise unknown, and then `check` is added to `error`.
Outcome OutcomeOfFailure(const RequestRecord& record, std::string_view check, std::string& error);

// The failure text of a request whose outcome is unknown: worded as no refusal, and ending in `check`.
std::string InDoubtText(std::string_view requestName, std::string_view error, std::string_view check);

// Whether a row that a request brought back can be believed; none, or what is wrong with it (row_checks.h).
using RowFault = std::function<std::optional<std::string>(const RowBlock& row)>;
// Moves a reply's cells into the layout of the table that the row goes to, before it is checked.
using RowArrangement = void (*)(RowBlock& row);
// ReadReplyRow for a request that can move money. A reply that says yes but whose row is missing or fails `fault`
// is unknown, as is one that never came: the order may be working all the same. Unknown adds `check` to `error`.
SendResult<RowChain> ReadSentRow(RequestRecord& record, const RowLayout& layout, std::string_view check,
                                 std::string& error, RowFault fault = nullptr, RowArrangement arrange = nullptr);

// The number that the reply to a delete names, read as ReadSentRow reads a row (FaultOfDeletedNumber).
SendResult<std::string> ReadDeletedNumber(RequestRecord& record, std::string& error);

// CheckReply, then the rows of the first reply:
//     ReadReplyRows(*record, ListLayout(kExchangeCellCount), error)
std::optional<RowChain> ReadReplyRows(RequestRecord& record, const RowLayout& layout, std::string& error);
// The same for a reply that must have a row.
RowChain ReadReplyRow(RequestRecord& record, const RowLayout& layout, std::string& error);
// The rows, of which there must be one: otherwise a failure that names the request.
RowChain RequireRows(std::string_view requestName, std::optional<RowChain> rows, std::string& error);
// The same for the reply to the second command; `missing` is the failure text when there is none.
RowChain ReadSecondReplyRow(RequestRecord& record, const RowLayout& layout, std::string_view missing,
                            std::string& error);

// A field of the first reply's status line, and of the first command as it was sent.
std::string ReplyField(const RequestRecord& record, int field);
std::string SentField(const RequestRecord& record, int field);

// The data lines of the first reply, but no more than its status line announces.
std::vector<std::string_view> ReplyDataLines(const RequestRecord& record);

// What a row names that no other row of its list may name, worded for the trader; none for a row that names nothing,
// such as a subtotal.
using RowKey = std::optional<std::string> (*)(const RowBlock& row);

// What each row of a list must pass. `unknownContract` gives a contract that the terminal does not know: no damage, so
// the row is taken, and the trader is told of it.
struct ListChecks {
    ListChecks(RowFault fault = nullptr, RowKey key = nullptr, RowFault unknownContract = nullptr)
        : fault(std::move(fault)), key(std::move(key)), unknownContract(std::move(unknownContract)) {}
    // A row check alone, such as a plain function: ReadListRows(record, layout, error, FaultOfFundsLine).
    template <class Check>
        requires std::is_constructible_v<RowFault, Check>
    ListChecks(Check fault) : ListChecks(RowFault(std::move(fault))) {}

    RowFault fault;
    RowKey key;
    RowFault unknownContract;
};

// CheckReply, then the rows of a list, taken whole or not at all: its record count must be a number, all its lines
// must have come and no more, each row must pass `checks.fault`, and no key may come twice. Otherwise `error` names the
// request and what is wrong, and the log has it too.
std::optional<RowChain> ReadListRows(RequestRecord& record, const RowLayout& layout, std::string& error,
                                     const ListChecks& checks = {});

// Replaces a global table by the list in the reply, read as ReadListRows reads it; a list that cannot be read leaves
// the table alone. An empty list that comes with a message leaves the table alone too: that is a success, with the
// message in `error`.
enum class OnEmptyList { ClearTable, KeepTable };
bool RefillTable(RequestRecord& record, std::string_view table, int cellCount, std::string& error,
                 OnEmptyList onEmptyList = OnEmptyList::ClearTable, const ListChecks& checks = {});

// One text for each answered command of a record, in order. `describe` gets the reader at that command's reply, and
// the line as it was sent. Fails with `noResults` when there is nothing to describe.
using DescribeOutcome = std::function<std::string(const ReplyReader& reader, std::string_view sentLine)>;
std::optional<std::vector<std::string>> DescribeOutcomes(RequestRecord& record, const DescribeOutcome& describe,
                                                         std::string_view noResults, std::string& error);
// The texts as one row with a cell for each.
RowChain OutcomeRow(const std::vector<std::string>& texts, std::string_view noMemory, std::string& error);

// The commands of a record of several, each a request of its own that can move money: how each ended, in order, and
// the words for it. A command that was answered ends as its reply says. When the link gave up on a reply, that command
// is unknown and the ones after it never left. A command that the trader chose not to send after a refusal is not
// described.
struct PieceOutcome {
    Outcome outcome;
    std::string text;
};
struct PieceWords {
    std::function<PieceOutcome(const ReplyReader& reader, std::string_view sentLine)> answered;
    std::function<std::string(std::string_view sentLine)> lost;
    std::function<std::string(std::string_view sentLine)> unsent;
};
struct PieceTally {
    std::vector<std::string> texts;
    int sent = 0, refused = 0, unknown = 0, unsent = 0;

    int Count() const { return static_cast<int>(texts.size()); }
    // Unknown when any piece is, refused when none went through.
    Outcome Overall() const;
};
// None when nothing is to be said of any command, or nothing left the terminal: `error` says why, and the outcome is
// OutcomeOfFailure's.
std::optional<PieceTally> TallyPieces(RequestRecord& record, const PieceWords& words, std::string_view noResults,
                                      std::string& error);
