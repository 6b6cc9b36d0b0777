#pragma once

#include <optional>

#include "winkit/window_ref.h"

// The system's dialogs. Each gives nothing when the user cancels.

// Asks before an existing file is chosen. The filter has the form "文本文件 (*.txt)|*.txt|全部文件 (*.*)|*.*||".
// The current directory, which configuration paths are relative to, is the same afterwards.
std::optional<std::string> AskSaveFileName(const WindowRef& owner, std::string_view defaultExtension,
                                           std::string_view filter, std::string_view suggestedName = {});

std::optional<COLORREF> AskColor(const WindowRef& owner, COLORREF current);
