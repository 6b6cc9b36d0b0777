#include "winkit/profile.h"

#include <windows.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Enough for every file that the terminal keeps reading; the least recently read goes first.
constexpr std::size_t kCachedFiles = 16;
// What a value can hold, as in the buffer of a single read.
constexpr std::size_t kValueBytes = 4095;
// A number is read from at most this many characters, as Windows does.
constexpr std::size_t kNumberChars = 29;
constexpr wchar_t kEndOfFile = 0x1a;

std::wstring Widen(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                             static_cast<int>(wide.size()));
    wide.resize(std::max(length, 0));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    const int bytes =
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::max(bytes, 0), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(), bytes, nullptr,
                          nullptr);
    return narrow;
}

// The longest start of `text` that fits a value once narrow, cut where a character begins, never inside one. Only the
// characters up to the cut are looked at, so the cost is that of the kept part.
std::wstring_view WithinValueBytes(std::wstring_view text) {
    std::size_t characters = 0;
    std::size_t bytes = 0;
    while (characters < text.size()) {
        const bool pair = IS_HIGH_SURROGATE(text[characters]) && characters + 1 < text.size() &&
                          IS_LOW_SURROGATE(text[characters + 1]);
        const std::wstring_view character = text.substr(characters, pair ? 2 : 1);
        const int size = ::WideCharToMultiByte(CP_ACP, 0, character.data(), static_cast<int>(character.size()), nullptr,
                                               0, nullptr, nullptr);
        if (bytes + std::max(size, 0) > kValueBytes) break;
        bytes += std::max(size, 0);
        characters += character.size();
    }
    return text.substr(0, characters);
}

// Names match in any case.
std::wstring Folded(std::wstring name) {
    if (!name.empty()) ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    return name;
}

bool IsSpace(wchar_t c) {
    if (c < 0x80) return c == L' ' || (c >= L'\t' && c <= L'\r') || c == kEndOfFile;
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE1, &c, 1, &type) && (type & C1_SPACE);
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// One pair of quotes around a value is no part of it.
std::wstring_view Unquoted(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

struct FileStamp {
    FILETIME written{};
    ULONGLONG size = 0;

    bool operator==(const FileStamp& other) const {
        return ::CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};

std::optional<FileStamp> StampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    return FileStamp{data.ftLastWriteTime, (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow};
}

struct Section {
    // The first of each key counts, as the first section of each name does.
    std::unordered_map<std::wstring, std::optional<std::wstring>> keys;
};

// A file as Windows parses it: a line "[name]" opens a section, and every other line is a key, with a value after its
// first "=". Lines before the first section are in a section without a name.
class ParsedFile {
public:
    void Parse(std::wstring_view text) {
        Section* section = &m_sections[std::wstring()];
        Section repeated;  // a later section of a name that came before: never read
        while (!text.empty()) {
            const std::size_t end = std::min(text.find(L'\n'), text.size());
            std::wstring_view line = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));

            while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
            if (const std::size_t close = line.rfind(L']'); line.starts_with(L'[') && close != line.npos) {
                const auto [named, isNew] =
                    m_sections.try_emplace(Folded(std::wstring(Trimmed(line.substr(1, close - 1)))));
                repeated.keys.clear();
                section = isNew ? &named->second : &repeated;
                continue;
            }
            line = Trimmed(line);
            const std::size_t equals = line.find(L'=');
            std::optional<std::wstring> value;
            if (equals != line.npos) value = std::wstring(Trimmed(line.substr(equals + 1)));
            section->keys.try_emplace(Folded(std::wstring(Trimmed(line.substr(0, equals)))), std::move(value));
        }
    }

    const std::optional<std::wstring>* Find(const std::wstring& section, const std::wstring& key) const {
        const auto found = m_sections.find(section);
        if (found == m_sections.end()) return nullptr;
        const auto value = found->second.keys.find(key);
        return value == found->second.keys.end() ? nullptr : &value->second;
    }

private:
    std::unordered_map<std::wstring, Section> m_sections;
};

struct CachedFile {
    std::wstring name;  // the full path, folded
    FileStamp stamp;
    // A file with a byte order mark is left to Windows, which reads it in another encoding.
    bool hasMark = false;
    ParsedFile parsed;
};

bool StartsWithMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::optional<std::string> ReadWholeFile(const std::string& path, FileStamp& stamp) {
    const HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> bytes;
    BY_HANDLE_FILE_INFORMATION information;
    if (::GetFileInformationByHandle(file, &information)) {
        stamp = {information.ftLastWriteTime, (ULONGLONG{information.nFileSizeHigh} << 32) | information.nFileSizeLow};
        std::string contents(static_cast<std::size_t>(stamp.size), '\0');
        DWORD read = 0;
        if (::ReadFile(file, contents.data(), static_cast<DWORD>(contents.size()), &read, nullptr)) {
            contents.resize(read);
            bytes = std::move(contents);
        }
    }
    ::CloseHandle(file);
    return bytes;
}

bool HasFolder(const std::string& path) {
    return path.find_first_of("\\/") != path.npos;
}

