// Bank accounts, transfers and booked withdrawals.

#include "bus/cells/bank_cells.h"
#include "bus/cells/funds_cells.h"
#include "standins/gateway/books/account.h"
#include "standins/gateway/functions/functions.h"

namespace gateway {
namespace {

// Compared as text, so the leading zero counts: "1" is not a deposit.
const std::string kDeposit = "01", kWithdrawal = "02", kBalanceQuery = "05";
const std::string kValid = "Z";
// The most that one transfer or booking may carry; the daily limit told by TellBankInfo is five
// times this.
constexpr double kSingleLimit = 1'000'000;

// All of them draw on the one bank balance.
struct Bank {
    std::string code, name, account;
    // When set, Transfer asks for the bank password on deposits and balance queries.
    bool needsBankPassword = false;
    // When set, Transfer refuses the bank and only bookings are meant for it.
    bool forBookingOnly = false;
};
// The order matters: TellBankInfo answers for the first bank when none is named. Codes must be
// unique, since FindBank stops at the first match.
const std::vector<Bank> kBanks{{"1", "模拟银行", "6222000011112222", true, false},
                               {"2", "练习银行", "6228000000005678", false, false},
                               {"3", "预约银行", "6217000000009012", false, true}};

// Refuses an unknown code, including an empty one. The reference points into the constant list and
// stays valid for the whole run.
const Bank& FindBank(const std::string& code) {
    const auto found = std::ranges::find(kBanks, code, &Bank::code);
    if (found == kBanks.end()) throw Refusal{"银行不存在"};
    return *found;
}

// Builds the account rows for both list requests. With bookingOnly unset, all banks are listed,
// those for booking included, and the usage cell tells them apart.
Reply AccountList(const Books& books, bool bookingOnly) {
    using enum BankAccountCell;
    std::vector<Fields> rows;
    for (const Bank& bank : kBanks) {
        if (bookingOnly && !bank.forBookingOnly) continue;
        // The password cells have to agree with what Transfer checks: a withdrawal needs the fund
        // password, while deposits and queries need at most the bank password, which has a cell of
        // its own.
        rows.push_back(MakeRow<BankAccountCell>(kBankAccountCellCount, {{Account, books.settings.account},
                                                                        {BankCode, bank.code},
                                                                        {BankName, bank.name},
                                                                        {BankAccount, bank.account},
                                                                        {Currency, kYuan},
                                                                        {Status, kValid},
                                                                        {Usage, bank.forBookingOnly ? "2" : "1"},
                                                                        {BankPasswordFree, !bank.needsBankPassword},
                                                                        {WithdrawalPasswordFree, false},
                                                                        {DepositPasswordFree, true},
                                                                        {QueryPasswordFree, true}}));
    }
    return Many(rows);
}

Reply ListAccounts(Books& books, const Fields&) {
    return AccountList(books, false);
}

Reply ListBookingAccounts(Books& books, const Fields&) {
    return AccountList(books, true);
}

// Reads an amount for transfers and bookings alike. Both ends are allowed: 0.01 and 1000000 pass,
// 0.005 and 1000000.01 are refused.
double ReadAmount(const std::string& text) {
    const double amount = ToNumber(text);
    if (amount < 0.01 || amount > kSingleLimit) throw Refusal{"转帐金额不正确"};
    return amount;
}

// Moves money between the bank and the trading account and notes the move for the money history.
// The amount is always positive; isDeposit gives the direction.
void MoveMoney(Books& books, bool isDeposit, double amount, int serialNumber) {
    // Both checks come before the first change, so a refused move leaves the books as they were. A
    // deposit is limited by the bank balance, a withdrawal by what the account can release.
    if (isDeposit && amount > books.bankBalance) throw Refusal{"银行余额不足"};
    if (!isDeposit && amount > Withdrawable(books)) throw Refusal{"可提资金不足"};
    // The two balances change by opposite amounts, so their sum stays the same. A deposit of 300
    // adds 300 to the net deposit and takes 300 from the bank; a withdrawal of 200 does the
    // reverse, as subtracting -200 adds 200.
    books.netDeposit += isDeposit ? amount : -amount;
    books.bankBalance -= isDeposit ? amount : -amount;
    using enum HistoryMoneyCell;
    books.moneyMoves.push_back(MakeRow<HistoryMoneyCell>(kHistoryMoneyCellCount, {{Date, books.settings.tradingDate},
                                                                                  {SerialNumber, serialNumber},
                                                                                  {Direction, isDeposit},
                                                                                  {FundType, "3"},
                                                                                  {Amount, amount},
                                                                                  {Currency, kYuan}}));
}

// The record and the result tell the same things in different cells.
template <class Cell>
Fields TransferRow(int cellCount, const Books& books, const Bank& bank, int serialNumber, const std::string& kind,
                   double amount) {
    // Cell must offer every name used here, which is what lets one body fill both layouts. Message
    // and status always tell success, so a row may be built only once the transfer has gone
    // through.
    return MakeRow<Cell>(cellCount, {{Cell::Account, books.settings.account},
                                     {Cell::SerialNumber, serialNumber},
                                     {Cell::BankCode, bank.code},
                                     {Cell::BankName, bank.name},
                                     {Cell::BankAccount, bank.account},
                                     {Cell::Date, books.settings.tradingDate},
                                     {Cell::Kind, kind},
                                     {Cell::Amount, amount},
                                     {Cell::Message, "交易成功"},
                                     {Cell::Time, books.Now()},
                                     {Cell::Status, kValid},
                                     {Cell::Currency, kYuan}});
}

// Carries out a deposit, a withdrawal or a balance query. Every refusal is thrown before anything
// is recorded, so a failed request leaves neither a record nor a used serial number.
Reply Transfer(Books& books, const Fields& items) {
    const auto [fundPassword, bankPassword, amountText, kind, bankCode, account] = Take<6>(items);
    const Bank& bank = FindBank(bankCode);
    // A bank kept for bookings is refused with the same words as a wrong account.
    if (account != bank.account || bank.forBookingOnly) throw Refusal{"银行帐号不正确"};
    if (kind != kDeposit && kind != kWithdrawal && kind != kBalanceQuery) throw Refusal{"转帐类型不正确"};
    if (kind == kWithdrawal && fundPassword != books.settings.fundPassword) throw Refusal{"资金密码错误"};
    // The kind was checked above, so anything but a withdrawal is a deposit or a balance query
    // here.
    if (kind != kWithdrawal && bank.needsBankPassword && bankPassword != books.settings.bankPassword) {
        throw Refusal{"银行密码错误"};
    }

    // Records are only ever appended, so the size plus one is the next free number: after two
    // transfers this one is 3. Balance queries are recorded too and use up a number.
    const int serialNumber = static_cast<int>(books.transfers.size()) + 1;
    // A balance query ignores the amount in the request and carries the bank balance back in the
    // amount cell.
    const double amount = kind == kBalanceQuery ? books.bankBalance : ReadAmount(amountText);
    if (kind != kBalanceQuery) MoveMoney(books, kind == kDeposit, amount, serialNumber);
    // Comes after MoveMoney, which may still refuse. The reference is used at once, as a later
    // append could move the records.
    Fields& record = books.transfers.emplace_back(
        TransferRow<TransferRecordCell>(kTransferRecordCellCount, books, bank, serialNumber, kind, amount));
    // Only the stored record has this cell, so it is set apart from the shared row: transfer 3
    // gets "B3".
    At(record, TransferRecordCell::BankSerialNumber) = "B" + std::to_string(serialNumber);
    return One(TransferRow<TransferResultCell>(kTransferResultCellCount, books, bank, serialNumber, kind, amount));
}

// The currency is the fourth request item. Empty or yuan gives all transfers, any other currency
// an empty list, not a refusal.
Reply ListTransfers(Books& books, const Fields& items) {
    const auto [currency] = Take<1>(DropFirst(items, 3));
    return Many(currency.empty() || currency == kYuan ? books.transfers : std::vector<Fields>{});
}

Reply TellBankInfo(Books& books, const Fields& items) {
    using enum BankInfoCell;
    const auto [code] = Take<1>(items);
    // An empty code means the first bank, whereas FindBank would refuse it.
    const Bank& bank = code.empty() ? kBanks.front() : FindBank(code);
    return One(MakeRow<BankInfoCell>(kBankInfoCellCount, {{DepositFrom, "08:30:00"},
                                                          {DepositUntil, "15:30:00"},
                                                          {WithdrawalFrom, "09:00:00"},
                                                          {WithdrawalUntil, "15:00:00"},
                                                          {SingleLimit, kSingleLimit},
                                                          {DailyLimit, 5 * kSingleLimit},
                                                          {BankName, bank.name},
                                                          {Balance, books.bankBalance},
                                                          {DailyCountLimit, 99},
                                                          {CountToday, static_cast<int>(books.transfers.size())}}));
}

// A booking is only listed: no money moves.
Reply Book(Books& books, const Fields& items) {
    using enum BookedWithdrawalCell;
    const auto [fundPassword, bankCode, account, amount] = Take<4>(items);
    // Bookings are never removed, only marked, so the size plus one is always a new number.
    const int serialNumber = static_cast<int>(books.bookedWithdrawals.size()) + 1;
    if (fundPassword != books.settings.fundPassword) throw Refusal{"资金密码错误"};
    // FindBank and ReadAmount run while the row is being made, so an unknown bank or a bad amount
    // is refused before anything is added to the list.
    return One(books.bookedWithdrawals.emplace_back(
        MakeRow<BookedWithdrawalCell>(kBookedWithdrawalCellCount, {{SerialNumber, serialNumber},
                                                                   {Date, books.settings.tradingDate},
                                                                   {BankCode, FindBank(bankCode).code},
                                                                   {BankAccount, account},
                                                                   {Amount, ReadAmount(amount)},
                                                                   {Currency, kYuan},
                                                                   {State, "0"}})));
}

Reply CancelBooking(Books& books, const Fields& items) {
    const auto [fundPassword, serialNumber] = Take<2>(items);
    if (fundPassword != books.settings.fundPassword) throw Refusal{"资金密码错误"};
    for (Fields& booking : books.bookedWithdrawals) {
        // Numbers are compared as text, so the request must write the number just as the booking's
        // row does.
        if (At(booking, BookedWithdrawalCell::SerialNumber) != serialNumber) continue;
        // The booking is marked and stays in the list. Erasing it would make Book give out a
        // number again: with three bookings and one erased, the next would be 3 once more.
        At(booking, BookedWithdrawalCell::State) = "d";
        return One(booking);
    }
    // Reached only when no booking has the number, an empty list included.
    throw Refusal{"预约出金不存在"};
}

Reply ListBookings(Books& books, const Fields&) {
    return Many(books.bookedWithdrawals);
}

}  // namespace

// The three entries with a third value are the handlers that change the books; the others only
// read them.
Functions BankFunctions() {
    return {{FunctionCode::BankTransfer, Transfer, 3},
            {FunctionCode::QueryBankAccounts, ListAccounts},
            {FunctionCode::QueryBankTransfers, ListTransfers},
            {FunctionCode::QueryBankTransferInfo, TellBankInfo},
            {FunctionCode::BookWithdrawal, Book, 3},
            {FunctionCode::CancelBookedWithdrawal, CancelBooking, 3},
            {FunctionCode::QueryBookedWithdrawals, ListBookings},
            {FunctionCode::QueryBookingBankAccounts, ListBookingAccounts}};
}

}  // namespace gateway
