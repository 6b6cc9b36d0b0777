// A field table's file: a header, the field definitions, then the records' data in position order.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "bus/fields/field_table.h"
#include "bus/fields/out_of_memory.h"
#include "bus/files.h"

namespace {

// The three 16-bit members limit what a file can describe, which is why Save checks the record
// length and the field count. The check sum comes first so that it can be left out of its own
// calculation by skipping the leading bytes.
struct StoredHeader {
    std::uint16_t checkSum;  // of the rest of the header and the fields
    std::uint16_t fieldCount;
    std::uint16_t recordLength;
    std::uint16_t reserved;
    std::uint32_t recordCount;
};

struct StoredField {
    std::uint32_t links[2];  // written as zero; whatever a file has here only counts for its check sum
    char name[kFieldNameSize];
    std::int32_t offset;
    std::int32_t size;
    std::int32_t type;
    std::int32_t decimals;
    std::int32_t index;
};

// These structures are written and read as raw bytes, so a changed size or offset would make
// existing files unreadable.
static_assert(sizeof(StoredHeader) == 12 && offsetof(StoredHeader, recordCount) == 8);
static_assert(sizeof(StoredField) == 60 && offsetof(StoredField, offset) == 40 && offsetof(StoredField, index) == 56);

constexpr char kReadFailed[] = "装入操作时，读取文件出错。";
constexpr char kWriteFailed[] = "存盘操作时，写入文件出错。";

std::string PathOf(std::string_view name, std::string_view folder, std::string_view extension) {
    return Format("%s\\%s.%s", folder, name, extension);
}

// Adds the bytes modulo 65536, so a total of 65540 gives 4. The record count is covered as part of
// the header, but the records' data is not.
std::uint16_t CheckSum(const StoredHeader& header, std::string_view fields) {
    std::uint16_t sum = 0;
    for (const unsigned char byte : BytesOf(header).substr(sizeof header.checkSum)) sum += byte;
    for (const unsigned char byte : fields) sum += byte;
    return sum;
}

StoredField ToStored(const TableField& field) {
    // Members without an initializer start as zero, so links adds nothing to the check sum of a
    // file written here.
    StoredField stored{.offset = field.offset,
                       .size = field.size,
                       .type = static_cast<int>(field.type),
                       .decimals = field.decimals,
                       .index = field.index};
    CopyText(stored.name, field.name);
    return stored;
}

bool IsSameField(const StoredField& stored, const TableField& field) {
    return FieldText(stored.name) == field.name && stored.offset == field.offset && stored.size == field.size &&
           stored.type == static_cast<int>(field.type) && stored.decimals == field.decimals &&
           stored.index == field.index;
}

bool Describes(const StoredHeader& header, std::string_view fields, const FieldTable& table) {
    // The field counts must agree because the loop below walks the table's fields and would not
    // notice extra stored ones.
    if (header.checkSum != CheckSum(header, fields) || header.recordLength != table.GetRecordLength() ||
        header.fieldCount != table.Fields().size()) {
        return false;
    }
    return std::ranges::all_of(table.Fields(), [&](const TableField& field) {
        StoredField stored;
        // TakeRecord moves the local view forward, so stored definitions are compared in order;
        // the same fields defined in another order do not match.
        return TakeRecord(fields, stored) && IsSameField(stored, field);
    });
}

std::string FileImage(const FieldTable& table) {
    std::string fields;
    for (const TableField& field : table.Fields()) fields += BytesOf(ToStored(field));
    // Save has already checked that the field count and the record length fit 16 bits, so these
    // casts lose nothing.
    StoredHeader header{.fieldCount = static_cast<std::uint16_t>(table.Fields().size()),
                        .recordLength = static_cast<std::uint16_t>(table.GetRecordLength()),
                        .recordCount = static_cast<std::uint32_t>(table.GetRecordCount())};
    // Computed last, when the other header members have their final values.
    header.checkSum = CheckSum(header, fields);

    std::string image = std::string(BytesOf(header)) + fields;
    // Only the data is stored: attachments and delete marks are not part of the file.
    for (int position = 0; position < table.GetRecordCount(); ++position) image += table.GetRecord(position)->data;
    return image;
}

}  // namespace

void FieldTable::Save(std::string_view name, std::string_view folder, std::string_view extension) const {
    constexpr int kLargest = std::numeric_limits<std::uint16_t>::max();
    if (m_recordLength > kLargest || m_fields.size() > kLargest) throw CxException(kWriteFailed);

    const std::string image = OnOutOfMemory("存盘操作时，分配内存出错。", [&] { return FileImage(*this); });
    // The contents go through a draft file, so a failed save leaves an earlier file at this path
    // as it was. The folder is examined only afterwards, to choose the message.
    if (ReplaceFileContents(PathOf(name, folder, extension), image)) return;
    throw CxException(FolderExists(std::string(folder)) ? kWriteFailed : "存盘操作时，创建文件出错。");
}

void FieldTable::Load(std::string_view name, std::string_view folder, std::string_view extension) {
    // The old records go before any check, so they are gone even when the file is missing or an
    // exception follows. An error in the middle of the record loop leaves the records read up to
    // then.
    FreeRecords();
    if (m_fields.empty()) throw CxException("装入操作时，域表还没有建立。");
    const std::string path = PathOf(name, folder, extension);
    if (!FileExists(path)) return;

    OnOutOfMemory("装入操作时，分配内存出错。", [&] {
        // An unreadable file is treated as an empty one, which has no header and so ends in the
        // read error below.
        const std::string image = ReadFileContents(path).value_or("");
        std::string_view rest = image;
        StoredHeader header;
        if (!TakeRecord(rest, header)) throw CxException(kReadFailed);
        const std::size_t fieldsLength = header.fieldCount * sizeof(StoredField);
        if (rest.size() < fieldsLength) throw CxException(kReadFailed);
        if (!Describes(header, rest.substr(0, fieldsLength), *this))
            throw CxException("装入操作时，读取文件校验出错。");
        rest.remove_prefix(fieldsLength);

        for (std::uint32_t read = 0; read < header.recordCount; ++read) {
            // With a record length of 0 the size comparison would pass for any record count the
            // header gives; the emptiness test ends the loop once nothing is left.
            if (rest.empty() || rest.size() < header.recordLength) throw CxException(kReadFailed);
            m_records.push_back(NewRecord());
            // Describes has confirmed that the stored record length equals the table's, so the new
            // record has exactly the room this copy needs.
            rest.remove_prefix(rest.copy(m_records.back()->data.data(), header.recordLength));
        }
    });
}
