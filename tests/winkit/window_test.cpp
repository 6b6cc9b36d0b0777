/*
 * Runs the window classes against real Windows: modal dialogs, the message pump, exceptions in
 * handlers, destruction, and the common controls and dialogs. Modal calls return only once they
 * have ended, so tests arrange beforehand what shall happen inside them, with Later, a hook of the
 * scripted dialog or an answerer for system boxes. An application object records the exceptions
 * and thread messages that reach it.
 */
#include <gmock/gmock.h>

#include "tests/support/windows.h"
#include "tests/winkit/templates.h"
#include "winkit/common_controls.h"
#include "winkit/common_dialogs.h"
#include "winkit/controls.h"
#include "winkit/dialog.h"

namespace {

using testing::ElementsAre;

constexpr UINT kPrivateMessage = WM_USER + 200;

// No test hands this object to anything: that it exists is enough to receive the reports.
struct RecordingApp : CWinApp {
    void OnThreadMessage(UINT, WPARAM wParam, LPARAM) override { threadMessages.push_back(wParam); }
    void OnException(std::string_view what) override { failures.emplace_back(what); }

    std::vector<WPARAM> threadMessages;
    std::vector<std::string> failures;
};

struct ScriptedDialog : CDialog {
    using CDialog::CDialog;

    bool OnInitDialog() override {
        if (onInit) onInit();
        return true;
    }
    // A true from onKey uses the key up. Otherwise the base class gets its turn.
    bool PreTranslateMessage(MSG& message) override {
        return (message.message == WM_KEYDOWN && onKey && onKey()) || CDialog::PreTranslateMessage(message);
    }
    // Gives the tests an exception thrown from inside message handling.
    void OnTimer(UINT_PTR) override { throw std::runtime_error("in a handler"); }

    std::function<void()> onInit;
    std::function<bool()> onKey;
};

TEST(Dialog, BlocksItsOwnerUntilItEndsAndGivesTheFocusBack) {
    TestWindow owner;
    CEdit field;
    field.Create(WS_VISIBLE, {0, 0, 50, 20}, &owner, 1);
    field.SetFocus();
    // The owner given is a child field, yet the top-level window around it must be the one that is
    // blocked.
    CDialog dialog(IDD_TEST_POPUP, &field);
    // The same dialog object runs twice, so ending must leave it fit for another DoModal.
    for (const auto& [key, result] : {std::pair{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}}) {
        Later([&, key = key] {
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_NEAR(dialog.GetWindowRect().CenterPoint().x, owner.GetWindowRect().CenterPoint().x, 8);
            // Posted to the edit, not to the dialog: the pump has to turn the key into OK or
            // Cancel.
            dialog.GetDlgItem(IDC_TEST_EDIT).PostMessage(WM_KEYDOWN, key);
        });
        EXPECT_EQ(dialog.DoModal(), result);
        EXPECT_FALSE(dialog.IsWindow());
        EXPECT_TRUE(owner.IsWindowEnabled());
        EXPECT_TRUE(PumpUntil([&] { return field.HasFocus(); }));
    }
}

TEST(Dialog, LeavesItsOwnerUsableHoweverItEnds) {
    RecordingApp app;
    TestWindow owner;
    // No window comes up for this template number, and the call must report that instead of
    // waiting.
    EXPECT_EQ(CDialog(29999, &owner).DoModal(), CDialog::kFailed);

    ScriptedDialog dialog(IDD_TEST_POPUP, &owner);
    // Ends the dialog before its loop has begun, and the result 7 must still arrive.
    dialog.onInit = [&] { dialog.EndDialog(7); };
    EXPECT_EQ(dialog.DoModal(), 7);
    dialog.onInit = [] { throw std::runtime_error("half made"); };
    EXPECT_EQ(dialog.DoModal(), CDialog::kFailed);
    EXPECT_THAT(app.failures, ElementsAre("half made"));
    // The window goes without EndDialog, so there is no result to give and the loop must notice by
    // itself.
    dialog.onInit = [&] { Later([&] { dialog.DestroyWindow(); }); };
    EXPECT_EQ(dialog.DoModal(), CDialog::kFailed);

    // The dialog's loop takes the quit message meant for the whole thread and has to post it
    // again. GetMessage below returns 0 for it, with the exit code 3 in wParam.
    dialog.onInit = [] { ::PostQuitMessage(3); };
    EXPECT_EQ(dialog.DoModal(), CDialog::kFailed);
    MSG quit{};
    while (::GetMessageA(&quit, nullptr, 0, 0)) ::DispatchMessageA(&quit);
    EXPECT_EQ(quit.wParam, 3u) << "the enclosing loop must end too";
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(Pump, OffersAKeyFromItsTargetUpwardsButNotToABlockedOwner) {
    ScriptedDialog top(IDD_TEST_POPUP);
    ScriptedDialog pane(IDD_TEST_PANE, &top);
    ASSERT_TRUE(top.Create() && pane.Create());
    struct Field : CEdit {
        bool PreTranslateMessage(MSG& message) override {
            // The comma notes the visit and then yields false, which lets the key travel on.
            return message.message == WM_KEYDOWN && (*seen += "field ", false);
        }
        std::string* seen = nullptr;
    } field;
    std::string seen;
    field.seen = &seen;
    ASSERT_TRUE(pane.BindControl(IDC_TEST_EDIT, field));
    // Returning true stops the key here, so " top" must not appear in the first result.
    pane.onKey = [&] { return seen += "pane", true; };
    top.onKey = [&] { return seen += " top", true; };
    field.PostMessage(WM_KEYDOWN, VK_F2);
    PumpWaitingMessages();
    EXPECT_EQ(seen, "field pane");

    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, RegisterWindowClass("Popup", 0), "", WS_POPUP, {}, &top));
    // The popup is owned by top. A disabled owner is blocked, as under a modal dialog, and must
    // not act on keys meant for the popup.
    for (const bool ownerEnabled : {false, true}) {
        seen.clear();
        top.EnableWindow(ownerEnabled);
        popup.PostMessage(WM_KEYDOWN, VK_F2);
        PumpWaitingMessages();
        EXPECT_EQ(seen, ownerEnabled ? " top" : "");
    }
}

