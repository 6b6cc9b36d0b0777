#include "ledgerpane/open_trigger/open_trigger_file.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "bus/files.h"
#include "bus/text.h"

namespace {

#pragma pack(push, 1)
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
    const std::unique_ptr<void, decltype(&FindClose)> owner(search, FindClose);
    do {
        const std::string_view name = FieldText(file.cFileName);
        const std::string_view date = name.substr(name.rfind('_') + 1, kDateLength);
        if (date < FieldText(login.tradingDate)) DeleteFileA(Format("%s\\%s", folder, name).c_str());
    } while (FindNextFileA(search, &file));
}

OpenTriggerList ReadList(std::string_view bytes, const LoginInfo& login) {
    FileHeader header;
    if (!TakeRecord(bytes, header) || FieldText(header.account) != FieldText(login.account)) return {};

    OpenTriggerList list;
    if (header.lastNumber > 0 && header.lastNumber < kLargestNumber) list.lastNumber = header.lastNumber;
    OpenTriggerRecord record;
    for (int index = 0; index < header.count && TakeRecord(bytes, record); ++index) {
        record.TerminateFields();
        if (FieldText(record.tradingDate) != FieldText(login.tradingDate)) continue;
        // Whatever the header says, no number is given twice: a result finds its order by it.
        list.lastNumber = std::max(list.lastNumber, ToInt(FieldText(record.number)));
        list.records.push_back(record);
    }
    return list;
}

}  // namespace

std::string OpenTriggerFilePath(const LoginInfo& login) {
    return Format("%s\\OT_%s_%s.dat", FolderOf(login), AsFileName(FieldText(login.account)),
                  AsFileName(FieldText(login.tradingDate)));
}

OpenTriggerList LoadOpenTriggerFile(const LoginInfo& login) {
    ClaimFolder(FolderOf(login));
    DeleteEarlierDays(login);
    return ReadList(ReadFileContents(OpenTriggerFilePath(login)).value_or(""), login);
}

bool SaveOpenTriggerFile(const LoginInfo& login, const OpenTriggerList& list) {
    FileHeader header{.count = static_cast<std::int32_t>(list.records.size()), .lastNumber = list.lastNumber};
    CopyText(header.account, FieldText(login.account));
    std::string bytes(BytesOf(header));
    for (const OpenTriggerRecord& record : list.records) bytes += BytesOf(record);
    return ReplaceFileContents(OpenTriggerFilePath(login), bytes);
}
