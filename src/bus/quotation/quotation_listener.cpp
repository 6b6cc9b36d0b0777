#include "bus/quotation/quotation_listener.h"

#include "bus/tables/global_table_set.h"

namespace {

using ListMember = ListenerList ContractGroupSet::*;

bool AddListener(ListMember list, QuotationListener* listener) {
    ContractGroupSet* set = GetTableSetGroups();
    return set && (set->*list).Add(listener);
}

bool RemoveListener(ListMember list, QuotationListener* listener) {
    ContractGroupSet* set = GetTableSetGroups();
    if (set) (set->*list).Remove(listener);
    return set != nullptr;
}

}  // namespace

bool AddCurrentContractListener(QuotationListener* listener) {
    return AddListener(&ContractGroupSet::currentContractListeners, listener);
}

bool RemoveCurrentContractListener(QuotationListener* listener) {
    return RemoveListener(&ContractGroupSet::currentContractListeners, listener);
}

bool AddSelectedGroupListener(QuotationListener* listener) {
    return AddListener(&ContractGroupSet::selectedGroupListeners, listener);
}

bool RemoveSelectedGroupListener(QuotationListener* listener) {
    return RemoveListener(&ContractGroupSet::selectedGroupListeners, listener);
}

bool AddQuotationEventListener(QuotationListener* listener) {
    return AddListener(&ContractGroupSet::quotationEventListeners, listener);
}

bool RemoveQuotationEventListener(QuotationListener* listener) {
    return RemoveListener(&ContractGroupSet::quotationEventListeners, listener);
}

bool AddContractQuotationListener(QuotationListener* listener) {
    return AddListener(&ContractGroupSet::contractQuotationListeners, listener);
}

bool RemoveContractQuotationListener(QuotationListener* listener) {
    return RemoveListener(&ContractGroupSet::contractQuotationListeners, listener);
}
