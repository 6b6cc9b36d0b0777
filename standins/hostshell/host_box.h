#pragma once

#include <string_view>

// The terminal's modal message box, for any thread. The type is MB_OK, MB_OKCANCEL or MB_YESNO; true for OK and Yes.
bool RunHostBox(std::string_view caption, std::string_view text, unsigned type);
