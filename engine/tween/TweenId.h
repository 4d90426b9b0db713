#pragma once

#include <string>
#include <utility>

namespace jorvel {

// Names a group of tweens for killing and queries: a string or a number. Strings and numbers never match.
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : kind_(Kind::Number), number_(number) {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}

    bool empty() const { return kind_ == Kind::None; }
    bool operator==(const TweenId& o) const = default;

private:
    enum class Kind { None, Number, Text };
    Kind kind_ = Kind::None;
    int number_ = 0;
    std::string text_;
};

}  // namespace jorvel
