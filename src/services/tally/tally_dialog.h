#pragma once

#include "bus/bus_call.h"
#include "controls/combo_box.h"
#include "controls/grid/vx_grid.h"
#include "controls/headed_dialog.h"
#include "requests/reply.h"
#include "requests/request_types.h"
#include "services/tally/tally_rules.h"

// The window of a summary. It fetches the day's records on request and keeps them, so that a change of a filter or of
// the view needs no new query.
class CTallyDlg : public CxHeadedDialog {
public:
    // A reply of another kind than the query's is ignored.
    int ReceiveComData(const BusCall& call);

protected:
    struct Description {
        const char* busName;
        std::uint16_t replyKind;
        int cellCount;
        RowFault faultOfRow;  // a summary of a damaged list would count it; the whole list is refused
        const char* gridName;
        const char* queryingHint;
        const char* finishedHint;
        int headingId, backId, queryId, gridId;
        int varietyId, contractId, buySellId, openCloseId, viewId;
    };
    explicit CTallyDlg(const Description& description) : m_description(description) {}

    // Tells the trader when it cannot.
    virtual void SendQuery(const ReplyTarget& target) = 0;
    // In place of those kept so far.
    virtual void KeepRecords(const RowChain& rows) = 0;
    // Into the empty grid.
    virtual void ShowRecords(const TallyFilter& filter) = 0;

    static void FillList(CxComboBox& list, std::initializer_list<std::string_view> entries);
    // Each text goes to the column whose key is its place in the list.
    void AppendRow(std::initializer_list<std::string_view> texts);
    // By order number: the newest first while that is the grid's sort column, else the oldest.
    void SortDetails(GridKey orderNumber);

    bool OnInitDialog() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    CxComboBox m_view;
    CvxGrid m_grid;

private:
    void FillFilterLists();
    void OnVarietyChange();
    void Query();
    bool OnQueryReply(RequestRecord& record, std::string& error);
    void BuildView();

    const Description m_description;
    CxComboBox m_variety;
    CxComboBox m_contract;
    CxComboBox m_buySell;
    CxComboBox m_openClose;
    CxButton m_query;
};
