// The practice gateway: see docs/practice-gateway.md.

#include <iostream>

#include "standins/gateway/functions/functions.h"
#include "standins/gateway/server/server.h"

namespace {

gateway::Settings ReadSettings(const gateway::Fields& arguments) {
    gateway::Settings settings = gateway::LoadSettings();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--control") {
            settings.controlled = true;
        } else if (arguments[i] == "--port" && i + 1 < arguments.size()) {
            settings.port = gateway::ToInt(arguments[++i]);
        } else {
            throw gateway::Refusal{"usage: Gateway.exe [--port N] [--control]"};
        }
    }
    if (settings.port < 0 || settings.port > 65535) throw gateway::Refusal{"the port must lie between 0 and 65535"};
    if (settings.account.empty() || settings.password.empty() || settings.quoteToken.empty()) {
        throw gateway::Refusal{"Config\\Gateway.ini must give Account, Password and QuoteToken"};
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        gateway::Books books(ReadSettings({argv + 1, argv + argc}));
        if (!books.settings.controlled) gateway::EnterSampleData(books);
        gateway::Server server(books);
        if (!server.Listen()) throw gateway::Refusal{"cannot listen on port " + std::to_string(books.settings.port)};
        std::cout << "listening " << books.settings.port << std::endl;
        server.Run();
    } catch (const gateway::Refusal& refusal) {
        std::cerr << "Gateway: " << refusal.message << std::endl;
        return 1;
    }
}
