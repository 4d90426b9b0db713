/*
 * Puts the name of every level into the banner of a loaded story scene and checks that the layout
 * keeps all its letters and needs no more than two lines. Letters are counted in the decoded name
 * and again in the laid-out glyphs, so text that was cut off shows up as a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/TextEncoding.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LevelName.h"
#include "tests/game/story/StoryGame.h"

namespace jorvel::test {
namespace {

// Counts code points other than spaces, so "Up We Go" gives 6. Leaving spaces out keeps the two
// counts equal even if wrapping drops one at a line break.
int LettersOf(std::u32string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c != U' '; }));
}

int LettersLaidOut(const TextLayout& layout) {
    return static_cast<int>(std::count_if(layout.glyphs().begin(), layout.glyphs().end(),
                                          [](const TextLayout::Glyph& glyph) { return glyph.codepoint != U' '; }));
}

TEST(LevelNameBanner, EveryLevelsNameShowsWholeOnAtMostTwoLines) {
    StoryGame game;
    ASSERT_TRUE(game.Load("BreakAndPush"));
    Text& banner = *FindObjectOfType<LevelName>()->_levelNameText;
    ASSERT_NE(LevelManager::Instance(), nullptr);
    for (const LevelData& level : LevelManager::Instance()->Levels()) {
        // One banner serves for all names, so the layout must be fetched again after each change
        // of text.
        banner.text = level.LevelName;
        const TextLayout* layout = banner.Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(LettersLaidOut(*layout), LettersOf(TextEncoding::DecodeUtf8(level.LevelName))) << level.LevelName;
        EXPECT_LE(layout->lineCount(), 2) << level.LevelName;
    }
}

}  // namespace
}  // namespace jorvel::test
