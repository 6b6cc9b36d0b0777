#include "requests/reply.h"

#include <algorithm>
#include <set>

#include "bus/calls/frame_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/wire_line.h"
#include "requests/row_checks.h"

namespace {

// A reply holds at most 10,000 records, so a longer count is no count; one too long for an int would read as 0.
constexpr std::size_t kMaxCountDigits = 5;

std::optional<RowChain> DecodeRows(const RequestRecord& record, const ReplyReader& reader, const RowLayout& layout,
                                   std::string& error) {
    if (reader.HasFailed(error)) return std::nullopt;
    RowChain rows;
    if (reader.GetRows(layout.firstField, layout.cellCount, rows)) return rows;
    error = layout.undecodable.empty() ? Format("接收%s异常错误！", FieldText(record.name)) : layout.undecodable;
    return std::nullopt;
}

// Their rows are listed all the same; what rests on the contract's own figures, such as a sum of money, cannot count
// them.
void TellUnknownContracts(const RequestRecord& record, const std::vector<std::string>& contracts) {
    std::string named;
    for (const std::string& contract : contracts) named += Format("%s“%s”", named.empty() ? "" : "、", contract);
    const std::string text =
        Format("%s时，合约%s未知：其记录照常列出，但不计入金额和盈亏。", FieldText(record.name), named);
    WriteErrorLog(LogType::Error, text);
    SetHintText(HintType::Error, text);
}

}  // namespace

RowChain RequireRows(std::string_view requestName, std::optional<RowChain> rows, std::string& error) {
    if (!rows) return {};
    if (!*rows) error = Format("%s时，没有返回。", requestName);
    return std::move(*rows);
}

bool CheckReply(RequestRecord& record, std::string& error) {
    const ReplyReader reader(record);
    return !reader.HasNoReply(error) && !reader.HasFailed(error);
}

bool CheckReplyPlainly(RequestRecord& record, std::string& error) {
    const ReplyReader reader(record);
    return !reader.HasNoReply(error) && IsReplySuccess(reader.StatusLine(), error);
}

bool IsRefusal(const RequestRecord& record) {
    return !record.failed && record.results && IsRefusal(record.results->StatusLine());
}

bool IsRefusal(std::string_view statusLine) {
    const std::string status = GetLineField(statusLine, kStatusField);
    return status == "N" || status == "n";
}

bool LeftUnsent(const RequestRecord& record) {
    return record.state == RequestState::Built || record.neverLeft;
}

Outcome OutcomeOfFailure(const RequestRecord& record, std::string_view check, std::string& error) {
    if (LeftUnsent(record) || IsRefusal(record)) return Outcome::Refused;
    error = InDoubtText(FieldText(record.name), error, check);
    return Outcome::Unknown;
}

std::string InDoubtText(std::string_view requestName, std::string_view error, std::string_view check) {
    // A status that is neither yes nor no says nothing of a refusal, so the words must not either.
    const std::string notDone = Format("%s时未成功：", requestName);
    std::string text(error);
    if (text.starts_with(notDone)) text = Format("%s时，应答无法读取：%s", requestName, text.substr(notDone.size()));
    if (!text.ends_with(check)) text += check;
    return text;
}

SendResult<RowChain> ReadSentRow(RequestRecord& record, const RowLayout& layout, std::string_view check,
                                 std::string& error, RowFault fault, RowArrangement arrange) {
    RowChain row = ReadReplyRow(record, layout, error);
    if (!row) return {OutcomeOfFailure(record, check, error)};
    if (arrange) arrange(*row);
    if (fault) {
        if (const std::optional<std::string> wrong = fault(*row)) {
            error = Format("%s时，应答无法读取（%s）。", FieldText(record.name), *wrong);
            WriteErrorLog(LogType::Error, error);
            error += check;
            return {Outcome::Unknown};
        }
    }
    return SentWith(std::move(row));
}

SendResult<std::string> ReadDeletedNumber(RequestRecord& record, std::string& error) {
    const SendResult<RowChain> reply = ReadSentRow(record, RecordLayout(1), kCheckDeleted, error, FaultOfDeletedNumber);
    if (!reply.IsSent()) return {reply.outcome};
    return SentWith(std::string(reply.value->Text(0)));
}

std::optional<RowChain> ReadReplyRows(RequestRecord& record, const RowLayout& layout, std::string& error) {
    const ReplyReader reader(record);
    if (reader.HasNoReply(error)) return std::nullopt;
    return DecodeRows(record, reader, layout, error);
}

RowChain ReadReplyRow(RequestRecord& record, const RowLayout& layout, std::string& error) {
    return RequireRows(FieldText(record.name), ReadReplyRows(record, layout, error), error);
}

RowChain ReadSecondReplyRow(RequestRecord& record, const RowLayout& layout, std::string_view missing,
                            std::string& error) {
    ReplyReader reader(record);
    if (reader.NextResultSet()) {
        return RequireRows(FieldText(record.name), DecodeRows(record, reader, layout, error), error);
    }
    error = missing;
    return {};
}

std::string ReplyField(const RequestRecord& record, int field) {
    return record.results ? GetLineField(record.results->StatusLine(), field) : "";
}

std::string SentField(const RequestRecord& record, int field) {
    return record.commands ? GetLineField(record.commands->Line(), field) : "";
}

