#pragma once

#include <string>
#include <string_view>

namespace jorvel {

// Conversions between the UTF-8 the engine stores and the code points and 16-bit units that text
// lengths are counted in. Malformed bytes decode as U+FFFD, one per byte, so nothing is lost silently.
struct TextEncoding {
    static std::u32string DecodeUtf8(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static int Utf16Length(std::string_view utf8);
};

}  // namespace jorvel
