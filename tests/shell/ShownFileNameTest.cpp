// A file's name as messages show it: escapes for what would break or turn the line, and a long
// name shortened in its middle without cutting a character or an escape.
#include <gtest/gtest.h>

#include <string>

#include "framework/ShownFileName.h"

namespace {

struct ShownCase {
    const char* name;
    friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
    std::string path;
    std::size_t maxLength;
    std::string shown;
};

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// 61 distinct ASCII characters, so that a wrong cut shows in the text.
const std::string Digits61 =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";

class ShownFileNameTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFileNameTest, ShowsTheNameOnOneLineWithinItsLength) {
    EXPECT_EQ(ShownFileName(GetParam().path, GetParam().maxLength), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownFileNameTest,
    ::testing::Values(
        ShownCase{"PlainPath", "/home/ann/game.prisme", 60, "/home/ann/game.prisme"},
        ShownCase{"Empty", "", 60, ""},
        ShownCase{"NonAsciiLettersAsTheyAre", "/tmp/Partie à deux — ☀", 60, "/tmp/Partie à deux — ☀"},
        ShownCase{"NewlineTabAndReturn", "a\nb\tc\rd", 60, "a\\nb\\tc\\rd"},
        ShownCase{"OtherControlCharactersInHex", std::string("e\x1b[31m\x01\x7f", 8), 60,
                  "e\\x1b[31m\\x01\\x7f"},
        ShownCase{"NulByte", std::string("a\0b", 3), 60, "a\\x00b"},
        ShownCase{"C1ControlAsItsCodePoint", "next\u0085line", 60, "next\\u0085line"},
        ShownCase{"LineAndParagraphSeparators", "a\u2028b\u2029c", 60, "a\\u2028b\\u2029c"},
        ShownCase{"DirectionOverride", "invoice\u202Efdp.exe", 60, "invoice\\u202efdp.exe"},
        ShownCase{"BytesThatAreNotUtf8", "caf\xe9\xff.txt", 60, "caf\\xe9\\xff.txt"},
        ShownCase{"CutSequenceAtTheEnd", "x\xe2\x98", 60, "x\\xe2\\x98"},
        ShownCase{"OverlongSlash", "a\xc0\xaf" "b", 60, "a\\xc0\\xafb"},
        ShownCase{"EncodedSurrogate", "\xed\xa0\x80", 60, "\\xed\\xa0\\x80"},
        ShownCase{"OverlongThreeByteForm", "\xe0\x80\xaf", 60, "\\xe0\\x80\\xaf"},
        ShownCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", 60, "\\xf4\\x90\\x80\\x80"},
        ShownCase{"FourByteCharacterKept", "\xf0\x9f\x8c\x88 rainbow", 60, "\U0001F308 rainbow"},
        ShownCase{"ExactlyTheLongest", Digits61.substr(0, 60), 60, Digits61.substr(0, 60)},
        // 29 from the start and 30 from the end around one ellipsis: 60 in all.
        ShownCase{"OneTooManyLosesTheMiddle", Digits61, 60,
                  Digits61.substr(0, 29) + "\u2026" + Digits61.substr(31)},
        ShownCase{"CountsCharactersNotBytes", Repeat("\u00e9", 60), 60, Repeat("\u00e9", 60)},
        ShownCase{"ShortensByCharacters", Repeat("\u00e9", 30) + Repeat("\u2600", 31), 60,
                  Repeat("\u00e9", 29) + "\u2026" + Repeat("\u2600", 30)},
        ShownCase{"NeverCutsAFourByteCharacter", Repeat("\U0001F308", 61), 60,
                  Repeat("\U0001F308", 29) + "\u2026" + Repeat("\U0001F308", 30)},
        // Escapes count as the characters they show; one that would straddle the start's half
        // is left out whole, and the end takes the room.
        ShownCase{"EscapesCountAsShown", Repeat("\n", 31), 60,
                  Repeat("\\n", 14) + "\u2026" + Repeat("\\n", 15)},
        ShownCase{"EscapeAtTheCutIsLeftOutWhole", Repeat("a", 27) + "\x1b" + Repeat("b", 40), 60,
                  Repeat("a", 27) + "\u2026" + Repeat("b", 32)},
        ShownCase{"DeepFolderKeepsItsStartAndItsFileName",
                  "/home/ann" + Repeat("/folder", 40) + "/the game.prisme", 60,
                  "/home/ann/folder/folder/folde\u2026/folder/folder/the game.prisme"},
        ShownCase{"ASmallerLength", "/very/long/folder/name/file", 10, "/ver\u2026/file"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
