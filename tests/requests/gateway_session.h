// The request library over the real communication module and a socket, against the practice gateway's books.
#pragma once

#include <gtest/gtest.h>

#include "requests/order_terms.h"
#include "tests/support/logged_in.h"
#include "tests/support/windows.h"

// Logged in, with the exchanges and contracts loaded. Pushes are ignored, so every table change is a reader's.
class GatewaySessionTest : public testing::Test, protected LoggedIn {
protected:
    using Texts = std::vector<std::string>;

    static constexpr ReplyTarget kTarget{"_Asker", kReceiveComData};
    // Below the market, so that it rests.
    const OrderTerms kRestingBuy{"S", "rb2705", "0", "0", "0", "2", "3450", "81000001", "S001"};

    GatewaySessionTest();

    // Waits for the reply to a request that was just posted, and returns what the reader makes of it.
    template <class Result>
    Result Await(int requestNo, Result (*read)(RequestRecord&, std::string&)) {
        std::optional<Result> result;
        AwaitRecord(requestNo, [&](RequestRecord& record) { result = read(record, error); });
        return std::move(*result);
    }

    // The given cells of each row, joined by blanks.
    static Texts Describe(const RowChain& rows, std::initializer_list<BusItem> cells);
    static Texts Table(std::string_view table, std::initializer_list<BusItem> cells);
    // The same for a record that was handed back.
    Texts List(const OwnedRequest& record, int cellCount, std::initializer_list<BusItem> cells);

    MessageBoxAnswerer boxes;
    std::string error;
    std::vector<int> orderFinishes;

private:
    void AwaitRecord(int requestNo, const std::function<void(RequestRecord&)>& read);
};
