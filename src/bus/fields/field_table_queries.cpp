// What a field table does to the records that match a condition.
#include "bus/fields/field_table.h"
#include "bus/fields/record_filter.h"
#include "bus/text.h"

namespace {

// False when the condition does not compile, or at the first match for which `visit` is false.
bool ForEachMatch(const FieldTable& table, std::string_view condition, auto visit) {
    // Compiled once for the whole pass, while the records are read afresh at each position. A
    // visitor may change the data of the record it is given, but must not add, remove or reorder
    // records, or positions would be skipped or repeated.
    const std::optional<RecordFilter> filter = RecordFilter::Compile(condition, table);
    if (!filter) return false;
    for (int position = 0; position < table.GetRecordCount(); ++position) {
        if (filter->Matches(position) && !visit(position)) return false;
    }
    return true;
}

void SetFromPack(FieldTable& table, int position, const FieldPack& values) {
    for (int value = 0; value < values.GetCount(); ++value) {
        const int field = table.IndexOfFieldName(values.GetFieldName(value));
        // An unknown name gives index -1, for which no field is found, so the value is passed over
        // and the others are still stored.
        if (!table.FindField(field)) continue;
        if (IsStringType(table.GetFieldType(field))) {
            table.SetString(position, field, values.GetString(value));
        } else if (values.GetFieldLength(value) <= table.GetFieldSize(field)) {
            // The bytes are stored without regard to the value's own type. A shorter value is
            // padded with zeros, while an eight-byte value for a four-byte field is skipped, not
            // cut.
            table.SetValue(position, field, values.GetValuePtr(value), values.GetFieldLength(value));
        }
    }
}

}  // namespace

bool FieldTable::CopyFirstMatch(std::string_view condition, void* buffer) const {
    std::optional<RecordFilter> filter = RecordFilter::Compile(condition, *this);
    const FieldRecord* match = filter ? filter->First() : nullptr;
    if (match) CopyBytes(match->data.data(), buffer, m_recordLength);
    return match != nullptr;
}

bool FieldTable::CopyMatchesToPack(std::string_view condition, FieldPack& pack) const {
    return ForEachMatch(*this, condition,
                        [&](int position) { return pack.AddField(m_records[position]->data.data(), m_recordLength); });
}

bool FieldTable::DeleteMatches(std::string_view condition, FieldPack* deleted) {
    // Copying is finished before the first mark is set, so a pack that fills up leaves the table
    // unchanged. The condition is then evaluated a second time for marking.
    if (deleted && !CopyMatchesToPack(condition, *deleted)) return false;
    // The assignment yields true, which keeps the pass going. Records are only marked here because
    // erasing them would shift the positions still to be visited.
    if (!ForEachMatch(*this, condition, [&](int position) { return m_records[position]->deleted = true; }))
        return false;
    // Removes every marked record, including those marked before this call.
    DeleteMarked();
    return true;
}

bool FieldTable::OverwriteMatches(std::string_view condition, const void* data) {
    return ForEachMatch(*this, condition, [&](int position) {
        CopyBytes(data, m_records[position]->data.data(), m_recordLength);
        return true;
    });
}

bool FieldTable::SetMatchesFromPack(std::string_view condition, const FieldPack& values) {
    return ForEachMatch(*this, condition, [&](int position) {
        SetFromPack(*this, position, values);
        return true;
    });
}
