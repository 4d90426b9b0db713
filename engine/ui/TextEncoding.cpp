/*
 * Converts strings between UTF-8, code points and UTF-16. Everything that reads UTF-8 goes through
 * DecodeOne, so the 16-bit length agrees with the converted string even for malformed input.
 * Invalid sequences become replacement characters and do not stop the conversion.
 */
#include "engine/ui/TextEncoding.h"

namespace jorvel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and moves past it.
char32_t DecodeOne(std::string_view s, std::size_t& i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes; C0 80 decodes to 0, below 0x80, and is
    // refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The index of the last byte must lie inside the string, so a sequence cut off at the end is
    // refused.
    if (i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skips just the lead byte, so the next one gets its own chance: E2 41 gives U+FFFD
            // and then 'A'.
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are refused like any other bad byte.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u32string TextEncoding::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // An upper bound, since a code point takes at least one byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += DecodeOne(utf8, i);
    return out;
}

std::u16string TextEncoding::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // Splits the remaining 20 bits into two halves: U+1F600 leaves 0xF600, giving D83D and
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string TextEncoding::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // counts as unpaired.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half has been used as well.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

int TextEncoding::Utf16Length(std::string_view utf8) {
    int units = 0;
    // Code points from 0x10000 up need a surrogate pair, so U+1F600 counts as 2.
    for (char32_t cp : DecodeUtf8(utf8)) units += cp < 0x10000 ? 1 : 2;
    return units;
}

}  // namespace jorvel
