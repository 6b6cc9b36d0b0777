// The one routine that builds, sends and frees. Only the builders of this library use it.
#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "bus/function_code.h"
#include "requests/reply.h"
#include "requests/request_types.h"

inline constexpr ReplyShape kOneRecord = ReplyShape::SingleRecord;
inline constexpr ReplyShape kRecordList = ReplyShape::MultiRecord;

// Which of the login's fields open a command. A command that carries a password of its own omits the login's.
enum class Identity { Full, WithoutPassword, None };

// The field of a request line that holds its first item, after the full identity.
inline constexpr int kFirstItemField = 9;

// One item of a command, or several in a row.
struct ItemRun {
    ItemRun(const std::convertible_to<std::string_view> auto& text) : texts{ItemText(std::string_view(text))} {}
    template <std::size_t Count>
    ItemRun(const std::array<ItemText, Count>& run) : texts(run.begin(), run.end()) {}

    std::vector<ItemText> texts;
};

// Places that the server expects and the terminal does not fill.
template <std::size_t Count>
std::array<ItemText, Count> Blanks() {
    return {};
}

// The longest text that one item after the function code and the identity may have, for a list that is cut to fit.
std::size_t RoomForLastItem(FunctionCode function, Identity identity = Identity::Full);

// The login's trading date, YYYYMMDD.
std::string LoginTradingDate();

// A failure to build is kept until the request is sent, so that a builder is one expression:
//     return Request("查询资金", route, target).Add(FunctionCode::QueryFunds, kRecordList, {""}).Post(error);
class Request {
public:
    enum class Fault { None, NoRecord, BadCommand };

    // `name` stands for the request in failure texts and logs.
    Request(std::string_view name, RequestRoute route, const ReplyTarget& target = {},
            ContinuationCallback continuation = nullptr);

    Request& Add(FunctionCode function, ReplyShape shape, std::initializer_list<ItemRun> items,
                 Identity identity = Identity::Full);

    Fault BuildFault() const { return m_fault; }
    // After a Call that returned no record, for a request that can move money: refused when its first line never
    // went out, otherwise unknown, and then `check` is added to `error`.
    Outcome OutcomeOfFailedCall(std::string_view check, std::string& error) const;
    bool HasCommands() const { return m_lastNumber != 0; }

    // Hands the record to the communication module and returns the number of its last command.
    int Post(std::string& error);

    // These wait for the reply. The record that Call returns may hold a refusal; for the others that is a failure.
    OwnedRequest Call(std::string& error);
    OwnedRequest CallChecked(std::string& error);
    std::optional<RowChain> CallForRows(const RowLayout& layout, std::string& error);
    // Read as ReadListRows reads them.
    std::optional<RowChain> CallForList(const RowLayout& layout, std::string& error, const ListChecks& checks = {});
    RowChain CallForRow(const RowLayout& layout, std::string& error);

private:
    OwnedRequest Send(const char* command, std::string& error);

    std::string_view m_name;
    RequestCommand m_command;
    Fault m_fault = Fault::None;
    int m_lastNumber = 0;
    bool m_leftUnsent = true;
};

inline constexpr char kAddCommandFailed[] = "增加请求命令失败！";
