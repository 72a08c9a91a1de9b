// A model of how New hides the marbles, written from the rules of the game and not from the
// document's code, so that the tests can check the document against something other than itself.
//
// The rules: the cells are visited column by column from the left, each column from the top.
// Before each cell, `remaining` counts the cells not yet visited, and the generator's next number
// modulo `remaining` is the pick. The marbles still to place own the lowest picks in code order:
// red the first left[red] of them, blue the next left[blue], and so on; a pick past them all
// leaves the cell empty. So the cell gets kind k with probability left[k] / remaining, and every
// marble finds a cell when there is room. When there is not, the lower codes win, and what found
// no cell is taken off the counts, which are the settings from then on.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/MarbleTable.h"
#include "tests/support/BoardAlphabet.h"

using MarbleCounts = std::array<int, MarbleKindCount>;

struct ModelledDeal {
    std::vector<std::string> picture;  // one string per row, top row first, in BoardLetters
    MarbleCounts counts;               // the counts after the deal
};

// Draws one number from `engine` for every cell, as the document does, so that a second call on
// the same engine models the next game.
inline ModelledDeal ModelPlacement(std::mt19937& engine, int columns, int rows,
                                   const MarbleCounts& counts) {
    ModelledDeal deal{std::vector<std::string>(rows, std::string(columns, LetterOfCell(EmptyCell))),
                      counts};
    MarbleCounts left = counts;
    int remaining = columns * rows;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // mt19937 yields 32-bit numbers; the remainder is taken in unsigned 32-bit arithmetic.
            const std::uint32_t number = static_cast<std::uint32_t>(engine());
            int pick = static_cast<int>(number % static_cast<std::uint32_t>(remaining));
            for (int kind = 0; kind < MarbleKindCount; ++kind) {
                if (pick < left[kind] && left[kind] > 0) {
                    deal.picture[row][column] = LetterOfCell(static_cast<CellCode>(kind));
                    --left[kind];
                    break;
                }
                pick -= left[kind];
            }
            --remaining;
        }
    }
    for (int kind = 0; kind < MarbleKindCount; ++kind) {
        if (left[kind] > 0) {
            deal.counts[kind] -= left[kind];
        }
    }
    return deal;
}
