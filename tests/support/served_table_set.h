#pragma once

#include "bus/tables/global_table_set.h"
#include "tests/support/fake_bus.h"

// A table set of the test's own, lent over the bus as the communication module lends its. The test NEEDS Tickerboard.
class ServedTableSet : public GlobalTableSet {
public:
    explicit ServedTableSet(FakeBus& bus) : m_bus(bus) {
        bus.On(kCommunication, kCommand, [this](const BusCall& call) {
            *call.ResultAs<GlobalTableSet*>() = this;
            return 1;
        });
    }
    ~ServedTableSet() { m_bus.On(kCommunication, kCommand, 0); }

private:
    static constexpr char kCommand[] = "_GetGlobalTableSet";

    FakeBus& m_bus;
};
