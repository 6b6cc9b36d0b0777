/*
 * Holds a list of fields and a list of separately allocated records, where a record is a string of
 * raw bytes laid out by the fields' offsets. Defining fields fixes the record length, and records
 * are then created with that length. Value access passes through Cell, which turns a position and
 * a field index into a span of the record's own bytes. A miss there becomes an empty or false
 * result for readers and a CxException for writers, by way of CellToWrite.
 */
#include "bus/fields/field_table.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

#include "bus/fields/out_of_memory.h"
#include "bus/text.h"

namespace {

constexpr char kNoMemoryForRecord[] = "增加一条空记录操作时，分配内存出错。";

}  // namespace

void FieldTable::Reset() {
    FreeRecords();
    m_fields.clear();
    // Automatic offsets start from this length, so the first field defined after a reset lands at
    // offset 0 again.
    m_recordLength = 0;
}

int FieldTable::AddField(std::string_view name, FieldType type, int size, int decimals, int index, int offset) {
    // Existing records were sized for the old layout, and a new field could reach past the end of
    // their data.
    if (!m_records.empty()) throw CxException("增加域表操作时，表中已经存在记录数据。");
    if (name.size() >= kFieldNameSize) throw CxException("增加域表操作时，域名超长。");
    if (index == kAutomatic) index = static_cast<int>(m_fields.size());
    // Automatic fields follow the current end of the record without alignment padding: a char and
    // then an int get offsets 0 and 1, and the record length becomes 5. Values are therefore
    // copied bytewise, not read through typed pointers.
    if (offset == kAutomatic) offset = m_recordLength;
    // Written as a subtraction because offset + size could itself overflow; the sum taken below
    // then fits an int.
    if (offset < 0 || size < 0 || size > INT_MAX - offset) throw CxException("增加域表操作时，域的位置或长度无效。");

    OnOutOfMemory("增加域表操作时，分配内存出错。", [&] {
        m_fields.push_back({std::string(name), offset, size, type, decimals, index});
    });
    // Explicit offsets may overlap or leave gaps, so the length is the furthest end and not a sum:
    // offset 0 with size 8, then offset 4 with size 2, keeps it at 8.
    m_recordLength = std::max(m_recordLength, offset + size);
    return index;
}

int FieldTable::AddStringField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::String, size, 0, kAutomatic, offset);
}

int FieldTable::AddCharField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Char, size, 0, kAutomatic, offset);
}

int FieldTable::AddShortField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Short, size, 0, kAutomatic, offset);
}

int FieldTable::AddIntField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Int, size, 0, kAutomatic, offset);
}

int FieldTable::AddFloatField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Float, size, 2, kAutomatic, offset);
}

int FieldTable::AddDoubleField(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Double, size, 4, kAutomatic, offset);
}

int FieldTable::AddDouble6Field(std::string_view name, int offset, int size) {
    return AddField(name, FieldType::Double6, size, 6, kAutomatic, offset);
}

const TableField* FieldTable::FindField(int field) const {
    // The index is a key and need not equal the place in m_fields; of two fields with the same
    // index the first defined is found. The pointer holds until a field is added or the table is
    // reset.
    const auto found = std::ranges::find(m_fields, field, &TableField::index);
    return found == m_fields.end() ? nullptr : &*found;
}

const char* FieldTable::GetFieldName(int field) const {
    const TableField* found = FindField(field);
    return found ? found->name.c_str() : nullptr;
}

int FieldTable::GetFieldSize(int field) const {
    const TableField* found = FindField(field);
    return found ? found->size : 0;
}

FieldType FieldTable::GetFieldType(int field) const {
    const TableField* found = FindField(field);
    return found ? found->type : FieldType::Bytes;
}

int FieldTable::IndexOfFieldName(std::string_view name) const {
    const auto found = std::ranges::find(m_fields, name, &TableField::name);
    // No field can have index -1, since AddField replaces kAutomatic, so this result can go
    // straight to FindField, which then gives null.
    return found == m_fields.end() ? -1 : found->index;
}

FieldRecordPtr FieldTable::NewRecord() const {
    auto record = std::make_unique<FieldRecord>();
    // Growing the string fills it with zero bytes, so numbers in a new record read as 0 and texts
    // as empty.
    record->data.resize(m_recordLength);
    return record;
}

int FieldTable::AddEmptyRecord(bool append) {
    const int position = append ? GetRecordCount() : 0;
    // NewRecord runs inside the guarded work, so a failure to allocate the record and a failure to
    // grow the list give the same exception. Inserting at 0 moves every other record up one
    // position.
    OnOutOfMemory(kNoMemoryForRecord, [&] { m_records.insert(m_records.begin() + position, NewRecord()); });
    return position;
}

int FieldTable::AddRecord(const void* data) {
    const int position = AddEmptyRecord();
    CopyBytes(data, m_records[position]->data.data(), m_recordLength);
    return position;
}

