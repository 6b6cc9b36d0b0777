#pragma once

#include <string>

#include "standins/gateway/books/books.h"

namespace gateway {

// The control commands that read or change the books. Returns the answer's lines; refuses an unknown command.
Fields RunBookCommand(Books& books, const std::string& command, const Fields& arguments);

}  // namespace gateway
