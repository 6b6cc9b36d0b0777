// The day's contract lists, left on disk so that the broker's login need not ask for them again.
#pragma once

#include "bus/cell_block.h"

// Each takes the reply to its query. On failure the earlier file stays whole.
bool DumpContractTable(const ResultSet& reply);
bool DumpCombinationContracts(const ResultSet& reply);
