// The bus names of all modules. They are compared exactly.
#pragma once

// Gives each module the name by which SendBus addresses it and BusCall::IsFor recognises it. The
// comparison covers the whole string, so the leading underscore and the case count. The constants
// are inline and can be included anywhere without a second definition.
inline constexpr char kFrameWindow[] = "_FrameWindow";
inline constexpr char kCommunication[] = "_Communication";
inline constexpr char kPlainticket[] = "_Plainticket";
inline constexpr char kFlashticket[] = "_Flashticket";
inline constexpr char kLedgerpane[] = "_Ledgerpane";
// IsModuleMenuAvailable restricts this module by sub-kind, not as a whole.
inline constexpr char kStopguard[] = "_Stopguard";
inline constexpr char kPrefdesk[] = "_Prefdesk";
inline constexpr char kBankbridge[] = "_Bankbridge";
inline constexpr char kFilltally[] = "_Filltally";
inline constexpr char kEntrytally[] = "_Entrytally";
inline constexpr char kSettlesheet[] = "_Settlesheet";
inline constexpr char kCredrenew[] = "_Credrenew";

// Supplied by the broker.
inline constexpr char kHostshell[] = "_Hostshell";
inline constexpr char kGlobalData[] = "_GlobalData";
inline constexpr char kLogin[] = "_Login";
inline constexpr char kLockConsole[] = "_LockConsole";
inline constexpr char kOrderInput[] = "_OrderInput";
inline constexpr char kOptionalContract[] = "_OptionalContract";
