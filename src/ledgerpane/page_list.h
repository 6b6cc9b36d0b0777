#pragma once

#include <memory>
#include <vector>

#include "ledgerpane/page/query_page.h"

// One object of every page, in no particular order.
std::vector<std::unique_ptr<CQueryPage>> MakePages(CQueryMainDlg& window);
