// The broker's login window, and what it leaves on disk.
#pragma once

#include <string>
#include <string_view>

#include "bus/records/login_info.h"

// Runs the login window. True when the trader went through with it; `login` is then for the host.
bool OpenLoginWindow(std::string_view caller, LoginBlock& login, std::string& error);

// The quotation area chosen for this login, or the login's default when none can be read.
std::string ReadQuotationAreaName();
