// Moving money between the bank and the futures account. See request_types.h for what all builders and readers have in
// common.
#pragma once

#include "requests/reply.h"
#include "requests/request_types.h"

// Both hand back the record, which may hold a refusal: a list of BankAccountCell.
OwnedRequest QueryBankAccounts(std::string& error, RequestRoute route = kUrgentRequest);
OwnedRequest QueryBookedWithdrawalBankAccounts(std::string& error, RequestRoute route = kUrgentRequest);

// One row of BankInfoCell.
RowChain QueryBankTransferInfo(std::string_view bankCode, std::string_view currency, std::string& error,
                               RequestRoute route = kUrgentRequest);

struct BankTransfer {
    ItemText fundPassword;
    ItemText bankPassword;
    ItemText amount;
    ItemText kind;  // "01" deposit, "02" withdrawal, "05" balance query
    ItemText bankCode;
    ItemText bankAccount;
    ItemText currency;
};
// A transfer is always urgent: displaced by an order, it would be reported as failed though the money may have moved.
int BankFuturesTransfer(const ReplyTarget& target, const BankTransfer& transfer, std::string& error);
// One row of TransferResultCell, with Sent. Unknown says, in `error`, to check whether the money moved.
SendResult<RowChain> ReceiveBankFuturesTransfer(RequestRecord& record, std::string& error);
// The same. The text of a refusal is the server's message alone.
SendResult<RowChain> BankFuturesTransferSync(const BankTransfer& transfer, std::string& error);

// The transfer records in one currency, or in all for the empty code.
int QueryBankFuturesTransfers(const ReplyTarget& target, std::string_view currency, std::string& error,
                              RequestRoute route = kRoutineRequest);
// Rows of TransferRecordCell.
std::optional<RowChain> ReceiveQueryBankFuturesTransfers(RequestRecord& record, std::string& error);
// For looking up one transfer, which is the first row; no match is a failure.
RowChain QueryBankFuturesTransfersSync(const Filters<3>& filters, std::string& error,
                                       RequestRoute route = kRoutineRequest);

struct WithdrawalBooking {
    ItemText fundPassword;
    ItemText bankCode;
    ItemText bankAccount;
    ItemText amount;
    ItemText currency;
};
// For both, the text of a refusal is the server's message alone.
bool BookWithdrawal(const WithdrawalBooking& booking, std::string& error, RequestRoute route = kUrgentRequest);
bool CancelBookedWithdrawal(std::string_view fundPassword, std::string_view serialNumber, std::string& error,
                            RequestRoute route = kUrgentRequest);

int QueryBookedWithdrawals(const ReplyTarget& target, const Filters<4>& filters, std::string& error,
                           RequestRoute route = kRoutineRequest);
// Rows of BookedWithdrawalCell.
std::optional<RowChain> ReceiveQueryBookedWithdrawals(RequestRecord& record, std::string& error);
