#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One section of an ini file. Each change is written whole or not at all (see IniEdits). The path must have a folder in
// it, or Windows looks in its own.
class IniFile {
public:
    IniFile(std::string path, std::string section) : m_path(std::move(path)), m_section(std::move(section)) {}

    bool Has(const std::string& key) const { return Find(key).has_value(); }

    // The fallback is for a missing key; for numbers and colours also for an empty one.
    std::string Text(const std::string& key, std::string_view fallback = {}) const;
    int Int(const std::string& key, int fallback = 0) const;
    // Colours are hexadecimal, with blue in the high byte and an optional "0x".
    COLORREF Color(const std::string& key, COLORREF fallback = 0) const;

    bool SetText(const std::string& key, std::string_view text) const;
    bool SetInt(const std::string& key, int number) const;
    bool SetColor(const std::string& key, COLORREF color) const;
    // Keys and their texts, written together.
    bool SetTexts(std::initializer_list<std::pair<std::string, std::string>> keys) const;

private:
    std::optional<std::string> Find(const std::string& key) const;

    std::string m_path;
    std::string m_section;
};

// Changes to one ini file that take effect together or not at all: they are made on a copy, in the order given, and
// the copy then takes the file's place (ReplaceFileContents). A write that fails half way, a full disk or a file that
// another program holds leaves the file as it was. Every ini file that the terminal writes is written so.
class IniEdits {
public:
    // The copy starts as `basis`, where one is given and it exists: the file that the settings were read from, where
    // that was not the file itself. Keys of the basis that are not changed keep its values.
    explicit IniEdits(std::string path, std::string basis = {}) : m_path(std::move(path)), m_basis(std::move(basis)) {}

    IniEdits& Set(std::string section, std::string key, std::string text);
    // False when the file could not be written; it is then as it was.
    bool Write() const;

private:
    struct Edit {
        std::string section;
        std::string key;
        std::string text;
    };

    std::string m_path;
    std::string m_basis;
    std::vector<Edit> m_edits;
};
