// The status-bar panes that show the running score and the points available: the main frame
// lays them out, and the board view writes them through the frame's message bar while a game is
// in progress.
#pragma once

inline constexpr int ScorePane = 1;
inline constexpr int MaxPointsPane = 2;
