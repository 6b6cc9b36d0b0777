// Compound files of one stream, made and opened in memory by the system's structured storage.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of a file that holds `stream` under the name.
std::optional<std::string> PackCompoundFile(std::string_view stream, const wchar_t* name);

// Nothing when the bytes are no compound file or have no such stream.
std::optional<std::string> UnpackCompoundFile(std::string_view file, const wchar_t* name);