std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    const DWORD length = ::GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

// Shared by every module of the process, and so by every thread that reads settings.
class ProfileCache {
public:
    // Null when the file is missing; the caller holds the lock while it uses the file.
    const CachedFile* Open(const std::string& path) {
        const std::string full = FullPath(path);
        const std::wstring name = Folded(Widen(full));
        const std::optional<FileStamp> stamp = StampOf(full);
        const auto cached = std::ranges::find(m_files, name, &CachedFile::name);
        if (cached != m_files.end() && stamp && cached->stamp == *stamp) {
            m_files.splice(m_files.begin(), m_files, cached);
            return &m_files.front();
        }
        if (cached != m_files.end()) m_files.erase(cached);
        if (!stamp) return nullptr;

        CachedFile file{.name = name};
        const std::optional<std::string> bytes = ReadWholeFile(full, file.stamp);
        if (!bytes) return nullptr;
        file.hasMark = StartsWithMark(*bytes);
        if (!file.hasMark) file.parsed.Parse(Widen(*bytes));
        m_files.push_front(std::move(file));
        if (m_files.size() > kCachedFiles) m_files.pop_back();
        return &m_files.front();
    }

    void Forget(const std::string& path) {
        const std::wstring name = Folded(Widen(FullPath(path)));
        std::erase_if(m_files, [&](const CachedFile& file) { return file.name == name; });
    }

    std::mutex& Lock() { return m_mutex; }

private:
    std::mutex m_mutex;
    std::list<CachedFile> m_files;
};

ProfileCache& Cache() {
    static auto* const cache = new ProfileCache;  // never destroyed: settings may be read while statics go
    return *cache;
}

std::optional<std::string> ReadThroughWindows(const std::string& path, const std::string& section,
                                              const std::string& key) {
    constexpr char kMissing[] = "\x01";
    char value[kValueBytes + 1];
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, value, sizeof value, path.c_str());
    if (std::string_view(value) == kMissing) return std::nullopt;
    return value;
}

// Wide, unquoted and whole; none as for ReadProfileText. Through Windows a value comes narrow.
std::optional<std::wstring> ReadValue(const std::string& path, const std::string& section, const std::string& key) {
    std::optional<std::string> narrow;
    {
        ProfileCache& cache = Cache();
        const std::lock_guard lock(cache.Lock());
        const CachedFile* const file = HasFolder(path) ? cache.Open(path) : nullptr;
        if (file && !file->hasMark) {
            const std::optional<std::wstring>* const value = file->parsed.Find(
                Folded(std::wstring(Trimmed(Widen(section)))), Folded(std::wstring(Trimmed(Widen(key)))));
            if (!value || !*value) return std::nullopt;
            return std::wstring(Unquoted(**value));
        }
        if (file || !HasFolder(path)) narrow = ReadThroughWindows(path, section, key);
    }
    if (!narrow) return std::nullopt;
    return Widen(*narrow);
}

int DigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'z') return c - L'a' + 10;
    if (c >= L'A' && c <= L'Z') return c - L'A' + 10;
    return -1;
}

// What Windows makes of a number: spaces, a sign, "0x", "0o" or "0b" for another base, then digits up to the first
// other character. It wraps.
int ParseNumber(std::wstring_view text) {
    text = text.substr(0, kNumberChars);
    while (!text.empty() && text.front() <= L' ') text.remove_prefix(1);
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    int base = 10;
    if (text.size() >= 2 && text[0] == L'0') {
        constexpr std::pair<wchar_t, int> kPrefixes[] = {{L'x', 16}, {L'X', 16}, {L'o', 8},
                                                         {L'O', 8},  {L'b', 2},  {L'B', 2}};
        for (const auto& [letter, prefixBase] : kPrefixes) {
            if (text[1] != letter) continue;
            base = prefixBase;
            text.remove_prefix(2);
            break;
        }
    }
    unsigned number = 0;
    for (const wchar_t c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base) break;
        number = number * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    return static_cast<int>(negative ? 0u - number : number);
}

}  // namespace

std::optional<std::string> ReadProfileText(const std::string& path, const std::string& section,
                                           const std::string& key) {
    const std::optional<std::wstring> value = ReadValue(path, section, key);
    if (!value) return std::nullopt;
    std::string text = Narrow(*value);
    return text.size() > kValueBytes ? Narrow(WithinValueBytes(*value)) : text;
}

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key, int fallback) {
    const std::optional<std::wstring> value = ReadValue(path, section, key);
    return value && !value->empty() ? ParseNumber(*value) : fallback;
}

bool WriteProfileText(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& text) {
    ProfileCache& cache = Cache();
    const std::lock_guard lock(cache.Lock());
    const bool written = ::WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), path.c_str());
    if (HasFolder(path)) cache.Forget(path);
    return written;
}

void ForgetProfile(const std::string& path) {
    if (!HasFolder(path)) return;
    ProfileCache& cache = Cache();
    const std::lock_guard lock(cache.Lock());
    cache.Forget(path);
}
