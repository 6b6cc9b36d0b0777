#pragma once

#include <optional>
#include <string>

// Ini files, read as Windows reads them but parsed once for each version of a file, for the whole process: Windows
// opens and checks the file again on every single read, and a window that reads its layout key by key pays for that
// a hundred times. A read still looks at the file's time and size, so a change from outside is seen at least as soon
// as Windows' own cache sees it; a write goes through Windows and drops the parsed copy.
//
// The path must have a folder in it. Texts are GBK; the section and the key match in any case.

// None when the file, the section or the key is missing, or the key has no "=".
std::optional<std::string> ReadProfileText(const std::string& path, const std::string& section, const std::string& key);
// As GetPrivateProfileInt: the fallback for a missing or empty value, else the leading decimal number, or 0.
int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key, int fallback);
bool WriteProfileText(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& text);
// After the file was replaced by other means than WriteProfileText.
void ForgetProfile(const std::string& path);
