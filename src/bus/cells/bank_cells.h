#pragma once

// A row of _TableQueryYHZH: a bank account tied to the futures account. The ...Free cells are "1" when no password is
// needed.
enum class BankAccountCell {
    Account = 0,
    BankCode = 1,
    BankName = 2,
    BankAccount = 3,
    Currency = 4,  // empty counts as "1"
    Status = 5,    // "Z" when usable
    Usage = 6,     // "2": for booked withdrawals only
    BankPasswordFree = 7,
    WithdrawalPasswordFree = 8,  // this and the next two concern the fund password
    DepositPasswordFree = 9,
    QueryPasswordFree = 10,
};
inline constexpr int kBankAccountCellCount = 11;

// The reply to a transfer, from field 5.
enum class TransferResultCell {
    Account = 0,
    SerialNumber = 1,
    BankCode = 2,
    BankName = 3,
    BankAccount = 4,
    Date = 5,
    Kind = 6,    // "01" deposit, "02" withdrawal, "05" balance query
    Amount = 7,  // the bank balance for kind "05"
    Message = 8,
    Time = 9,
    Status = 10,  // "Z" when valid
    Currency = 11,
};
inline constexpr int kTransferResultCellCount = 12;

// A line of the transfer records, from field 4.
enum class TransferRecordCell {
    SerialNumber = 0,
    Account = 1,
    BankCode = 2,
    BankAccount = 3,
    Date = 6,
    Kind = 7,
    Amount = 8,
    Message = 9,
    Time = 10,
    BankName = 11,
    Status = 12,
    BankSerialNumber = 15,
    Currency = 16,
};
inline constexpr int kTransferRecordCellCount = 20;

// A bank's transfer hours (HH:MM:SS) and limits, from field 5.
enum class BankInfoCell {
    DepositFrom = 0,
    DepositUntil = 1,
    WithdrawalFrom = 2,
    WithdrawalUntil = 3,
    SingleLimit = 4,
    DailyLimit = 5,
    BankName = 6,
    Balance = 7,
    DailyCountLimit = 8,
    CountToday = 9,
};
inline constexpr int kBankInfoCellCount = 11;

// A line of the booked withdrawals, from field 4.
enum class BookedWithdrawalCell {
    SerialNumber = 0,
    Date = 1,
    BankCode = 2,
    BankAccount = 3,
    Amount = 4,
    Currency = 5,
    State = 6,  // "0" booked, "d" cancelled
};
inline constexpr int kBookedWithdrawalCellCount = 11;
