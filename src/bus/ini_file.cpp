#include "bus/ini_file.h"

#include <cstdlib>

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
    return WriteProfileText(m_path, m_section, key, std::string(text));
}

bool IniFile::SetInt(const std::string& key, int number) const {
    return SetText(key, std::to_string(number));
}

bool IniFile::SetColor(const std::string& key, COLORREF color) const {
    return SetText(key, Format("0x%06X", color));
}
