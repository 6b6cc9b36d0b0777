#include "communication/quotation_requests.h"

#include "bus/bus_call.h"
#include "bus/fields/field_pack.h"
#include "bus/quotation/quotation_callbacks.h"
#include "requests/quotes.h"
#include "requests/reply.h"

int WINAPI SubscribeQuotationCallback(int connection, const char* contracts, int count, bool withDepth, char* error,
                                      int errorSize) {
    return RunCallback([&] {
        std::string reason;
        const int number = SubscribeQuotes({kCommunication, kSubscriptionReply}, {contracts, count, withDepth}, reason,
                                           {kUrgentRequest.priority, connection});
        if (number == 0) CopyErrorText(reason, error, errorSize);
        return number;
    });
}

bool WINAPI QueryQuoteCallback(int, const char* exchange, const char* contract, FieldPack* fields, char* error,
                               int errorSize) {
    return RunCallback([&] {
        std::string reason;
        const OwnedRequest record = QueryQuote(exchange, contract, reason);
        if (!record || !CheckReply(*record, reason)) {
            CopyErrorText(reason, error, errorSize);
            return false;
        }
        fields->Clear();
        for (int index = 0; index < kQueriedQuoteFieldCount; ++index) {
            if (!fields->AddString(ReplyField(*record, kFirstRecordField + index))) return false;
        }
        return true;
    });
}