int FieldTable::AddRecordsFromPack(const FieldPack& pack) {
    int position = 0;
    for (int value = 0; value < pack.GetCount(); ++value) {
        position = AddEmptyRecord();
        // The record was zeroed when it was added, so bytes that GetValue leaves unwritten stay
        // zero.
        pack.GetValue(value, m_records[position]->data.data(), m_recordLength);
    }
    return position;
}

int FieldTable::AppandRecords(std::vector<FieldRecordPtr> records) {
    // Other methods dereference each entry of m_records without a check, so null entries must not
    // get in.
    std::erase(records, nullptr);
    OnOutOfMemory(m_records.empty() ? kNoMemoryForRecord : "AppandRecords：分配内存出错。", [&] {
        // Shorter data is padded with zeros and longer data is cut, because Cell relies on every
        // record having the table's length.
        for (const FieldRecordPtr& record : records) record->data.resize(m_recordLength);
        m_records.insert(m_records.end(), std::move_iterator(records.begin()), std::move_iterator(records.end()));
    });
    return GetRecordCount();
}

FieldRecord* FieldTable::GetRecord(int position) const {
    return position >= 0 && position < GetRecordCount() ? m_records[position].get() : nullptr;
}

int FieldTable::PositionOfRecord(const FieldRecord* record) const {
    const auto found = std::ranges::find(m_records, record, &FieldRecordPtr::get);
    return found == m_records.end() ? 0 : static_cast<int>(found - m_records.begin());
}

bool FieldTable::CopyRecord(int position, void* buffer) const {
    const FieldRecord* record = GetRecord(position);
    if (record) CopyBytes(record->data.data(), buffer, m_recordLength);
    return record != nullptr;
}

bool FieldTable::DeleteRecord(int position) {
    if (!GetRecord(position)) return false;
    // Later records move down one position, so a loop that deletes by position has to run from the
    // end.
    m_records.erase(m_records.begin() + position);
    return true;
}

void FieldTable::DeleteMarked() {
    std::erase_if(m_records, [](const FieldRecordPtr& record) { return record->deleted; });
}

int FieldTable::ClearDeleteMarks() {
    for (const FieldRecordPtr& record : m_records) record->deleted = false;
    return GetRecordCount();
}

void* FieldTable::SetAttachment(int position, int size) {
    FieldRecord* record = GetRecord(position);
    if (!record) return nullptr;
    // The new block is allocated before the old one is released, so a failed allocation keeps the
    // earlier attachment. After success, pointers to the earlier block are invalid.
    record->attachment =
        OnOutOfMemory("增加记录附加数据操作时，分配内存出错。", [&] { return std::make_unique<char[]>(size); });
    return record->attachment.get();
}

void* FieldTable::GetAttachment(int position) const {
    const FieldRecord* record = GetRecord(position);
    return record ? record->attachment.get() : nullptr;
}

std::span<char> FieldTable::Cell(int position, int field) const {
    FieldRecord* record = GetRecord(position);
    const TableField* found = FindField(field);
    // The default span has a null data pointer, which tells a miss from an existing field of size
    // 0, whose span is empty but not null.
    if (!record || !found) return {};
    // The range lies inside the data because the record length covers the end of each field; code
    // that gets a record through GetRecord must not shorten its data.
    return std::span(record->data).subspan(found->offset, found->size);
}

std::span<char> FieldTable::CellToWrite(int position, int field) {
    const std::span<char> cell = Cell(position, field);
    if (cell.data()) return cell;
    // When both the record and the field are missing, the message about the field index is the one
    // given.
    throw CxException(FindField(field) ? "设置数据操作时，指定的记录号不存在。"
                                       : "设置数据操作时，指定的索引号不存在。");
}

void FieldTable::SetValue(int position, int field, const void* value, int length) {
    const std::span<char> cell = CellToWrite(position, field);
    // Bytes are stored without conversion: a two-byte value in a four-byte field fills the first
    // two bytes, and the next line zeroes the other two.
    const int copied = CopyBytes(value, cell.data(), std::min(length, static_cast<int>(cell.size())));
    std::ranges::fill(cell.subspan(copied), '\0');
}

void FieldTable::SetString(int position, int field, std::string_view text) {
    CopyText(CellToWrite(position, field), text);
}

bool FieldTable::GetValue(int position, int field, void* buffer, int size) const {
    const std::span<char> cell = Cell(position, field);
    // A larger buffer is accepted, and its bytes beyond the field's size are left as they were.
    // Get relies on this by starting from a zeroed number.
    if (!cell.data() || !buffer || size < std::ssize(cell)) return false;
    std::memcpy(buffer, cell.data(), cell.size());
    return true;
}

std::string_view FieldTable::GetString(int position, int field) const {
    const std::span<char> cell = Cell(position, field);
    return cell.empty() ? "" : FieldText(cell);
}
