/*
 * Wraps the Win32 file calls for paths held as byte strings, and reports failure through results,
 * not exceptions. Files are read and written whole; a replacement is first written to a draft
 * beside the target and then moved over it. Functions that split a path share one walker, which
 * steps over double-byte characters.
 */
#include "bus/files.h"

#include <windows.h>

#include <algorithm>

#include "bus/text.h"
#include "winkit/handles.h"

namespace {

constexpr LONGLONG kLargestFile = 1 << 30;

KernelHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    return KernelHandle(
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WriteWhole(const std::string& path, std::string_view contents) {
    const KernelHandle file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    const auto size = static_cast<DWORD>(contents.size());
    DWORD written = 0;
    // The flush comes before the caller's move, so the data is written out before the draft takes
    // the target's name.
    return file && WriteFile(file.Handle(), contents.data(), size, &written, nullptr) && written == size &&
           FlushFileBuffers(file.Handle());
}

// The second byte of a Chinese character may have a backslash's value, so paths are walked by character.
template <class Visitor>
void ForEachSeparator(std::string_view path, Visitor visit) {
    // Stepping two bytes from a lead byte keeps a second byte of 0x5C from being taken for a
    // backslash.
    for (std::size_t index = 0; index < path.size(); index += IsGbkLeadByte(path[index]) ? 2 : 1) {
        if (path[index] == '\\' || path[index] == '/') visit(index);
    }
}

}  // namespace

std::string GetHostFolder() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    const std::string_view path = FieldText(program);
    std::size_t lastSeparator = 0;
    ForEachSeparator(path, [&](std::size_t index) { lastSeparator = index; });
    // "C:\App\host.exe" gives "C:\App"; without any separator the result is empty.
    return std::string(path.substr(0, lastSeparator));
}

std::string CommonConfigPath(std::string_view fileName) {
    return Format("%s\\Config\\Common\\%s", GetHostFolder(), fileName);
}

bool MakePath(std::string_view path) {
    // For "C:\A\B" this is called with "C:", "C:\A" and "C:\A\B". Single results are ignored
    // because creating an existing folder fails too; the final FolderExists decides.
    const auto create = [&](std::size_t end) { CreateDirectoryA(std::string(path.substr(0, end)).c_str(), nullptr); };
    ForEachSeparator(path, create);
    create(path.size());
    return FolderExists(std::string(path));
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ClaimFolder(const std::string& path) {
    // A plain file of this name would keep the folder from being created, so it is deleted first.
    if (!FolderExists(path)) DeleteFileA(path.c_str());
    return MakePath(path);
}

std::string AsFileName(std::string_view text) {
    std::string name(text);
    // The dot is replaced as well, so "a/b.txt" becomes "a_b_txt" and an extension has to be added
    // afterwards.
    std::ranges::replace_if(
        name, [](char byte) { return std::string_view("\\/:.*?\"<>|").find(byte) != std::string_view::npos; }, '_');
    return name;
}

bool FileExists(const std::string& path) {
    // Also true for a folder.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> ReadFileContents(const std::string& path) {
    const KernelHandle file =
        Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    LARGE_INTEGER size;
    // The size limit is below 4 GB, so LowPart alone holds the whole size in the lines that
    // follow.
    if (!file || !GetFileSizeEx(file.Handle(), &size) || size.QuadPart > kLargestFile) return std::nullopt;
    std::string contents(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.Handle(), contents.data(), size.LowPart, &read, nullptr)) return std::nullopt;
    // The file may have shrunk since its size was taken, as other programs can write to it
    // meanwhile.
    contents.resize(read);
    return contents;
}

bool ReplaceFileContents(const std::string& path, std::string_view contents) {
    // The process id keeps two programs that save the same path from writing to one draft.
    const std::string draft = Format("%s.%u.new", path, GetCurrentProcessId());
    if (WriteWhole(draft, contents) && MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileA(draft.c_str());
    return false;
}

std::string KeepDamagedCopy(const std::string& path) {
    constexpr int kMostCopies = 999;
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::string copy = path + Format(".damaged%d", number);
        // TRUE makes the copy fail if the name is taken, so earlier copies are kept and the next
        // number is tried.
        if (CopyFileA(path.c_str(), copy.c_str(), TRUE)) return copy;
        // Any other error is unlikely to depend on the number, so the search ends and the empty
        // result reports that no copy was made.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return {};
}
