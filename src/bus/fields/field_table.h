#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/fields/cx_exception.h"
#include "bus/fields/field_pack.h"

struct TableField {
    std::string name;
    int offset = 0;
    int size = 0;
    FieldType type = FieldType::Bytes;
    int decimals = 0;
    int index = 0;  // the key by which the field is asked for
};

// A record keeps its address for life, wherever it moves in its table.
struct FieldRecord {
    std::string data;  // of the table's record length
    std::unique_ptr<char[]> attachment;
    bool deleted = false;
};
using FieldRecordPtr = std::unique_ptr<FieldRecord>;

// A table of fixed-length records with named, typed fields: the rows of a grid. Records are given by position and
// fields by index. Changes that fail throw CxException; lookups that find nothing give 0, null or an empty text.
// It belongs to one thread.
class FieldTable {
public:
    // Drops the records and the fields.
    void Reset();

    // Returns the field's index. Fields are defined before the first record.
    int AddField(std::string_view name, FieldType type, int size, int decimals = 0, int index = kAutomatic,
                 int offset = kAutomatic);
    int AddStringField(std::string_view name, int offset, int size);
    int AddCharField(std::string_view name, int offset = kAutomatic, int size = sizeof(char));
    int AddShortField(std::string_view name, int offset = kAutomatic, int size = sizeof(short));
    int AddIntField(std::string_view name, int offset = kAutomatic, int size = sizeof(int));
    int AddFloatField(std::string_view name, int offset = kAutomatic, int size = sizeof(float));
    int AddDoubleField(std::string_view name, int offset = kAutomatic, int size = sizeof(double));
    int AddDouble6Field(std::string_view name, int offset = kAutomatic, int size = sizeof(double));

    std::span<const TableField> Fields() const { return m_fields; }
    const TableField* FindField(int field) const;
    const char* GetFieldName(int field) const;
    int GetFieldSize(int field) const;
    FieldType GetFieldType(int field) const;
    // -1 when no field has that name.
    int IndexOfFieldName(std::string_view name) const;
    int GetRecordLength() const { return m_recordLength; }

    // A zeroed record, at the end or at position 0; returns its position.
    int AddEmptyRecord(bool append = true);
    int AddRecord(const void* data);
    // One record for each value; returns the last position, 0 for an empty pack.
    int AddRecordsFromPack(const FieldPack& pack);
    // A zeroed record of this table's layout, to be filled and handed to AppandRecords.
    FieldRecordPtr NewRecord() const;
    // Returns the new record count.
    int AppandRecords(std::vector<FieldRecordPtr> records);

    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    FieldRecord* GetRecord(int position) const;
    // 0 also when the record is not in the table.
    int PositionOfRecord(const FieldRecord* record) const;
    // The records in position order. Sorting or moving rows is rearranging these.
    std::span<FieldRecordPtr> GetIndexBlock() { return m_records; }
    bool CopyRecord(int position, void* buffer) const;

    bool DeleteRecord(int position);
    void DeleteMarked();
    // Returns the record count.
    int ClearDeleteMarks();
    // Drops the records; the fields stay.
    void FreeRecords() { m_records = std::vector<FieldRecordPtr>(); }

    // A zeroed block that goes with the record, in place of any earlier one; null when there is no such record.
    void* SetAttachment(int position, int size);
    void* GetAttachment(int position) const;

    // Stores as much of the value as the field holds, and zeroes the rest of the field.
    void SetValue(int position, int field, const void* value, int length);
    // Always terminated, and never cut inside a character.
    void SetString(int position, int field, std::string_view text);
    void SetChar(int position, int field, char value) { SetValue(position, field, &value, sizeof value); }
    void SetShort(int position, int field, short value) { SetValue(position, field, &value, sizeof value); }
    void SetInt(int position, int field, int value) { SetValue(position, field, &value, sizeof value); }
    void SetFloat(int position, int field, float value) { SetValue(position, field, &value, sizeof value); }
    void SetDouble(int position, int field, double value) { SetValue(position, field, &value, sizeof value); }

    // False also for a buffer smaller than the field, so a number read from a larger field is 0.
    bool GetValue(int position, int field, void* buffer, int size) const;
    char* GetValuePtr(int position, int field) const { return Cell(position, field).data(); }
    std::string_view GetString(int position, int field) const;
    char GetChar(int position, int field) const { return Get<char>(position, field); }
    short GetShort(int position, int field) const { return Get<short>(position, field); }
    int GetInt(int position, int field) const { return Get<int>(position, field); }
    float GetFloat(int position, int field) const { return Get<float>(position, field); }
    double GetDouble(int position, int field) const { return Get<double>(position, field); }

    // For the records that match a RecordFilter condition. All are false when it does not compile; the first also
    // when nothing matches, the next two when the pack cannot take a record, and then nothing is deleted.
    bool CopyFirstMatch(std::string_view condition, void* buffer) const;
    bool CopyMatchesToPack(std::string_view condition, FieldPack& pack) const;
    bool DeleteMatches(std::string_view condition, FieldPack* deleted = nullptr);
    bool OverwriteMatches(std::string_view condition, const void* data);
    // Each value goes into the field of its name, if it fits; a text is cut to fit.
    bool SetMatchesFromPack(std::string_view condition, const FieldPack& values);

    // The file is <folder>\<name>.<extension>. Load replaces the records; a missing file leaves none. The file must
    // have been saved by a table with the same fields.
    void Save(std::string_view name, std::string_view folder, std::string_view extension) const;
    void Load(std::string_view name, std::string_view folder, std::string_view extension);

private:
    template <class Number>
    Number Get(int position, int field) const {
        Number number{};
        GetValue(position, field, &number, sizeof number);
        return number;
    }

    std::span<char> Cell(int position, int field) const;
    std::span<char> CellToWrite(int position, int field);

    std::vector<TableField> m_fields;
    std::vector<FieldRecordPtr> m_records;
    int m_recordLength = 0;
};