std::vector<std::string_view> ReplyDataLines(const RequestRecord& record) {
    std::vector<std::string_view> lines;
    if (const ResultSet* reply = record.results) {
        const int count = std::min(GetReplyRecordCount(reply->StatusLine()), reply->DataLineCount());
        for (int index = 0; index < count; ++index) lines.push_back(reply->DataLine(index));
    }
    return lines;
}

std::optional<RowChain> ReadListRows(RequestRecord& record, const RowLayout& layout, std::string& error,
                                     const ListChecks& checks) {
    if (!CheckReply(record, error)) return std::nullopt;
    const auto fail = [&](std::string text) -> std::optional<RowChain> {
        error = std::move(text);
        WriteErrorLog(LogType::Failure, error);
        return std::nullopt;
    };
    // A garbled count brings no records: the list is not believed empty.
    const std::string count = ReplyField(record, kRecordCountField);
    if (!IsDigits(count) || count.size() > kMaxCountDigits || ToInt(count) != record.results->DataLineCount()) {
        return fail(Format("%s时，返回的记录数无法识别：%s", FieldText(record.name), count));
    }
    std::optional<RowChain> rows = ReadReplyRows(record, layout, error);
    if (!rows) return rows;
    std::set<std::string> keys;
    std::vector<std::string> unknownContracts;
    for (const RowBlock& row : *rows) {
        std::optional<std::string> wrong = checks.fault ? checks.fault(row) : std::nullopt;
        const std::optional<std::string> key = checks.key ? checks.key(row) : std::nullopt;
        if (!wrong && key && !keys.insert(*key).second) wrong = Format("%s重复", *key);
        if (wrong) return fail(Format("%s时，应答无法读取（%s）。", FieldText(record.name), *wrong));
        const std::optional<std::string> unknown = checks.unknownContract ? checks.unknownContract(row) : std::nullopt;
        if (unknown && std::ranges::find(unknownContracts, *unknown) == unknownContracts.end()) {
            unknownContracts.push_back(*unknown);
        }
    }
    if (!unknownContracts.empty()) TellUnknownContracts(record, unknownContracts);
    return rows;
}

bool RefillTable(RequestRecord& record, std::string_view table, int cellCount, std::string& error,
                 OnEmptyList onEmptyList, const ListChecks& checks) {
    if (!ReadListRows(record, ListLayout(cellCount), error, checks)) return false;
    if (ReplyField(record, kRecordCountField) != "0") {
        return ReceiveTableQuery(table, kFirstListField, cellCount, record, error);
    }
    const std::string message = ReplyField(record, kMessageField);
    if (!message.empty()) {
        error = message;
    } else if (onEmptyList == OnEmptyList::ClearTable) {
        ClearTableRecord(table);
    }
    return true;
}

std::optional<std::vector<std::string>> DescribeOutcomes(RequestRecord& record, const DescribeOutcome& describe,
                                                         std::string_view noResults, std::string& error) {
    ReplyReader reader(record);
    if (reader.HasNoReply(error)) return std::nullopt;

    std::vector<std::string> texts;
    for (const RequestLineBlock* command = record.commands; command; command = command->next) {
        texts.push_back(describe(reader, command->Line()));
        if (!reader.NextResultSet()) break;
    }
    if (!texts.empty()) return texts;
    error = noResults;
    return std::nullopt;
}

RowChain OutcomeRow(const std::vector<std::string>& texts, std::string_view noMemory, std::string& error) {
    RowChain row = RowChain::FromCells(texts);
    if (!row) error = noMemory;
    return row;
}

Outcome PieceTally::Overall() const {
    if (unknown) return Outcome::Unknown;
    return sent ? Outcome::Sent : Outcome::Refused;
}

std::optional<PieceTally> TallyPieces(RequestRecord& record, const PieceWords& words, std::string_view noResults,
                                      std::string& error) {
    ReplyReader reader(record);
    // Nothing came back of a record that the link did not give up on, or nothing left: no piece to tell of.
    if (LeftUnsent(record) || (!record.results && !record.failed)) {
        reader.HasNoReply(error);
        return std::nullopt;
    }
    PieceTally pieces;
    const auto add = [&](Outcome outcome, std::string text) {
        ++(outcome == Outcome::Sent ? pieces.sent : outcome == Outcome::Refused ? pieces.refused : pieces.unknown);
        pieces.texts.push_back(std::move(text));
    };
    // The replies answer the commands in order, and the link sends no command after one whose reply it gave up on.
    const RequestLineBlock* command = record.commands;
    for (bool answered = record.results != nullptr; command && answered; command = command->next) {
        PieceOutcome piece = words.answered(reader, command->Line());
        add(piece.outcome, std::move(piece.text));
        answered = reader.NextResultSet();
    }
    if (record.failed && command) {
        WriteErrorLog(LogType::Error, Format("%s：%s", FieldText(record.name), FieldText(record.errorText)));
        add(Outcome::Unknown, words.lost(command->Line()));
        for (command = command->next; command; command = command->next) {
            ++pieces.unsent;
            pieces.texts.push_back(words.unsent(command->Line()));
        }
    }
    if (!pieces.texts.empty()) return pieces;
    error = noResults;
    return std::nullopt;
}
