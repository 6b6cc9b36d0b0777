// New logins that the portal library asks for. It asks on a thread of its own; they run later, on the host's.
#pragma once

enum class Relogin { None, Trade, Quotation };

// A trade re-login goes through a portal, and is ignored unless the trader has logged in that way.
void RequestRelogin(Relogin relogin);
void RunPendingRelogin();
void CancelRelogin();

// The library repeats the login line that it was given, and the trader may have changed the password since.
void RenewRelinkPassword();

// Replaces both connections, in place of any pending re-login. False when the trade login failed.
bool ReloginTrade();
