#include "bus/reply_reader.h"

#include "bus/wire_line.h"

ReplyReader& ReplyReader::Attach(RequestRecord& record) {
    m_record = &record;
    record.currentResult = record.results;
    return *this;
}

bool ReplyReader::HasNoReply(std::string& error) const {
    if (!m_record->currentResult) {
        error = Format("%s时，没有返回！", FieldText(m_record->name));
        return true;
    }
    if (m_record->failed) error = FieldText(m_record->errorText);
    return m_record->failed;
}

bool ReplyReader::HasFailed(std::string& error) const {
    if (!m_record->currentResult) {
        error = Format("%s时，没有返回。", FieldText(m_record->name));
        return true;
    }
    std::string message;
    if (IsReplySuccess(StatusLine(), message)) return false;
    error = Format("%s时未成功：%s", FieldText(m_record->name), message);
    return true;
}

std::string_view ReplyReader::StatusLine() const {
    return m_record->currentResult ? m_record->currentResult->StatusLine() : "";
}

bool ReplyReader::GetRows(int firstField, int cellCount, RowChain& rows) const {
    rows.FreeAll();
    const ResultSet* result = m_record->currentResult;
    if (!result) return false;

    const int rowCount = result->multiRecord ? result->DataLineCount() : 1;
    for (int index = 0; index < rowCount; ++index) {
        RowBlock* row = rows.AppendNew(cellCount);
        if (!row) {
            rows.FreeAll();
            return false;
        }
        SplitReplyLine(firstField, cellCount, result->multiRecord ? result->DataLine(index) : StatusLine(), *row);
    }
    return true;
}

bool ReplyReader::NextResultSet() {
    ResultSet*& current = m_record->currentResult;
    if (current) current = current->next;
    return current != nullptr;
}
