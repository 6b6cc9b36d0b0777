/*
 * Loads and saves the day's open-trigger orders as a header followed by raw OpenTriggerRecords. A
 * load removes files of earlier days, reads the bytes and checks each record, keeping what is
 * sound even if the rest is damaged. Whatever is wrong is gathered as text, and a non-empty text
 * makes the load copy the file aside before a later save can replace it. A save writes the whole
 * list anew.
 */
#include "ledgerpane/open_trigger/open_trigger_file.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <set>

#include "bus/files.h"
#include "bus/text.h"

namespace {

#pragma pack(push, 1)
// Written to disk byte for byte, so the order and sizes of the fields are the file format.
// Unpacked, three bytes of padding would follow the account and make it 28 bytes instead of 25.
struct FileHeader {
    char account[17]{};
    std::int32_t count{};
    std::int32_t lastNumber{};
};
#pragma pack(pop)
static_assert(sizeof(FileHeader) == 25);

constexpr std::size_t kDateLength = 8;
constexpr std::int32_t kLargestNumber = 999'999'999;  // that a record has room for

std::string FolderOf(const LoginInfo& login) {
    return Format("%s\\Config\\%s_%s", GetHostFolder(), AsFileName(FieldText(login.folderPrefix)),
                  AsFileName(FieldText(login.account)));
}

void DeleteEarlierDays(const LoginInfo& login) {
    const std::string folder = FolderOf(login);
    WIN32_FIND_DATAA file;
    const HANDLE search =
        FindFirstFileA(Format("%s\\OT_%s*.dat", folder, AsFileName(FieldText(login.account))).c_str(), &file);
    if (search == INVALID_HANDLE_VALUE) return;
    // Closes the search on every way out of the loop.
    const std::unique_ptr<void, decltype(&FindClose)> owner(search, FindClose);
    do {
        const std::string_view name = FieldText(file.cFileName);
        // A search by pattern also finds longer extensions, among them the copies of damaged files.
        if (!name.ends_with(".dat")) continue;
        // The date follows the last underscore; an earlier one may belong to the account.
        const std::string_view date = name.substr(name.rfind('_') + 1, kDateLength);
        // Compared as text, which follows the calendar for eight digits with the year first. Files
        // of the same or a later day stay, and an empty trading date deletes nothing, since no
        // text sorts before it.
        if (date < FieldText(login.tradingDate)) DeleteFileA(Format("%s\\%s", folder, name).c_str());
    } while (FindNextFileA(search, &file));
}

bool IsTerminated(std::span<const char> field) {
    return std::ranges::find(field, '\0') != field.end();
}

// Takes an optional minus, digits and at most one point. "-3.5" is split into "3" and "5"; "12."
// passes too, by the test for a point at the very end.
bool IsPrice(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return IsDigits(text);
    return IsDigits(text.substr(0, point)) && (point + 1 == text.size() || IsDigits(text.substr(point + 1)));
}

// Printable ASCII only; an empty text passes.
bool IsPlainText(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

// Every field as the page writes it; an order that came with fewer items has empty ones. A record that fails this
// cannot be sent for what it was.
bool IsSound(const OpenTriggerRecord& record) {
    const std::span<const char> fields[] = {record.number,      record.orderNumber, record.contract,     record.buySell,
                                            record.openClose,   record.price,       record.quantity,     record.status,
                                            record.tradingCode, record.exchange,    record.exchangeName, record.seat,
                                            record.hedge,       record.tradingDate, record.quantityCopy};
    // Has to come before the fields are read as text: a field without a terminating zero is no
    // text that this program wrote.
    if (!std::ranges::all_of(fields, IsTerminated)) return false;
    // Wraps a rule so that an empty field passes it. The number, status and trading date are
    // checked without it, so they must be there.
    const auto orEmpty = [](auto rule) { return [rule](std::string_view text) { return text.empty() || rule(text); }; };
    const auto isCode = orEmpty([](std::string_view code) { return code.size() == 1 && IsDigits(code); });
    const std::string_view status = FieldText(record.status);
    const std::string_view texts[] = {FieldText(record.contract), FieldText(record.exchange),
                                      FieldText(record.tradingCode), FieldText(record.seat)};
    return IsDigits(FieldText(record.number)) && ToInt(FieldText(record.number)) > 0 &&
           std::ranges::all_of(texts, IsPlainText) && isCode(FieldText(record.buySell)) &&
           isCode(FieldText(record.openClose)) && isCode(FieldText(record.hedge)) &&
           orEmpty(IsPrice)(FieldText(record.price)) && orEmpty(IsDigits)(FieldText(record.quantity)) &&
           (status == TriggerStatus::kUnsent || status == TriggerStatus::kSent || status == TriggerStatus::kFailed) &&
           FieldText(record.tradingDate).size() == kDateLength && IsDigits(FieldText(record.tradingDate));
}

// The sound records of the day, and what is wrong with the file, if anything.
OpenTriggerList ReadList(std::string_view bytes, const LoginInfo& login, std::string& damage) {
    // Kept for the message, since TakeRecord takes what it reads off the front of `bytes`. After
    // the header only the records are left to be compared with the count.
    const std::size_t size = bytes.size();
    FileHeader header;
    if (!TakeRecord(bytes, header)) {
        damage = Format("文件只有%d字节", size);
        return {};
    }
    if (FieldText(header.account) != FieldText(login.account)) {
        damage = "文件中的账号不符";
        // Orders of another account are not listed at all, however sound they are.
        return {};
    }
    const std::int32_t count = header.count;  // packed: a reference to it would be misaligned
    // The sign is tested first, because the product is unsigned and a negative count would turn
    // into a huge one. A mismatch is only noted: with a count of 3 and bytes for 2 records, those
    // 2 are still read.
    if (count < 0 || bytes.size() != count * sizeof(OpenTriggerRecord)) {
        damage = Format("文件长%d字节，与其中的记录数%d不符", size, count);
    }

    OpenTriggerList list;
    // The upper bound leaves room for one more: from 999,999,998 the next order gets 999,999,999.
    // A value out of range is ignored, and the records below then decide.
    if (header.lastNumber > 0 && header.lastNumber < kLargestNumber) list.lastNumber = header.lastNumber;
    std::set<std::string> numbers;
    std::vector<int> unreadable;
    OpenTriggerRecord record;
    for (int index = 0; TakeRecord(bytes, record); ++index) {
        // Only a sound record enters its number, so a broken one does not block a later sound one
        // that has the same number. Of two sound records with one number the first is kept and the
        // second is reported.
        const bool sound = IsSound(record) && numbers.emplace(FieldText(record.number)).second;
        if (!sound) unreadable.push_back(index + 1);
        // A sound record of another day is left out without being called damage.
        if (!sound || FieldText(record.tradingDate) != FieldText(login.tradingDate)) continue;
        record.reserved1 = record.reserved2 = 0;
        // Whatever the header says, no number is given twice: a result finds its order by it.
        list.lastNumber = std::max(list.lastNumber, ToInt(FieldText(record.number)));
        list.records.push_back(record);
    }
    if (!unreadable.empty()) {
        std::string which;
        // Positions count from 1 and are joined, as in "1、3".
        for (const int number : unreadable) which += Format(which.empty() ? "%d" : "、%d", number);
        // The length may have been faulted already; then this follows after a comma.
        damage += Format(damage.empty() ? "第%s笔记录无法读出" : "，第%s笔记录无法读出", which);
    }
    return list;
}

}  // namespace

std::string OpenTriggerDamage::Text() const {
    const std::string kept = keptAs.empty() ? "未能另存原文件" : "原文件已另存为" + keptAs;
    return Format("开盘触发单文件已损坏：%s（%s）。%s；能读出的%d笔开盘触发单已列出，请核对！", path, reason, kept,
                  readCount);
}

std::string OpenTriggerFilePath(const LoginInfo& login) {
    return Format("%s\\OT_%s_%s.dat", FolderOf(login), AsFileName(FieldText(login.account)),
                  AsFileName(FieldText(login.tradingDate)));
}

LoadedOpenTriggers LoadOpenTriggerFile(const LoginInfo& login) {
    ClaimFolder(FolderOf(login));
    DeleteEarlierDays(login);
    const std::string path = OpenTriggerFilePath(login);
    const std::optional<std::string> bytes = ReadFileContents(path);
    // No contents means an empty list and no damage.
    if (!bytes) return {};

    std::string reason;
    LoadedOpenTriggers loaded{ReadList(*bytes, login, reason)};
    // The copy is made here, while the file is still as it was found.
    if (!reason.empty()) loaded.damage = {path, reason, KeepDamagedCopy(path), loaded.list.records.size()};
    return loaded;
}

bool SaveOpenTriggerFile(const LoginInfo& login, const OpenTriggerList& list) {
    // The count comes from the list itself, so it agrees with the records written below, as
    // ReadList demands.
    FileHeader header{.count = static_cast<std::int32_t>(list.records.size()), .lastNumber = list.lastNumber};
    CopyText(header.account, FieldText(login.account));
    std::string bytes(BytesOf(header));
    for (const OpenTriggerRecord& record : list.records) bytes += BytesOf(record);
    // The path follows the login's trading date, so a new day goes to a new file.
    return ReplaceFileContents(OpenTriggerFilePath(login), bytes);
}
