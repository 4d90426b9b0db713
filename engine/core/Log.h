#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace jorvel {

// Two levels, plain texts. Lines go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // Returns the previous sink; an empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

}  // namespace jorvel
