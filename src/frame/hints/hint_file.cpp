#include "frame/hints/hint_file.h"

#include "bus/append_file.h"
#include "bus/calls/global_data_calls.h"
#include "bus/dates.h"
#include "bus/files.h"
#include "bus/separated_text.h"
#include "bus/text.h"
#include "frame/config/frame_settings.h"

namespace {

std::mutex theHintFileLock;
std::string theAccount;
long theDate;

long DateOfFile(const std::string& account) {
    const std::lock_guard lock(theHintFileLock);
    if (account != theAccount) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        theAccount = account;
        theDate = DateOf(now);
    }
    return theDate;
}

}  // namespace

std::string HintFilePath() {
    const std::string account(FieldText(GetLoginInfo().account));
    if (account.empty()) return {};
    const LogSettings& log = theSettings.log;
    return Format("%s\\%s_%s_%d.txt", log.folder, log.fileHead, AsFileName(account), DateOfFile(account));
}

void AppendHint(const std::string& path, const Hint& hint) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::string entry;
    for (const char byte :
         Format("%d\n%02d:%02d:%02d-%s\n", hint.type, now.wHour, now.wMinute, now.wSecond, hint.text)) {
        if (byte == '\n') entry += '\r';
        if (byte != '\r') entry += byte;
    }
    const std::lock_guard lock(theHintFileLock);
    AppendFile(path).Append(entry);
}

std::optional<std::vector<std::string>> ReadHintLines(const std::string& path) {
    const std::lock_guard lock(theHintFileLock);
    const std::optional<std::string> contents = ReadFileContents(path);
    if (!contents) return std::nullopt;
    return SplitLines(*contents);
}
