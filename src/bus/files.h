// Folders and whole files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The folder of the host program, which is the installation folder; no trailing backslash.
std::string GetHostFolder();

// The full path of a file in the installation's Config\Common folder.
std::string CommonConfigPath(std::string_view fileName);

// Creates every folder along the path. False when one cannot be made, as where a file has its name.
bool MakePath(std::string_view path);

// Outside text made safe as a part of a file name: it can name no other folder.
std::string AsFileName(std::string_view text);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// MakePath for a folder of the terminal's own, where a file that has taken its name is deleted.
bool ClaimFolder(const std::string& path);

// Nothing when the file cannot be opened or read.
std::optional<std::string> ReadFileContents(const std::string& path);

// Writes beside the file and then takes its place, so that a failure leaves the earlier contents whole.
bool ReplaceFileContents(const std::string& path, std::string_view contents);

// Copies a damaged file aside, as it was found, under a name that no later copy and no save takes: the path with
// ".damaged1", ".damaged2" and so on. The copy's path; empty when none could be made.
std::string KeepDamagedCopy(const std::string& path);

// The bytes of a record, as they go into a file.
template <class Record>
std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Reads a record from the front of a file's bytes and moves on; false when too few are left.
template <class Record>
bool TakeRecord(std::string_view& bytes, Record& record) {
    if (bytes.size() < sizeof record) return false;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&record), sizeof record));
    return true;
}
