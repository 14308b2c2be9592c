#pragma once

namespace Morvik {

// Marker base of every bus event; events are value records, copied when raised.
struct IEvent {};

}  // namespace Morvik
