#pragma once

// Whether the next tick of the position page's funds timer fetches the funds. Orders that the linked-order and batch
// threads send ask for it there, so the flag belongs to the module, not to the account window, whose object a new login
// replaces on the host's thread: any thread may set it.
inline constexpr char kRefreshFundsCommand[] = "_IDF_LedgerpaneAccountRefreshFund";

void SetFundRefreshFlag(bool refresh);
// For the host's thread: whether it was set, and clears it.
bool TakeFundRefreshFlag();
