#pragma once

#include <string>
#include <string_view>

// The text with the passwords of the request line in it, which starts at "R|", replaced by "********".
// Whatever shows or logs a request line passes it through here first.
std::string MaskPasswords(std::string_view text);
