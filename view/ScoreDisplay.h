// Where the board view shows the running score and the points available: the main frame's
// status panes. The view knows only this, not the frame.
#pragma once

class CScoreDisplay {
public:
    virtual void ShowScore(int score) = 0;
    virtual void ShowMaxPoints(int points) = 0;

protected:
    ~CScoreDisplay() = default;
};
