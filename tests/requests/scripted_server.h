// The request library between the real global data and a communication module that answers from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "requests/order_terms.h"
#include "tests/support/served_table_set.h"
#include "tests/support/windows.h"

using Texts = std::vector<std::string>;

// A status line and its data lines, each from field 4 on.
using ScriptedReply = Texts;

// "c0|c1|...|", with the cells in `given` replaced: a reply in which every cell can be told from the others.
std::string NumberedCells(int count, const std::map<int, std::string>& given = {});
Texts CellsOf(const RowBlock& row);

class ScriptedServerTest : public testing::Test {
protected:
    struct SentRequest {
        std::string name;
        std::string route;  // "post" or "call", the priority, and "quote" on the quotation connection
        Texts lines;        // from the function code on; "*" before one that expects a list
        ContinuationCallback continuation;
    };

    static constexpr ReplyTarget kTarget{"_Asker", "_ReceiveComData", 0x9002};
    // Exchange S takes no market orders and knows close-today; Z is "czce" and takes market orders.
    const OrderTerms kOrder{"S", "cu2703", "0", "0", "1", "5", "68000", "code", "S001"};

    ScriptedServerTest();

    // The oldest asynchronous record that nobody has taken yet. It lives as long as the test.
    RequestRecord& NextReply();
    Texts SentLines() const;
    std::vector<Items> Hints() const { return bus.Calls(kFrameWindow, "_SetHintText"); }
    std::size_t TableWrites() const;

    FakeBus bus;
    ServedTableSet tables{bus};
    MessageBoxAnswerer boxes;
    std::string error;

    std::deque<ScriptedReply> script;  // a command for which none is left gets no reply
    int acceptedRequests = INT_MAX;    // those after them find the link down
    std::vector<SentRequest> sent;
    std::vector<int> orderFinishes;
    std::deque<OwnedRequest> finished;

private:
    int Execute(const BusCall& call);
    void Answer(RequestRecord& record, bool expectsList);

    int m_requestNo = 0;
    std::vector<OwnedRequest> m_taken;
};
