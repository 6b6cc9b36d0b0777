// The two connections, as the host opens them and hears of them.
#pragma once

#include <optional>
#include <string>

#include "outside/gatewire.h"
#include "standins/login/credentials.h"

// Starts the communication module. What its threads report is kept until the calling thread takes it, and that thread
// is woken with kRepliesWaitingMessage. Quotes go straight to the quotation library.
bool StartCommunication(std::string& error);

struct LinkEvent {
    int connection = 0;
    std::optional<LinkState> state;  // none for a push
    std::string push;
};
// In the order of their arrival.
std::optional<LinkEvent> TakeLinkEvent();
// Lets the next event or quote wake the thread again.
void AllowWaking();

// Each closes its connection first. The quotation login needs the trade login.
bool LogInForTrading(const Credentials& credentials, std::string& error);
bool LogInForQuotes(std::string& error);
void LogOut();

bool IsLinkUp(int connection);
