#include "requests/notices.h"

#include "bus/wire_line.h"
#include "requests/request.h"

namespace {

constexpr char kNoticeName[] = "查询重要通知";

enum class MarqueeField { Number = 5, Date = 6, Text = 7, Time = 9 };
enum class BulletinField { Number = 5, Text = 7, Date = 8, Time = 9, FirstMark = 10, SecondMark = 11 };

Bulletin ParseBulletin(std::string_view line) {
    using enum BulletinField;
    const auto field = [line](BulletinField which) { return GetLineField(line, static_cast<int>(which)); };
    return {field(Number), field(Text), field(Date), field(Time), {field(FirstMark), field(SecondMark)}};
}

}  // namespace

std::optional<std::string> QueryImportantNotices(std::string& error, RequestRoute route) {
    const std::optional<RowChain> rows = Request(kNoticeName, route)
                                             .Add(FunctionCode::QueryImportantNotices, kRecordList, {Blanks<2>()})
                                             .CallForRows(ListLayout(1, "查询重要通知异常错误！"), error);
    if (!rows) return std::nullopt;
    std::string notices;
    for (const RowBlock& row : *rows) notices.append(row.Text(0)).push_back('\n');
    return notices;
}

std::optional<std::string> QueryImportantNotice(std::string& error, RequestRoute route) {
    const OwnedRequest record =
        Request(kNoticeName, route).Add(FunctionCode::QueryImportantNotice, kRecordList, {}).CallChecked(error);
    if (!record) return std::nullopt;
    return ReplyField(*record, kFirstRecordField);
}

std::optional<Marquee> QueryLatestMarquee(std::string& error, RequestRoute route) {
    const OwnedRequest record = Request("查询最新走马灯信息", route)
                                    .Add(FunctionCode::QueryLatestMarquee, kOneRecord, {"1"})
                                    .CallChecked(error);
    if (!record) return std::nullopt;
    using enum MarqueeField;
    const auto field = [&record](MarqueeField which) { return ReplyField(*record, static_cast<int>(which)); };
    return Marquee{field(Number), field(Date), field(Text), field(Time)};
}

std::optional<std::vector<Bulletin>> QueryBulletinBoard(const Filters<4>& filters, std::string& error) {
    const OwnedRequest record = Request("查询公告板信息", kUrgentRequest)
                                    .Add(FunctionCode::QueryBulletinBoard, kRecordList, {filters})
                                    .CallChecked(error);
    if (!record) return std::nullopt;
    std::vector<Bulletin> bulletins;
    for (const std::string_view line : ReplyDataLines(*record)) bulletins.push_back(ParseBulletin(line));
    return bulletins;
}

bool ConfirmBulletinBoard(const Bulletin& bulletin, std::string& error) {
    const OwnedRequest record =
        Request("确认公告板信息", kUrgentRequest)
            .Add(FunctionCode::ConfirmBulletinBoard, kOneRecord, {bulletin.number, bulletin.date, bulletin.time})
            .Call(error);
    return record && CheckReplyPlainly(*record, error);
}
