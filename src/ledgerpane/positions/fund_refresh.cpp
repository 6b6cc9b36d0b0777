/*
 * Keeps one flag for the whole module, set at the start, which is read and cleared in a single
 * atomic step so that no request between the two is lost.
 */
#include "ledgerpane/positions/fund_refresh.h"

#include <atomic>

namespace {

std::atomic<bool> theFundRefreshFlag = true;

}  // namespace

void SetFundRefreshFlag(bool refresh) {
    theFundRefreshFlag = refresh;
}

bool TakeFundRefreshFlag() {
    return theFundRefreshFlag.exchange(false);
}
