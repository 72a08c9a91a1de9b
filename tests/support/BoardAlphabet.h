// The one alphabet the tests draw boards in, a letter for each cell code:
//   r b g y m c   the coloured marbles      w white marble    k black marble
//   x             marked empty              .  empty
// Kept free of GoogleTest: the benchmarks draw their boards with it too.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/MarbleTable.h"

inline constexpr std::string_view BoardLetters = "rbgymcwkx.";  // index = cell code

static_assert(BoardLetters.size() == CellCodeCount);
static_assert(BoardLetters[MarkedEmpty] == 'x' && BoardLetters[EmptyCell] == '.');

// '?' for a value that is no cell code, so that a stray code shows in a picture.
constexpr char LetterOfCell(CellCode code) {
    return code >= 0 && code < CellCodeCount ? BoardLetters[static_cast<std::size_t>(code)] : '?';
}

// Nothing for a character outside the alphabet; callers decide whether that is an error.
constexpr std::optional<CellCode> CellOfLetter(char letter) {
    const auto at = BoardLetters.find(letter);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<CellCode>(at);
}
