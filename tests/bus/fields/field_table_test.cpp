/*
 * Checks a table of fixed-length records: its fields, its file and the conditions that select
 * records. Fields are defined first, since a table with records accepts no more of them; records
 * are then read and written by position and field index. RecordFilter compiles a condition against
 * the table and walks the matches. FieldPack carries values and deleted records in and out, and
 * Save and Load keep the table in a file guarded by a check sum.
 */
#include "bus/fields/field_table.h"

#include <gtest/gtest.h>

#include "bus/fields/record_filter.h"
#include "bus/files.h"
#include "tests/support/file_bytes.h"

namespace {

// Returns the message of a CxException, or an empty text when the work succeeds. An exception of
// another type passes through and fails the test.
std::string FailureOf(auto work) {
    try {
        work();
    } catch (const CxException& failure) {
        return failure.what();
    }
    return "";
}

// The member initialisers at the end run before the constructor body, in the order of declaration.
// The table must come first and the three fields must exist before Add creates a record.
struct FieldTableTest : testing::Test {
    FieldTableTest() {
        Add("cu", 2, 11.0);
        Add("rb", -1, 10.5);
        Add("au", 7, 9.0);
    }

    void Add(std::string_view codeText, int lots, double value) {
        const int position = table.AddEmptyRecord();
        table.SetString(position, code, codeText);
        table.SetInt(position, quantity, lots);
        table.SetDouble(position, price, value);
    }

    // Joins the codes of the matching records in table order. A condition that does not compile
    // gives "refused", which differs from the empty text of no match.
    std::string Codes(std::string_view condition = "") {
        std::optional<RecordFilter> filter = RecordFilter::Compile(condition, table);
        if (!filter) return "refused";
        std::string codes;
        for (FieldRecord* record = filter->First(); record; record = filter->Next()) {
            codes += table.GetString(table.PositionOfRecord(record), code);
        }
        return codes;
    }

    std::string Saved() {
        table.Save("rows", ".", "dat");
        return ReadFileContents("rows.dat").value();
    }

    std::string LoadFailure(const std::string& bytes) {
        WriteBytes("rows.dat", bytes);
        return FailureOf([&] { table.Load("rows", ".", "dat"); });
    }

    FieldTable table;
    const int code = table.AddStringField("Code", kAutomatic, 6);
    const int quantity = table.AddIntField("Qty");
    const int price = table.AddDoubleField("Price");
};

}  // namespace

TEST(FieldTable, ALowerOffsetDoesNotShrinkTheRecord) {
    FieldTable table;
    table.AddStringField("a", 0, 10);
    table.AddIntField("b", 10);
    // The field at offset 0 ends at 1, but the record keeps the furthest end reached so far, 10 +
    // 4 = 14.
    table.AddCharField("c", 0);
    EXPECT_EQ(table.GetRecordLength(), 14);
    EXPECT_EQ(FailureOf([&] { table.AddIntField(std::string(32, 'n')); }), "增加域表操作时，域名超长。");
}

TEST_F(FieldTableTest, ValuesStayInsideTheirFields) {
    // The field has 6 bytes, one of them for the terminator. "ab" and one 2-byte character take 4;
    // the next character would be split, so it is left out whole, and the neighbouring quantity
    // stays 2.
    table.SetString(0, code, "ab螺纹钢");
    EXPECT_EQ(table.GetString(0, code), "ab螺");
    EXPECT_EQ(table.GetInt(0, quantity), 2);
    // This record held -1. Writing just the low byte would leave 0xFFFFFF05, which is -251, so
    // reading 5 shows that the whole int was set.
    table.SetChar(1, quantity, 5);
    EXPECT_EQ(table.GetInt(1, quantity), 5);
    // Reading a double field as an int gives 0 and not 11; nothing is converted.
    EXPECT_EQ(table.GetInt(0, price), 0);
    EXPECT_EQ(table.GetRecord(-1), nullptr);

    EXPECT_EQ(FailureOf([&] { table.SetInt(0, 9, 1); }), "设置数据操作时，指定的索引号不存在。");
    EXPECT_EQ(FailureOf([&] { table.SetInt(-1, quantity, 1); }), "设置数据操作时，指定的记录号不存在。");
    EXPECT_EQ(FailureOf([&] { table.AddIntField("Late"); }), "增加域表操作时，表中已经存在记录数据。");
}

