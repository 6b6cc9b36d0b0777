#include "bus/ini_file.h"

#include <cstdlib>
#include <mutex>

#include "bus/files.h"
#include "bus/text.h"
#include "winkit/profile.h"

std::optional<std::string> IniFile::Find(const std::string& key) const {
    return ReadProfileText(m_path, m_section, key);
}

std::string IniFile::Text(const std::string& key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

int IniFile::Int(const std::string& key, int fallback) const {
    return ReadProfileInt(m_path, m_section, key, fallback);
}

COLORREF IniFile::Color(const std::string& key, COLORREF fallback) const {
    const std::string text = Text(key);
    return text.empty() ? fallback : std::strtoul(text.c_str(), nullptr, 16);
}

bool IniFile::SetText(const std::string& key, std::string_view text) const {
    return IniEdits(m_path).Set(m_section, key, std::string(text)).Write();
}

bool IniFile::SetTexts(std::initializer_list<std::pair<std::string, std::string>> keys) const {
    IniEdits edits(m_path);
    for (const auto& [key, text] : keys) edits.Set(m_section, key, text);
    return edits.Write();
}

bool IniFile::SetInt(const std::string& key, int number) const {
    return SetText(key, std::to_string(number));
}

bool IniFile::SetColor(const std::string& key, COLORREF color) const {
    return SetText(key, Format("0x%06X", color));
}

IniEdits& IniEdits::Set(std::string section, std::string key, std::string text) {
    m_edits.push_back({std::move(section), std::move(key), std::move(text)});
    return *this;
}

// Windows writes the keys into a scratch copy beside the file, so that the file keeps the form that Windows gives
// it; only the finished copy goes into the file's place.
bool IniEdits::Write() const {
    static std::mutex scratchLock;  // each module has its own: the thread's number keeps their scratch copies apart
    static unsigned scratchCount = 0;
    const std::lock_guard lock(scratchLock);
    const std::string& source = !m_basis.empty() && FileExists(m_basis) ? m_basis : m_path;
    const std::optional<std::string> contents = ReadFileContents(source);
    if (!contents && FileExists(source)) return false;  // a file that cannot be read just now may be sound
    // A new name each time: Windows may keep a file that it has parsed, and know a new one of the same name by its
    // time alone, which need not have moved since.
    const std::string scratch =
        Format("%s.%u.%u.%u.edit", m_path, GetCurrentProcessId(), GetCurrentThreadId(), ++scratchCount);
    bool edited = ReplaceFileContents(scratch, contents.value_or(""));
    for (const Edit& edit : m_edits) {
        if (!edited) break;
        edited = WriteProfileText(scratch, edit.section, edit.key, edit.text);
    }
    const std::optional<std::string> result = edited ? ReadFileContents(scratch) : std::nullopt;
    DeleteFileA(scratch.c_str());
    ForgetProfile(scratch);
    if (!result || !ReplaceFileContents(m_path, *result)) return false;
    ForgetProfile(m_path);
    return true;
}