TEST(Pump, DeliversThreadMessagesInOrderEvenInsideASystemMessageBox) {
    RecordingApp app;
    MessageBoxAnswerer boxes(IDNO);
    // Thread messages belong to no window, so the loop inside a system message box would drop them
    // unless they are caught on the way. Both are waiting when the box opens.
    for (const WPARAM number : {1, 2}) ::PostThreadMessageA(::GetCurrentThreadId(), kPrivateMessage, number, 0);
    EXPECT_EQ(AppMessageBox("确认下单？", MB_YESNO), IDNO);
    EXPECT_THAT(app.threadMessages, ElementsAre(1, 2));
    EXPECT_THAT(boxes.texts, ElementsAre("确认下单？"));
}

TEST(Window, ReportsAnExceptionAndCarriesOn) {
    RecordingApp app;
    ScriptedDialog dialog(IDD_TEST_POPUP);
    ASSERT_TRUE(dialog.Create());
    // Sent, not posted, so the handler throws within this call. The exception must be reported
    // without leaving the window procedure.
    dialog.SendMessage(WM_TIMER, 1);
    EXPECT_THAT(app.failures, ElementsAre("in a handler"));
    dialog.SetDlgItemText(IDC_TEST_EDIT, "沪铜2701");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TEST_EDIT), "沪铜2701");
}

TEST(Window, RunsNoHandlerOfAParentWhoseMembersAreBeingDestroyed) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static int handled;
    struct Parent : TestWindow {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            ++handled;
            return TestWindow::WindowProc(message, wParam, lParam);
        }
        // A member of the derived class, so it is destroyed before the base class takes down the
        // parent's window.
        CEdit child;
    };
    auto parent = std::make_unique<Parent>();
    parent->child.Create(WS_VISIBLE, {0, 0, 50, 20}, parent.get(), 1);
    // Destroying a focused child makes Windows send messages to a parent that is already half
    // destroyed.
    parent->child.SetFocus();
    const WindowRef window = *parent;
    // Forgets the messages of creation, so only those of destruction count.
    handled = 0;
    parent.reset();
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(window.IsWindow());
    EXPECT_EQ(CWnd::FromHandle(window.Handle()), nullptr);
}

TEST(CommonControls, GiveBackWhatWasPutIn) {
    CDialog dialog(IDD_TEST_POPUP);
    CListCtrl list;
    CTreeCtrl tree;
    CDateTimeCtrl date;
    ASSERT_TRUE(dialog.Create() && dialog.BindControl(IDC_TEST_LIST, list) && dialog.BindControl(IDC_TEST_TREE, tree) &&
                dialog.BindControl(IDC_TEST_DATE, date));

    list.InsertColumn(0, "信息", 100);
    list.AppendItem("第一行");
    // AppendItem returns the new row's index, which is read back at once.
    EXPECT_EQ(list.GetItemText(list.AppendItem("第二行")), "第二行");

    // The inner call yields the parent item for the outer one, and 42 is the data kept with the
    // leaf.
    tree.InsertItem("委托", tree.InsertItem("查询", nullptr), 0, 1, 42);
    const HTREEITEM leaf = tree.GetChildItem(tree.GetRootItem());
    EXPECT_EQ(tree.GetItemText(leaf), "委托");
    EXPECT_EQ(tree.GetItemData(leaf), 42);

    // A leap day, valid in 2024 but not in the years next to it.
    ASSERT_TRUE(date.SetTime({.wYear = 2024, .wMonth = 2, .wDay = 29}));
    EXPECT_EQ(date.GetTime().wDay, 29);
}

TEST(CommonDialogs, GiveTheChoiceOrNothing) {
    TestWindow owner;
    MessageBoxAnswerer dialogs(IDOK);
    // Pairs of description and pattern, divided by bars and closed by two.
    constexpr char kFilter[] = "文本文件 (*.txt)|*.txt||";
    // The suggested name has no extension, so ".txt" comes from the default one.
    EXPECT_THAT(AskSaveFileName(owner, "txt", kFilter, "结算单"), testing::Optional(testing::EndsWith("\\结算单.txt")));
    EXPECT_EQ(AskColor(owner, RGB(255, 0, 0)), RGB(255, 0, 0));
    dialogs.answer = IDCANCEL;
    EXPECT_EQ(AskSaveFileName(owner, "txt", kFilter), std::nullopt);
    EXPECT_EQ(AskColor(owner, RGB(255, 0, 0)), std::nullopt);
}

}  // namespace