TEST_F(FieldTableTest, AttachmentsMoveWithTheirRecords) {
    const void* attachment = table.SetAttachment(1, 16);
    // The new record goes in front, so "rb" and its attachment move from 1 to 2. Deleting record
    // 1, which is now "cu", brings them back to 1.
    EXPECT_EQ(table.AddEmptyRecord(false), 0);
    std::vector<FieldRecordPtr> many;
    for (int count = 0; count < 3000; ++count) many.push_back(table.NewRecord());
    // The result is the new record count: 3 + 1 + 3000.
    EXPECT_EQ(table.AppandRecords(std::move(many)), 3004);
    EXPECT_EQ(table.GetAttachment(2), attachment);
    EXPECT_TRUE(table.DeleteRecord(1));
    EXPECT_EQ(table.GetAttachment(1), attachment);
    EXPECT_EQ(Codes(), "rbau");
}

TEST(FieldTable, FileHasItsFixedLayout) {
    FieldTable table;
    table.AddField("N", FieldType::Int, 4, 1, 5);
    table.SetInt(table.AddEmptyRecord(), 5, 258);
    table.Save("one", ".", "dat");

    // The sum covers the header and the field description, not the record: 258 does not appear in
    // it. It shares the first word of the file with a 1 placed above its 16 bits.
    const int sum = 1 + 4 + 1 + 'N' + 4 + 3 + 1 + 5;
    EXPECT_EQ(ReadFileContents("one.dat"), Int32Bytes(sum | 1 << 16) + Int32Bytes(4) + Int32Bytes(1) +
                                               ZeroPadded("", 8) + ZeroPadded("N", 32) + Int32Bytes(0) + Int32Bytes(4) +
                                               Int32Bytes(3) + Int32Bytes(1) + Int32Bytes(5) + Int32Bytes(258));
}

TEST_F(FieldTableTest, ReloadsOnlyItsOwnUndamagedFile) {
    // A header of 12 bytes and three field descriptions of 60 make 192 checked bytes. A change
    // after them alters a record value and still loads.
    constexpr std::size_t kChecked = 12 + 3 * 60;
    const std::string saved = Saved();
    EXPECT_EQ(LoadFailure(saved), "");
    EXPECT_EQ(Codes("Price < 11.0"), "rbau");

    for (const std::string& cut : CutShort(saved)) EXPECT_EQ(LoadFailure(cut), "装入操作时，读取文件出错。");
    for (const std::string& changed : WithOneByteChanged(saved)) {
        const std::string failure = LoadFailure(changed);
        EXPECT_EQ(failure.empty(), changed.starts_with(saved.substr(0, kChecked)));
        // A damaged header may fail in another way, for example through a wrong count, so the
        // exact message is required only while the header is intact.
        if (changed.starts_with(saved.substr(0, 12)) && !failure.empty()) {
            EXPECT_EQ(failure, "装入操作时，读取文件校验出错。");
        }
    }

    // A missing file is no failure: the table ends up empty. That also makes it possible to add a
    // field, after which the saved file no longer fits.
    table.Load("missing", ".", "dat");
    EXPECT_EQ(table.GetRecordCount(), 0);
    table.AddIntField("More");
    EXPECT_EQ(LoadFailure(saved), "装入操作时，读取文件校验出错。");
}

