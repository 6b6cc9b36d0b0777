#include "services/bankbridge/transfer_rules.h"

#include "bus/cells/bank_cells.h"
#include "bus/codes/code_texts.h"

namespace {

constexpr std::string_view kBookingOnly = "2";
constexpr std::size_t kShownDigits = 4;

std::string_view WithoutSeconds(std::string_view time) {
    return time.substr(0, time.rfind(':'));
}

}  // namespace

std::string_view TransferKindCode(TransferKind kind) {
    switch (kind) {
        case TransferKind::Deposit: return "01";
        case TransferKind::Withdrawal: return "02";
        case TransferKind::BalanceQuery: return "05";
    }
    return "";
}

bool BankAccountEntry::NeedsFundPassword(TransferKind kind) const {
    if (kind == TransferKind::Deposit) return !depositPasswordFree;
    return !(kind == TransferKind::Withdrawal ? withdrawalPasswordFree : queryPasswordFree);
}

std::string_view BankAccountEntry::ListedCurrency() const {
    const std::string_view code = TrimText(currency);
    if (code.empty() || code == Currency::kRenminbi) return Currency::kRenminbi;
    return code == Currency::kUsDollar ? Currency::kUsDollar : "";
}

std::string BankAccountEntry::ListedCurrencyName() const {
    return ListedCurrency().empty() ? "" : GetCurrencyName(ListedCurrency());
}

std::optional<BankAccountEntry> ReadBankAccount(const RowBlock& row) {
    using Cell = BankAccountCell;
    if (!IsValidBankStatus(row[Cell::Status]) || row[Cell::Usage] == kBookingOnly) return std::nullopt;
    return BankAccountEntry{.bankCode = std::string(row[Cell::BankCode]),
                            .bankName = std::string(row[Cell::BankName]),
                            .account = std::string(row[Cell::BankAccount]),
                            .currency = std::string(row[Cell::Currency]),
                            .bankPasswordFree = row[Cell::BankPasswordFree] == Flag::kYes,
                            .withdrawalPasswordFree = row[Cell::WithdrawalPasswordFree] == Flag::kYes,
                            .depositPasswordFree = row[Cell::DepositPasswordFree] == Flag::kYes,
                            .queryPasswordFree = row[Cell::QueryPasswordFree] == Flag::kYes};
}

std::string MaskAccount(std::string_view account) {
    const std::size_t hidden = account.size() - std::min(account.size(), kShownDigits);
    return std::string(hidden, '*').append(account.substr(hidden));
}

std::optional<TransferObjection> CheckTransfer(const TransferInput& input, const BankAccountEntry& account) {
    using enum TransferObjection::Field;
    if (input.kind == TransferKind::Deposit && !account.bankPasswordFree && input.bankPassword.empty()) {
        return TransferObjection{BankPassword, "银行密码为空！"};
    }
    // Money leaves only with the fund password, whatever the account's withdrawal flag frees in the form.
    if (input.kind == TransferKind::Withdrawal && input.fundPassword.empty()) {
        return TransferObjection{FundPassword, "资金密码为空！"};
    }
    if (input.kind != TransferKind::BalanceQuery && input.amount.empty()) {
        return TransferObjection{Amount, "转帐金额为空！"};
    }
    if (account.bankCode.empty() || account.account.empty()) return TransferObjection{Account, "没有选择银行！"};
    return std::nullopt;
}

BankTransfer MakeTransfer(const TransferInput& input, const BankAccountEntry& account) {
    return {.fundPassword = input.fundPassword,
            .bankPassword = input.bankPassword,
            .amount = input.amount,
            .kind = TransferKindCode(input.kind),
            .bankCode = account.bankCode,
            .bankAccount = account.account,
            .currency = account.currency};
}

std::string FormatTransferHours(const RowBlock& info) {
    using enum BankInfoCell;
    for (const BankInfoCell cell : {DepositFrom, DepositUntil, WithdrawalFrom, WithdrawalUntil}) {
        if (info[cell].empty()) return "";
    }
    return Format("出金:%s-%s  入金:%s-%s", WithoutSeconds(info[WithdrawalFrom]), WithoutSeconds(info[WithdrawalUntil]),
                  WithoutSeconds(info[DepositFrom]), WithoutSeconds(info[DepositUntil]));
}
