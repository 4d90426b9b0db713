/*
 * Follows text from bytes to glyph pixels: UTF-8 is counted and converted, laid out into lines
 * within a box, laid out again through a component in a rect, and drawn into atlas pages. The
 * layout tests share a fixture that loads the default font. One helper lays text out in a given
 * box, another measures it with wrapping and truncation off, and a third turns a layout back into
 * strings. Expected sizes are mostly measured with the same font, so the tests don't depend on its
 * exact metrics.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEncoding.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTextureSource.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

// The name ends up in the test's own name, so it must be unique and hold only letters, digits or
// underscores.
struct LengthCase {
    const char* name;
    const char* utf8;
    int units;
};

class Utf16Length : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Utf16Length, CountsSixteenBitUnits) {
    // Counting and converting are separate calls; holding both to one number keeps them in step,
    // malformed bytes included.
    EXPECT_EQ(TextEncoding::Utf16Length(GetParam().utf8), GetParam().units);
    EXPECT_EQ(static_cast<int>(TextEncoding::ToUtf16(GetParam().utf8).size()), GetParam().units);
}

// The astral character needs a surrogate pair, so with a and b it makes 4 units. Malformed bytes
// count one unit each: "ab" plus two bytes of a cut sequence is 4, and an encoded surrogate is 3.
// Literals are split before "5" and "b" because a hex escape would otherwise take those digits in.
INSTANTIATE_TEST_SUITE_P(Cases, Utf16Length,
                         ::testing::Values(LengthCase{"Empty", "", 0}, LengthCase{"Ascii", "LEVEL 3", 7},
                                           LengthCase{"TwoByte", "\xC3\x85ngen", 5},
                                           LengthCase{"ThreeByte", "\xE2\x82\xAC" "5", 2},
                                           LengthCase{"Astral", "a\xF0\x9F\x98\x80" "b", 4},
                                           LengthCase{"StrayByte", "a\xFF" "b", 3},
                                           LengthCase{"CutShort", "ab\xE2\x82", 4},
                                           LengthCase{"Overlong", "\xC0\xAF", 2},
                                           LengthCase{"Surrogate", "\xED\xA0\x80", 3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TextEncodingRoundTrip, Utf16BackToUtf8KeepsEveryCodePoint) {
    // Holds one character of each UTF-8 length from one to four bytes, then z: 11 bytes become 6
    // units and must return as the same 11 bytes.
    std::string text = "A\xC3\x85\xE2\x82\xAC\xF0\x9F\x98\x80z";
    EXPECT_EQ(TextEncoding::ToUtf8(TextEncoding::ToUtf16(text)), text);
    EXPECT_EQ(TextEncoding::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx") << "a lone surrogate becomes U+FFFD";
}

// Needs the font that the build copies into the content folder.
class TextLayoutTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the bodies use the
    // font without checking it.
    void SetUp() override {
        if (!std::filesystem::exists(engine.contentDir() + "/fonts/DejaVuSans.ttf"))
            GTEST_SKIP() << "no font in the build's content folder";
        font = Font::Default();
        ASSERT_TRUE(font);
    }

    TextLayout Lay(const char* text, float width, float height = 1000.0f) {
        TextLayout::Settings settings;
        settings.pixelSize = kSize;
        settings.boxWidth = width;
        settings.boxHeight = height;
        return TextLayout::Build(*font, TextEncoding::DecodeUtf8(text), settings);
    }

    // Gives the natural width of the text, from which tests derive boxes that only just fit or
    // only just don't.
    float Width(const char* text) {
        TextLayout::Settings settings;
        settings.pixelSize = kSize;
        settings.wrap = false;
        settings.truncate = false;
        return TextLayout::Build(*font, TextEncoding::DecodeUtf8(text), settings).width();
    }

    // The cast to char suits ASCII text only. A line without glyphs gives an empty string.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines()) {
            std::string s;
            for (int i = 0; i < line.glyphCount; ++i)
                s += static_cast<char>(layout.glyphs()[static_cast<std::size_t>(line.firstGlyph + i)].codepoint);
            lines.push_back(s);
        }
        return lines;
    }

    static constexpr int kSize = 20;
    // Declared before the font, so the fixture lets go of its font before the engine is destroyed.
    Engine engine;
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFits) {
    // One pixel to spare keeps "one two" together; one pixel short sends "two" down, where "two
    // three" is too wide to share a line.
    float fits = Width("one two");
    EXPECT_EQ(Lines(Lay("one two three", fits + 1)), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(Lines(Lay("one two three", fits - 1)), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(Lines(Lay("one two three", 10000)), (std::vector<std::string>{"one two three"}));
}

TEST_F(TextLayoutTest, NoLineIsWiderThanTheBoxAndNoWordIsLost) {
    const char* text = "Hold the reset button until the circle is full to start the level again";
    // The narrowest box equals the widest word, so an exact fit must count as fitting. If such a
    // word were broken, joining the lines with spaces would put a space inside it.
    float widestWord = 0.0f;
    for (const char* word : {"Hold", "the", "reset", "button", "until", "circle", "is", "full", "to", "start", "level", "again"})
        widestWord = std::max(widestWord, Width(word));
    for (float width : {widestWord, 120.0f, 200.0f, 333.0f}) {
        SCOPED_TRACE(width);
        TextLayout layout = Lay(text, width);
        std::string joined;
        for (const std::string& line : Lines(layout)) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, text);
        for (std::size_t i = 0; i < layout.lines().size(); ++i) {
            EXPECT_LE(layout.lines()[i].width, width) << Lines(layout)[i];
            // The space dropped at a wrap must not count towards the line's width.
            EXPECT_FLOAT_EQ(layout.lines()[i].width, Width(Lines(layout)[i].c_str()));
        }
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksBetweenLetters) {
    // Half a pixel of slack admits five letters but not a sixth, and avoids relying on exact float
    // equality.
    float width = Width("abcde");
    TextLayout layout = Lay("abcdefghijklmnop", width + 0.5f);
    EXPECT_EQ(Lines(layout).front(), "abcde");
    std::string joined;
    for (const std::string& line : Lines(layout)) joined += line;
    EXPECT_EQ(joined, "abcdefghijklmnop");
}

TEST_F(TextLayoutTest, LineBreaksStartNewLinesAndEmptyLinesKeepTheirHeight) {
    TextLayout layout = Lay("LEVEL 3\n\nForest", 10000);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"LEVEL 3", "", "Forest"}));
    // The middle line has no glyphs yet takes up a full line, so the last baseline lies two line
    // heights below the first. Empty text, in contrast, has no lines at all.
    EXPECT_FLOAT_EQ(layout.height(), 3 * layout.lineHeight());
    EXPECT_FLOAT_EQ(layout.glyphs().back().baseline - layout.glyphs().front().baseline, 2 * layout.lineHeight());
    EXPECT_EQ(Lay("", 100).lineCount(), 0);
}

TEST_F(TextLayoutTest, TruncationKeepsTheLinesThatFit) {
    float lineHeight = Lay("a", 100).lineHeight();
    // Two lines fit in 2.5 line heights; the third would end at 3, so it is dropped whole.
    EXPECT_EQ(Lay("a\nb\nc", 100, lineHeight * 2.5f).lineCount(), 2);
    TextLayout::Settings settings;
    settings.pixelSize = kSize;
    settings.boxWidth = 100;
    settings.boxHeight = lineHeight * 2.5f;
    settings.truncate = false;
    EXPECT_EQ(TextLayout::Build(*font, U"a\nb\nc", settings).lineCount(), 3);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesOnWholePixels) {
    TextLayout::Settings settings;
    settings.pixelSize = kSize;
    // Odd sizes make centring land on fractions: a width of 80 would leave 221 / 2 = 110.5, which
    // rounds to 111.
    settings.boxWidth = 301;
    settings.boxHeight = 201;
    settings.horizontalAlign = 0.5f;
    settings.verticalAlign = 0.5f;
    TextLayout layout = TextLayout::Build(*font, U"Mountain", settings);
    float width = Width("Mountain");
    EXPECT_FLOAT_EQ(layout.glyphs().front().x, std::round((301 - width) / 2));
    float top = std::round((201 - layout.lineHeight()) / 2);
    float ascender = font->Line(kSize).ascender;
    EXPECT_FLOAT_EQ(layout.glyphs().front().baseline, top + ascender);
    for (const TextLayout::Glyph& glyph : layout.glyphs()) EXPECT_EQ(glyph.x, std::round(glyph.x));

    settings.horizontalAlign = 1.0f;
    EXPECT_FLOAT_EQ(TextLayout::Build(*font, U"Mountain", settings).lines().front().width, width);
}

TEST_F(TextLayoutTest, TextComponentLaysOutInItsRect) {
    GameObject& canvas = ScreenCanvas({1920, 1080});
    float fits = Width("one two");
    GameObject& object = Element(canvas, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {fits + 1, 200}});
    auto& text = object.AddComponent<Text>();
    text.text = "one two three";
    text.fontSize = kSize;
    ASSERT_TRUE(text.Layout());
    EXPECT_EQ(Lines(*text.Layout()), (std::vector<std::string>{"one two", "three"}));
    // The preferred width ignores wrapping, while the preferred height counts the two lines
    // wrapped at the rect's present width.
    EXPECT_FLOAT_EQ(text.preferredWidth(), Width("one two three"));
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * text.Layout()->lineHeight());

    // Only a plain field is set here, so the next Layout call has to notice the change by itself.
    text.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    EXPECT_EQ(text.Layout()->lineCount(), 1) << "the cached layout follows the settings";
    EXPECT_EQ(text.length(), 13);
}

// A page grows wider, then taller as glyphs come, keeping each glyph's pixels where they were; a few
// glyphs need a small page, the printable ASCII at a very large size more than one.
TEST_F(TextLayoutTest, GlyphPagesGrowAroundTheGlyphsTheyHold) {
    GlyphAtlas& atlas = font->Atlas(96);
    const GlyphAtlas::Entry first = atlas.Get(U'W');
    ASSERT_NE(first.page, nullptr);
    // This reference is kept while glyphs are added, so the page has to grow in place and keep its
    // address.
    const UiTextureSource& page = *first.page;
    // Copies the glyph's box using the page's present width as the stride. Raw offsets can't be
    // compared: if a 512 wide page doubles, row 1 moves from index 512 to 1024.
    auto pixels = [&](const GlyphAtlas::Entry& e) {
        std::vector<std::uint8_t> box;
        for (int row = 0; row < e.height; ++row)
            for (int x = 0; x < e.width; ++x)
                box.push_back(e.page->pixels[static_cast<std::size_t>((e.y + row) * e.page->width + e.x + x)]);
        return box;
    };
    const std::vector<std::uint8_t> drawn = pixels(first);
    EXPECT_LE(page.height, 256) << "one glyph";
    EXPECT_LE(page.width, 512) << "one glyph";
    for (char32_t c = U'A'; c <= U'M'; ++c) atlas.Get(c);
    EXPECT_EQ(page.width, GlyphAtlas::kPageWidth) << "a first shelf of fourteen glyphs";
    EXPECT_EQ(pixels(atlas.Get(U'W')), drawn);
    // These 94 characters include those already held, which must come back with their pixels
    // unchanged.
    for (char32_t c = U'!'; c <= U'~'; ++c) atlas.Get(c);
    EXPECT_GT(page.height, 256);
    EXPECT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width) * page.height);
    EXPECT_EQ(pixels(atlas.Get(U'W')), drawn);
    GlyphAtlas& huge = font->Atlas(240);
    for (char32_t c = U'!'; c <= U'~'; ++c) huge.Get(c);
    EXPECT_GT(huge.pageCount(), 1);
    for (char32_t c : {U'!', U'W', U'~'}) {
        const GlyphAtlas::Entry& e = huge.Get(c);
        EXPECT_LE(e.y + e.height, e.page->height) << static_cast<int>(c);
        EXPECT_LE(e.x + e.width, e.page->width) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace jorvel::test
