/*
 * Opens a dialog with sample controls, fills them with known entries and records the commands they
 * send. Construction creates the window, whose initialisation hook binds and fills the controls,
 * then shows it and drains the message queue, so a test starts from a settled dialog. After that,
 * commands pass through one handler that notes them before the base class acts.
 */
#include "tests/controls/gallery.h"

Gallery::Gallery() : CxDialog(IDD_GALLERY) {
    // By this point the control members are constructed and the object is already a Gallery, so
    // its own OnInitDialog override runs.
    EXPECT_TRUE(Create());
    ShowWindow();
    ::SetForegroundWindow(m_hWnd);
    PumpWaitingMessages();
}

bool Gallery::OnInitDialog() {
    const std::pair<int, CWnd*> controls[] = {{IDC_GROUP, &group},
                                              {IDC_LABEL, &label},
                                              {IDC_SIDE_LABEL, &sideLabel},
                                              {IDC_PRICE_LABEL, &priceLabel},
                                              {IDC_LOTS_LABEL, &lotsLabel},
                                              {IDC_CONTRACT, &contract},
                                              {IDC_SIDE, &side},
                                              {IDC_PRICE, &price},
                                              {IDC_LOTS, &lots},
                                              {IDC_CHECK, &check},
                                              {IDC_RADIO, &radio},
                                              {IDC_SEND, &send},
                                              {IDC_QUERY, &query},
                                              {IDC_TWO_LINES, &twoLines},
                                              {IDC_TABS, &tabs},
                                              {IDC_PICTURE, &picture},
                                              {IDC_TRIANGLE, &arrow}};
    // Binding precedes the calls on the controls below. A failed bind prints its ID and the loop
    // goes on.
    for (const auto& [id, control] : controls) EXPECT_TRUE(BindControl(id, *control)) << id;

    for (const char* code : {"cu2701", "al2701", "zn2701", "IF2701", "沪金主力"}) contract.AddString(code);
    side.AddString("买入", RGB(200, 0, 0));
    side.AddString("卖出", RGB(0, 128, 0));
    side.SetCurSel(0);
    price.SetSpinRange(0, 10, 0.25, 2);
    price.SetWindowText("1.5");
    lots.SetSpinRange(1, 999, 1, 0);
    lots.SetWindowText("1");
    picture.SetFlat(false);
    // The tab control must exist first, as it is the parent of both pages, which stay members of
    // the gallery.
    orders.Create(IDD_GALLERY_PAGE, &tabs);
    deals.Create(IDD_GALLERY_PAGE, &tabs);
    tabs.InsertPage(0, "&1委托查询", &orders);
    tabs.InsertPage(1, "&2成交", &deals);
    return CxDialog::OnInitDialog();
}

bool Gallery::OnCommand(UINT id, UINT code, HWND control) {
    // BN_CLICKED is 0, so a command with a zero code is recorded whichever control sent it.
    if (code == BN_CLICKED) clicks.push_back(id);
    if (id == IDC_CONTRACT && code == CBN_SELCHANGE) chosenContracts.push_back(contract.GetWindowText());
    return CxDialog::OnCommand(id, code, control);
}
