#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "bus/quotation/contract_groups.h"
#include "bus/quotation/quotation_callbacks.h"
#include "bus/quotation/quotes.h"
#include "bus/text.h"
#include "tests/support/served_table_set.h"

// Writes down what it hears.
struct RecordingListener : QuotationListener {
    int OnContractChanged(QuoteSource source, const QuoteRecord& quote) override {
        heard.push_back(Format("quote%d %s %.0f", source, quote.contract, quote.lastPrice));
        return 1;
    }
    int OnQuotationEvent(GroupEvent event, GroupType type, const GroupSetRecord*) override {
        heard.push_back(Format("event%d type%d", event, type));
        return 1;
    }
    int OnContractQuotation(bool isCombination, std::string_view exchange, std::string_view contract,
                            ContractReport report) override {
        heard.push_back(Format("current%d %s %s%s", isCombination, exchange, contract,
                               report == ContractReport::Echo ? " (echo)" : ""));
        return 1;
    }

    Items heard;
};

// A table set and the quotation library, wired as the communication module does it.
struct QuotationFixture : testing::Test {
    QuotationFixture() {
        InitializeQuotationLibrary(nullptr, nullptr);
        AddCurrentContractListener(&listener);
        AddSelectedGroupListener(&listener);
        AddQuotationEventListener(&listener);
        AddContractQuotationListener(&listener);
    }

    Items Dispatch() {
        Tkb_DispatchQuotation();
        return std::exchange(listener.heard, {});
    }

    static QuoteRecord Quote(std::string_view contract, double last) {
        QuoteRecord quote{.exchange = "D", .lastPrice = last};
        CopyText(quote.contract, contract);
        return quote;
    }

    void AddGroup(GroupType type, std::string_view name, const Items& contracts) {
        AddContractGroup(type, name, error);
        for (const std::string& contract : contracts) {
            ASSERT_TRUE(AddContractInGroup(type, name, MakeGroupContract("D", contract), error));
        }
    }

    // As "name(contracts) *selected() -hidden() ".
    static std::string Describe(GroupType type) {
        const GroupSetRecord* set = GetContractGroupSet(type);
        std::string text;
        for (const GroupRecord* group : set->Groups()) {
            text += Format("%s%s%s(", group == set->Selected() ? "*" : "", group->hidden ? "-" : "", group->name);
            for (const GroupContract& entry : group->Contracts()) text += entry.contract;
            text += ") ";
        }
        return text;
    }

    FakeBus bus;
    ServedTableSet tables{bus};
    RecordingListener listener;
    std::string error;
};
