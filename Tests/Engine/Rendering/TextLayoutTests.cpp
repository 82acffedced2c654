/*
 * Lays out short texts in the regular font and compares line count, line widths, total height and
 * the split-word flag with a table.
 */
#include "Engine/Rendering/FontFamily.h"
#include "Engine/Rendering/TextLayout.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Size = 20;

TEST(TextLayout, BreaksLinesWhereAReaderExpects)
{
    // The available width is what asWideAs measures in the same font and size, so the table needs
    // no pixel widths. An empty asWideAs leaves no width, yet "ab" still gets one character per
    // line.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<const char*> lines;
        bool splitsAWord = false;
    } cases[] = {
        {"pay the bill", "pay the bill", {"pay the bill"}}, {"pay the   bill", "pay the b", {"pay the", "bill"}},
        {"pay\n\nup", "pay the bill", {"pay", "", "up"}},   {"Büro-Schlüssel", "Schlüssel", {"Büro-", "Schlüssel"}},
        {"ööööö", "öö", {"öö", "öö", "ö"}, true},           {"ab", "", {"a", "b"}, true},
        {"cut\xC3", "cut cut", {"cut\xEF\xBF\xBD"}},
    };
    FontFamily fonts;
    Font& font = fonts.Regular();
    TextLayout layout;
    for (const auto& [text, asWideAs, lines, splitsAWord] : cases) {
        SCOPED_TRACE(text);
        layout.Set(font, text, Size, font.Measure(asWideAs, Size).x);
        ASSERT_EQ(layout.Lines().size(), lines.size());
        // Widths are compared with the bare words, so spaces at a break must not count.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_FLOAT_EQ(layout.Lines()[i].width, font.Measure(lines[i], Size).x) << lines[i];
        EXPECT_FLOAT_EQ(layout.Size().y, font.LineHeight(Size) * static_cast<float>(lines.size()));
        EXPECT_EQ(layout.SplitsAWord(), splitsAWord);
    }
}

} // namespace
