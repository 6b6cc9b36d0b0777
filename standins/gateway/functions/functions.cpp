/*
 * Wraps rows into replies and finds the handler for a function code in one map, built from the
 * tables of all subjects at the first lookup. Ask takes that path too, but passes on everything
 * after the code, since its requests carry no identity fields.
 */
#include "standins/gateway/functions/functions.h"

#include <map>

namespace gateway {

Reply One(Fields record) {
    return {std::move(record), {}};
}

Reply Many(std::vector<Fields> records) {
    // The count must be taken before records is moved from.
    Fields status{std::to_string(records.size()), ""};
    return {std::move(status), std::move(records)};
}

const Function& FindFunction(int code) {
    static const std::map<int, Function> kFunctions = [] {
        std::map<int, Function> all;
        for (const Functions& subject :
             {AccountFunctions(), BankFunctions(), CombinationFunctions(), ConditionFunctions(), OrderFunctions(),
              ReferenceFunctions(), ServiceFunctions()}) {
            // emplace keeps the entry already there, so if two subjects claim a code, the one
            // listed first wins.
            for (const Function& function : subject) all.emplace(static_cast<int>(function.code), function);
        }
        return all;
    }();
    const auto found = kFunctions.find(code);
    if (found == kFunctions.end()) throw Refusal{"不支持的功能号"};
    return found->second;
}

Reply Ask(Books& books, const Fields& request) {
    return FindFunction(ToInt(Take<1>(request)[0])).handle(books, DropFirst(request, 1));
}

}  // namespace gateway
