// Login.dll: the login window, and the random keyboard for every password edit of the terminal.
#include "bus/module.h"

#include "bus/bus_names.h"
#include "bus/files.h"
#include "bus/text.h"
#include "standins/login/login_dialog.h"
#include "standins/login/random_keyboard.h"

namespace {

std::string theLastAccount;
int theOpenWindows = 0;

int Run(CDialog&& window) {
    ++theOpenWindows;
    const int result = window.DoModal();
    --theOpenWindows;
    return result;
}

int AskForCredentials(const BusCall& call) {
    LoginBlock* block = call.ResultAs<LoginBlock>();
    if (!block) return call.Fail("输出缓存不够大！");
    if (theOpenWindows > 0) return call.Fail("登录窗口已经打开！");

    Credentials credentials;
    CopyText(credentials.account, theLastAccount);
    const int result = Run(LoginDialog(credentials));
    if (result != IDOK) return call.Fail(result == IDCANCEL ? kLoginCancelled : "无法打开登录窗口！");
    theLastAccount = FieldText(credentials.account);
    BytesOf(credentials).copy(block->bytes, sizeof block->bytes);
    return 1;
}

int CallRandomKeyboard(const BusCall& call) {
    CWnd* edit = call.Pointer<CWnd>(0);
    if (!edit || !edit->IsWindow()) return call.Fail("没有可以输入的编辑框！");
    return Run(RandomKeyboard(*edit)) != CDialog::kFailed;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kLogin);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_QueryChecked")) return theOpenWindows > 0;
    if (call.Is("_CreateWindow")) return AskForCredentials(call);
    if (call.Is("_CallRandomKeyBoard")) return CallRandomKeyboard(call);
    return 0;
}
