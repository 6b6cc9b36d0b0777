#include "requests/bank.h"

#include "bus/cells/bank_cells.h"
#include "requests/request.h"
#include "requests/row_checks.h"

namespace {

constexpr char kTransferQueryName[] = "查询银期转帐";
constexpr char kListUndecodable[] = "接收银期转帐查询结果出错！";
constexpr RowLayout kTransferRecordLayout = ListLayout(kTransferRecordCellCount, kListUndecodable);

Request TransferRequest(const BankTransfer& transfer, const ReplyTarget& target = {}) {
    Request request("银期转帐", kUrgentRequest, target);
    request.Add(FunctionCode::BankTransfer, kOneRecord,
                {transfer.fundPassword, transfer.bankPassword, transfer.amount, transfer.kind, transfer.bankCode,
                 transfer.bankAccount, transfer.currency},
                Identity::WithoutPassword);
    return request;
}

bool CallBank(std::string_view name, FunctionCode function, std::initializer_list<ItemRun> items, RequestRoute route,
              std::string& error) {
    const OwnedRequest record =
        Request(name, route).Add(function, kOneRecord, items, Identity::WithoutPassword).Call(error);
    return record && CheckReplyPlainly(*record, error);
}

}  // namespace

OwnedRequest QueryBankAccounts(std::string& error, RequestRoute route) {
    return Request("查询银行帐号", route).Add(FunctionCode::QueryBankAccounts, kRecordList, {""}).Call(error);
}

OwnedRequest QueryBookedWithdrawalBankAccounts(std::string& error, RequestRoute route) {
    return Request("查询预约出金银行帐号", route)
        .Add(FunctionCode::QueryBookingBankAccounts, kRecordList, {""})
        .Call(error);
}

RowChain QueryBankTransferInfo(std::string_view bankCode, std::string_view currency, std::string& error,
                               RequestRoute route) {
    return Request("查询银期转账信息[同步]", route)
        .Add(FunctionCode::QueryBankTransferInfo, kOneRecord, {bankCode, currency})
        .CallForRow(RecordLayout(kBankInfoCellCount), error);
}

int BankFuturesTransfer(const ReplyTarget& target, const BankTransfer& transfer, std::string& error) {
    return TransferRequest(transfer, target).Post(error);
}

SendResult<RowChain> ReceiveBankFuturesTransfer(RequestRecord& record, std::string& error) {
    return ReadSentRow(record, RecordLayout(kTransferResultCellCount), kCheckTransferred, error, FaultOfTransferResult);
}

SendResult<RowChain> BankFuturesTransferSync(const BankTransfer& transfer, std::string& error) {
    Request request = TransferRequest(transfer);
    const OwnedRequest record = request.Call(error);
    if (!record) return {request.OutcomeOfFailedCall(kCheckTransferred, error)};
    if (!CheckReplyPlainly(*record, error)) return {OutcomeOfFailure(*record, kCheckTransferred, error)};
    return ReceiveBankFuturesTransfer(*record, error);
}

int QueryBankFuturesTransfers(const ReplyTarget& target, std::string_view currency, std::string& error,
                              RequestRoute route) {
    return Request(kTransferQueryName, route, target)
        .Add(FunctionCode::QueryBankTransfers, kRecordList, {Blanks<3>(), currency})
        .Post(error);
}

std::optional<RowChain> ReceiveQueryBankFuturesTransfers(RequestRecord& record, std::string& error) {
    return ReadListRows(record, kTransferRecordLayout, error, FaultOfTransferRecord);
}

RowChain QueryBankFuturesTransfersSync(const Filters<3>& filters, std::string& error, RequestRoute route) {
    return RequireRows(kTransferQueryName,
                       Request(kTransferQueryName, route)
                           .Add(FunctionCode::QueryBankTransfers, kRecordList, {filters, ""})
                           .CallForList(kTransferRecordLayout, error, FaultOfTransferRecord),
                       error);
}

bool BookWithdrawal(const WithdrawalBooking& booking, std::string& error, RequestRoute route) {
    return CallBank("预约出金", FunctionCode::BookWithdrawal,
                    {booking.fundPassword, booking.bankCode, booking.bankAccount, booking.amount, booking.currency},
                    route, error);
}

bool CancelBookedWithdrawal(std::string_view fundPassword, std::string_view serialNumber, std::string& error,
                            RequestRoute route) {
    return CallBank("撤销预约出金", FunctionCode::CancelBookedWithdrawal, {fundPassword, serialNumber}, route, error);
}

int QueryBookedWithdrawals(const ReplyTarget& target, const Filters<4>& filters, std::string& error,
                           RequestRoute route) {
    return Request("查询预约出金", route, target)
        .Add(FunctionCode::QueryBookedWithdrawals, kRecordList, {LoginTradingDate(), filters})
        .Post(error);
}

std::optional<RowChain> ReceiveQueryBookedWithdrawals(RequestRecord& record, std::string& error) {
    return ReadListRows(record, ListLayout(kBookedWithdrawalCellCount, kListUndecodable), error,
                        FaultOfBookedWithdrawal);
}
