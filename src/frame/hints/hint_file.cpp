/*
 * Writes hints to a text file for each account and reads them back, whole or in pieces. One lock
 * covers each append and each read, so a reader in this process does not meet a half-written hint.
 * It also guards the account and date from which the file's name is made.
 */
#include "frame/hints/hint_file.h"

#include <algorithm>
#include <iterator>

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

// Takes the date anew only when the account differs from the last one asked for. The lock is not
// recursive, so a caller must not hold it already.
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
    // Both "\n" and "\r\n" in the text end up as "\r\n": each '\r' is dropped and one is put
    // before each '\n'.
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

// Sharing for writing lets hints be appended while the reader holds the file open.
HintFileReader::HintFileReader(const std::string& path)
    : m_file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

// `bytes` must be above zero, because a read that yields nothing counts as the end, as does a
// failed one.
bool HintFileReader::ReadLines(std::size_t bytes, std::vector<std::string>& lines) {
    std::string piece(bytes, '\0');
    DWORD read = 0;
    {
        const std::lock_guard lock(theHintFileLock);  // a hint is appended whole
        if (!m_file || !ReadFile(m_file.Handle(), piece.data(), static_cast<DWORD>(bytes), &read, nullptr)) read = 0;
    }
    piece.resize(read);
    if (read == 0) {
        // A last line without a break is still delivered, and emptying the tail keeps a further
        // call from delivering it twice.
        if (!m_tail.empty()) std::ranges::move(SplitLines(std::exchange(m_tail, {})), std::back_inserter(lines));
        return false;
    }
    const std::size_t end = piece.rfind('\n');
    // The line is longer than the piece. The result is true although no line was added, so callers
    // must go by the result and not by `lines`.
    if (end == std::string::npos) {
        m_tail += piece;
        return true;
    }
    // With "ab" left over and "c\nde" read, the line "abc" is delivered and "de" waits for the
    // next piece.
    std::ranges::move(SplitLines(m_tail + piece.substr(0, end + 1)), std::back_inserter(lines));
    m_tail = piece.substr(end + 1);
    return true;
}
