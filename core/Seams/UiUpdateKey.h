#pragma once

#include <functional>
#include <variant>

namespace core {

// The argument a counter update key is invoked with: none, an integer, or a float count-up time in seconds.
using UiUpdateArgument = std::variant<std::monostate, int, float>;

// A deferred counter update handed out per counter by the wallet's animated credit. Invoked once when the
// reward reaches its counter: with a float the counter counts up over that many seconds, with anything else
// it shows the new amount at once.
using UiUpdateKey = std::function<void(const UiUpdateArgument&)>;

}  // namespace core
