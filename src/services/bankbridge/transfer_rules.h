// What a transfer needs, and how bank data is shown.
#pragma once

#include "requests/bank.h"

// In the order of the list from which the trader chooses.
enum class TransferKind { Deposit, Withdrawal, BalanceQuery };

std::string_view TransferKindCode(TransferKind kind);

// A bank account that is tied to the futures account.
struct BankAccountEntry {
    std::string bankCode;
    std::string bankName;
    std::string account;  // in full: shown only through MaskAccount
    std::string currency;
    bool bankPasswordFree = false;
    bool withdrawalPasswordFree = false;  // this and the next two concern the fund password
    bool depositPasswordFree = false;
    bool queryPasswordFree = false;

    bool NeedsFundPassword(TransferKind kind) const;
    // The code of the currency, where the empty one is renminbi; empty for one that cannot be transferred.
    std::string_view ListedCurrency() const;
    std::string ListedCurrencyName() const;
};

// From a row of BankAccountCell. Nothing for an account that is not usable, or only for booked withdrawals.
std::optional<BankAccountEntry> ReadBankAccount(const RowBlock& row);

// For the Status cell of an account, a transfer's result and a transfer record.
constexpr bool IsValidBankStatus(std::string_view status) {
    return status == "Z";
}

// Only the last four characters stay.
std::string MaskAccount(std::string_view account);

struct TransferInput {
    TransferKind kind;
    std::string fundPassword;
    std::string bankPassword;
    std::string amount;
};

struct TransferObjection {
    enum class Field { BankPassword, FundPassword, Amount, Account } field;
    std::string_view text;
};

// Nothing when the transfer may be sent.
std::optional<TransferObjection> CheckTransfer(const TransferInput& input, const BankAccountEntry& account);
BankTransfer MakeTransfer(const TransferInput& input, const BankAccountEntry& account);

// From a row of BankInfoCell; empty unless the bank has named all four times.
std::string FormatTransferHours(const RowBlock& info);
