// What the broker announces. All of these wait for their reply; see request_types.h.
#pragma once

#include <vector>

#include "requests/request_types.h"

// All notices, each followed by a line feed.
std::optional<std::string> QueryImportantNotices(std::string& error, RequestRoute route = kUrgentRequest);
std::optional<std::string> QueryImportantNotice(std::string& error, RequestRoute route = kUrgentRequest);

struct Marquee {
    std::string number;
    std::string date;
    std::string text;
    std::string time;
};
std::optional<Marquee> QueryLatestMarquee(std::string& error, RequestRoute route = kUrgentRequest);

struct Bulletin {
    std::string number;
    std::string text;
    std::string date;
    std::string time;
    std::array<std::string, 2> marks;  // the broker's own; the terminal does not read them
};
std::optional<std::vector<Bulletin>> QueryBulletinBoard(const Filters<4>& filters, std::string& error);
// Tells the broker that the trader has read the bulletin.
bool ConfirmBulletinBoard(const Bulletin& bulletin, std::string& error);