TEST_F(FieldTableTest, AFailedSaveKeepsTheEarlierFile) {
    const std::string saved = Saved();
    EXPECT_EQ(FailureOf([&] { table.Save("rows", "nowhere", "dat"); }), "存盘操作时，创建文件出错。");
    // The records have to go first, as a field cannot be added while there are some. The oversized
    // field then makes the writing itself fail, and the earlier file must survive that too.
    table.FreeRecords();
    table.AddStringField("Long", kAutomatic, 65536);
    EXPECT_EQ(FailureOf([&] { Saved(); }), "存盘操作时，写入文件出错。");
    EXPECT_EQ(ReadFileContents("rows.dat"), saved);
}

TEST_F(FieldTableTest, Conditions) {
    // Integers compare as unsigned: the -1 of "rb" counts as 4294967295, so it matches Qty > 7 and
    // not Qty<3. "and" binds tighter than "or" unless parentheses say otherwise. An int field
    // takes no decimal point, a double field requires one, and a minus sign is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "curbau"},
        {"Price > 10.5 and Qty >= 2", "cu"},
        {"Qty<3", "cu"},
        {"Qty > 7", "rb"},
        {"Price <= 10.5 andQty <> 7", "rb"},
        {R"(Code = "au" or Code > "b" and Qty = 2)", "cuau"},
        {R"((Code = "au" or Code > "b") and Qty = 2)", "cu"},
        {R"(Qty = 2 and ((Code = "au") or Code > "b"))", "cu"},
        {"Qty > 2.0", "refused"},
        {"Price > 10", "refused"},
        {"Qty = -1", "refused"},
        {"Lots = 1", "refused"},
        {R"(Code = "cu)", "refused"},
        {"(Qty = 2", "refused"},
        {"Qty = 2 and", "refused"},
    };
    for (const auto& [condition, codes] : cases) EXPECT_EQ(Codes(condition), codes) << condition;
    // The parentheses are equal in number but close before they open, which throws instead of
    // returning "refused".
    EXPECT_EQ(FailureOf([&] { Codes("Qty = 2) or (Qty = 7"); }), "条件过滤出错：括号不匹配！");

    std::string longest = "Qty = 2";
    // The loop adds 255 terms to the first, so 256 are accepted and the 257th is refused.
    for (int terms = 1; terms < 256; ++terms) longest += " or Qty = 2";
    EXPECT_EQ(Codes(longest), "cu");
    EXPECT_EQ(Codes(longest + " or Qty = 2"), "refused");
}

TEST_F(FieldTableTest, MatchesAreChangedMovedAndDeleted) {
    FieldPack values;
    values.AddString("toolong", "Code");
    values.AddDouble(1, "Qty");
    values.AddInt(1, "Unknown");
    // Values find their fields by name. The code is cut to 5 characters, the double is not stored
    // in the int field, so Qty stays 7, and the unknown name is skipped without failing the call.
    EXPECT_TRUE(table.SetMatchesFromPack("Qty = 7", values));
    EXPECT_EQ(Codes("Qty = 7"), "toolo");

    FieldPack deleted;
    EXPECT_FALSE(table.DeleteMatches("Price >", &deleted));
    // This takes out "cu" at 11.0 and "rb" at 10.5. Adding them back from the pack puts them
    // behind the remaining record.
    EXPECT_TRUE(table.DeleteMatches("Price > 10.0", &deleted));
    EXPECT_EQ(table.AddRecordsFromPack(deleted), 2);
    EXPECT_EQ(Codes(), "toolocurb");

    std::string record(table.GetRecordLength(), '\0');
    EXPECT_FALSE(table.CopyFirstMatch("Qty = 3", record.data()));
    EXPECT_TRUE(table.CopyFirstMatch("Qty = 2", record.data()));
    // The whole record image of "cu" replaces the record with Qty 7, so the code appears twice.
    EXPECT_TRUE(table.OverwriteMatches("Qty = 7", record.data()));
    EXPECT_EQ(Codes(), "cucurb");
}
