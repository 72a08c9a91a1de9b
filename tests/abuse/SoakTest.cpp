// Random play against the real program on the offscreen platform: presses and releases of both
// buttons anywhere in and around the board view, quick double clicks, New, Done, Show actual
// board, both settings dialogs with random arrow steps and OK or Cancel, Open and Save of
// temporary files, and keys that do nothing. After every gesture (and in the middle of every
// held press) the invariants are checked. A failure names the seed, which replays the same play:
//   soak_test --seed=N [--gestures=G]     or PRISMEL_SOAK_SEED=N [PRISMEL_SOAK_GESTURES=G]
#include <cstdlib>
#include <deque>
#include <map>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "framework/StatusBar.h"
#include "res/resource.h"
#include "tests/abuse/Gestures.h"
#include "tests/abuse/SoakModel.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/DialogWatch.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtFileDialogInput.h"
#include "tests/support/QtInput.h"
#include "tests/support/QtProgram.h"
#include "view/BoardGeometry.h"

namespace {

constexpr unsigned DefaultSeed = 20261218;
constexpr long DefaultGestures = 3000;

// --name=value on the test's command line, else the environment variable, else fallback.
long Setting(const char* name, const char* variable, long fallback) {
    const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix)) {
            return argument.mid(prefix.size()).toLong();
        }
    }
    const char* value = std::getenv(variable);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

constexpr int MarbleCountIds[MarbleKindCount] = {IDC_RED_COUNT,     IDC_BLUE_COUNT, IDC_GREEN_COUNT,
                                                 IDC_YELLOW_COUNT,  IDC_MAGENTA_COUNT, IDC_CYAN_COUNT,
                                                 IDC_WHITE_COUNT,   IDC_BLACK_COUNT};
constexpr int MarbleSpinIds[MarbleKindCount] = {IDC_RED_SPIN,     IDC_BLUE_SPIN, IDC_GREEN_SPIN,
                                                IDC_YELLOW_SPIN,  IDC_MAGENTA_SPIN, IDC_CYAN_SPIN,
                                                IDC_WHITE_SPIN,   IDC_BLACK_SPIN};

class SoakTest : public QtProgramTest {
public:
    void SetUp() override {
        // The platform's real modal box, which the player closes; the fixture's capture puts
        // back the handler it replaced.
        SetMessageBoxHandler([](const std::string& text, UINT type, CCompletion<int> done) {
            CFrameWnd* frame = AfxGetMainWnd();
            AfxGetPlatform().ShowMessageBox(frame ? frame->GetPeer() : nullptr, AfxGetApp()->GetAppName(), text, type,
                                            std::move(done));
        });
        m_seed = static_cast<unsigned>(Setting("seed", "PRISMEL_SOAK_SEED", DefaultSeed));
        m_random.seed(m_seed);
        ASSERT_TRUE(Start());
        // The marbles' places follow from the seed too.
        Doc().SetRandomEngine(std::mt19937(m_seed));
    }

    // One gesture, chosen at random; returns what it did.
    void Gesture();
    // Every invariant of the program as the player could see it now.
    void CheckInvariants();

    unsigned m_seed = 0;
    std::deque<std::string> m_recent;  // the last gestures, for the failure's story
    std::map<std::string, int> m_tally;  // what the play came to, for the closing line

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    void Note(std::string what);
    void Settle() const;
    // The windows behind the main frame and its view, which the player's gestures reach.
    QMainWindow& Window() const { return *FrameWidget(); }
    QWidget& Board() const { return *ViewWidget(); }

    QPoint PressPoint();
    QPoint ReleasePoint();
    Qt::MouseButton Button() { return Chance(50) ? Qt::LeftButton : Qt::RightButton; }
    void MouseGesture();
    void ClickBesideTheView();
    void CheckPanesUnchanged(const char* when);

    void NewGame(bool byMenu);
    void Done();
    void ShowActualBoard();
    void BoardSize();
    void MarbleNumber();
    void Open();
    void Save();
    void IdleKey();
    void Solve();
    // Ends a settings dialog with OK (true) or Cancel, in one of the ways a player would.
    bool EndDialog(CDialogPeer* dialog);

    std::mt19937 m_random;
    DialogWatch m_watch;  // the settings dialogs that the view's handlers make and run
    TempDir m_files;
    bool m_bBoardFromNew = false;   // the HiddenBoard is the one the last New placed
    bool m_bSavedOnce = false;      // Save writes to the document's own file without asking
    std::string m_pane1, m_pane2;   // what the panes showed at the last check during a game
    int m_nFiles = 0;
};

void SoakTest::Note(std::string what) {
    m_recent.push_back(std::move(what));
    if (m_recent.size() > 12) {
        m_recent.pop_front();
    }
}

// Lets the posted repaints and layout requests run, as the message loop would between gestures.
void SoakTest::Settle() const {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Presses land on the view: anywhere, on the lines between its pieces and beside them, or on
// its outermost pixels and corners.
QPoint SoakTest::PressPoint() {
    auto coordinate = [this](int extent) {
        switch (Uniform(0, 2)) {
        case 0: return Uniform(0, extent - 1);
        case 1: {
            const int cells = (extent - 2 * BOARD_MARGIN) / CELL_SIZE;
            return std::clamp(BOARD_MARGIN + CELL_SIZE * Uniform(0, cells) + Uniform(-1, 1), 0, extent - 1);
        }
        default: {
            const int edges[] = {0, 1, BOARD_MARGIN - 1, extent - BOARD_MARGIN, extent - 2, extent - 1};
            return edges[Uniform(0, 5)];
        }
        }
    };
    return {coordinate(Board().width()), coordinate(Board().height())};
}

// A release may come anywhere, beyond the view too: the view holds the mouse while a button is down.
QPoint SoakTest::ReleasePoint() {
    if (Chance(60)) {
        return PressPoint();
    }
    return {Uniform(-60, Board().width() + 60), Uniform(-60, Board().height() + 60)};
}

void SoakTest::CheckPanesUnchanged(const char* when) {
    const CStatusBar& status = Frame().GetStatusBar();
    EXPECT_EQ(status.GetPaneText(1), m_pane1) << "pane 1 " << when;
    EXPECT_EQ(status.GetPaneText(2), m_pane2) << "pane 2 " << when;
}

// A click on the main window beside the board: on the client area's sunken edge or the status
// bar, delivered to whatever lies there. (The menu bar is the menus' gestures.)
void SoakTest::ClickBesideTheView() {
    QWidget& frame = Window();
    const QRect view(Board().mapTo(&frame, QPoint(0, 0)), Board().size());
    const int top = view.top() - 2;
    QPoint at;
    do {
        at = {Uniform(0, frame.width() - 1), Uniform(top, frame.height() - 1)};
    } while (view.contains(at));
    QWidget* target = frame.childAt(at);
    if (!target) {
        target = &frame;
    }
    const QPoint local = target->mapFrom(&frame, at);
    const Qt::MouseButton button = Button();
    Note(std::string("click beside the view at ") + std::to_string(at.x()) + "," + std::to_string(at.y()) +
         " on a " + target->metaObject()->className());
    QTest::mousePress(target, button, {}, local);
    QTest::mouseRelease(target, button, {}, local);
}

void SoakTest::MouseGesture() {
    if (Chance(4)) {
        ClickBesideTheView();
        return;
    }
    const Qt::MouseButton first = Button();
    const QPoint at = PressPoint();
    std::ostringstream what;
    what << (first == Qt::LeftButton ? "left" : "right") << " at " << at.x() << "," << at.y();
    switch (Uniform(0, 9)) {
    case 0:
        Note("double click " + what.str());
        DoubleClick(Board(), first, at);
        return;
    case 1: {
        // Both buttons: the second goes down while the first is held.
        const Qt::MouseButton second = first == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        const QPoint other = PressPoint();
        what << ", then the other at " << other.x() << "," << other.y();
        Note("chord " + what.str());
        PressButton(Board(), first, at);
        PressButton(Board(), second, other);
        Settle();
        CheckPanesUnchanged("while both buttons are held");
        const bool firstUpFirst = Chance(50);
        ReleaseButton(Board(), firstUpFirst ? first : second, ReleasePoint());
        ReleaseButton(Board(), firstUpFirst ? second : first, ReleasePoint());
        return;
    }
    default: {
        const QPoint to = ReleasePoint();
        what << ", released at " << to.x() << "," << to.y();
        Note("press " + what.str());
        PressButton(Board(), first, at);
        Settle();
        // The light shows while the button is held; the status bar keeps the last repaint's numbers.
        CheckPanesUnchanged("while a button is held");
        ReleaseButton(Board(), first, to);
        return;
    }
    }
}

void SoakTest::NewGame(bool byMenu) {
    Note(byMenu ? "File > New" : "Ctrl+N");
    const bool wasOver = Doc().m_bGameOver;
    const std::string before = Snapshot(Doc());
    if (byMenu) {
        ChooseMenuItem(Window(), ID_FILE_NEW);
    } else {
        PressKey(Window(), Qt::Key_N, Qt::ControlModifier);
    }
    if (!wasOver) {
        EXPECT_EQ(Snapshot(Doc()), before) << "New during a game must do nothing";
        return;
    }
    EXPECT_FALSE(Doc().m_bGameOver);
    ++m_tally["games"];
    m_bBoardFromNew = true;
    for (int c = 0; c < Doc().m_nColumns; ++c) {
        for (int r = 0; r < Doc().m_nRows; ++r) {
            EXPECT_EQ(Doc().m_GuessBoard[c][r], EmptyCell) << "a fresh game's GuessBoard";
        }
    }
}

void SoakTest::Done() {
    Note("File > Done");
    const bool wasOver = Doc().m_bGameOver;
    const std::string expected = wasOver ? "" : VerdictStart(Doc());
    const std::string before = Snapshot(Doc());
    ModalDriver driver;
    if (!wasOver) {
        driver.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString().substr(0, expected.size()), expected);
            ++m_tally[expected.rfind("You solved", 0) == 0 ? "solved" : "not solved"];
            QTest::keyClick(box, Chance(50) ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    driver.ForbidOthers();
    ChooseMenuItem(Window(), ID_GAME_DONE);
    EXPECT_TRUE(Doc().m_bGameOver);
    if (wasOver) {
        EXPECT_EQ(Snapshot(Doc()), before) << "Done with no game must do nothing";
    }
}

void SoakTest::ShowActualBoard() {
    Note("Options > Show actual board");
    const bool shown = Doc().m_bShowHidden;
    const bool inGame = !Doc().m_bGameOver;
    ChooseMenuItem(Window(), ID_OPTIONS_SHOWACTUAL);
    EXPECT_NE(Doc().m_bShowHidden, shown);
    if (!shown && inGame) {
        EXPECT_TRUE(Doc().m_bHiddenShown) << "showing the board during a game forfeits its score";
    }
}

bool SoakTest::EndDialog(CDialogPeer* dialog) {
    const bool ok = Chance(50);
    QDialog* window = QtDialogWidget(dialog);
    switch (Uniform(0, 2)) {
    case 0: QTest::keyClick(window, ok ? Qt::Key_Return : Qt::Key_Escape); break;
    case 1:
        QTest::mouseClick(QtDialogItem(dialog, ok ? IDOK : IDCANCEL), Qt::LeftButton);
        break;
    default:
        if (ok) {
            QTest::mouseClick(QtDialogItem(dialog, IDOK), Qt::LeftButton);
        } else {
            window->close();  // the close box
        }
    }
    return ok;
}

void SoakTest::BoardSize() {
    const bool allowed = Doc().m_bGameOver;
    const int steps = Chance(20) ? Uniform(20, 40) : Uniform(0, 8);
    Note("Options > Board size, " + std::to_string(steps) + " arrow steps");
    const int columns = Doc().m_nColumns;
    const int rows = Doc().m_nRows;
    const std::string before = Snapshot(Doc());
    bool ok = false;
    int shownColumns = columns;
    int shownRows = rows;
    ModalDriver driver;
    if (allowed) {
        driver.Then([&](QWidget* modal) {
            CDialogPeer* dialog = m_watch.PeerOf(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(std::atoi(dialog->GetItemText(IDC_COLUMNS_TEXT).c_str()), columns);
            EXPECT_EQ(std::atoi(dialog->GetItemText(IDC_ROWS_TEXT).c_str()), rows);
            for (int i = 0; i < steps; ++i) {
                auto* bar = qobject_cast<QScrollBar*>(QtDialogItem(dialog, Chance(50) ? IDC_COLUMNS_SPIN : IDC_ROWS_SPIN));
                ASSERT_NE(bar, nullptr);
                ClickArrow(bar, Chance(50) ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
            }
            shownColumns = std::atoi(dialog->GetItemText(IDC_COLUMNS_TEXT).c_str());
            shownRows = std::atoi(dialog->GetItemText(IDC_ROWS_TEXT).c_str());
            EXPECT_TRUE(shownColumns >= MinBoardSize && shownColumns <= MaxBoardSize) << shownColumns;
            EXPECT_TRUE(shownRows >= MinBoardSize && shownRows <= MaxBoardSize) << shownRows;
            ok = EndDialog(dialog);
        });
    }
    driver.ForbidOthers();
    ChooseMenuItem(Window(), ID_OPTIONS_BOARDSIZE);
    if (!ok) {
        EXPECT_EQ(Snapshot(Doc()), before) << (allowed ? "Cancel" : "Board size during a game");
        return;
    }
    ++m_tally["board sizes"];
    EXPECT_EQ(Doc().m_nColumns, shownColumns);
    EXPECT_EQ(Doc().m_nRows, shownRows);
    m_bBoardFromNew = false;
    const Reckoning r = Reckon(Doc());
    EXPECT_EQ(r.marbles, 0) << "a new board size empties the HiddenBoard";
    EXPECT_EQ(r.unfired, 2 * (shownColumns + shownRows)) << "and clears the fired ports";
}

void SoakTest::MarbleNumber() {
    const bool allowed = Doc().m_bGameOver;
    const int steps = Chance(20) ? Uniform(20, 60) : Uniform(0, 10);
    Note("Options > Marble number, " + std::to_string(steps) + " arrow steps");
    int counts[MarbleKindCount];
    Doc().GetMarbleCounts(counts);
    int shown[MarbleKindCount];
    std::copy(std::begin(counts), std::end(counts), shown);
    const std::string before = Snapshot(Doc());
    bool ok = false;
    ModalDriver driver;
    if (allowed) {
        driver.Then([&](QWidget* modal) {
            CDialogPeer* dialog = m_watch.PeerOf(modal);
            ASSERT_NE(dialog, nullptr);
            for (int k = 0; k < MarbleKindCount; ++k) {
                EXPECT_EQ(std::atoi(dialog->GetItemText(MarbleCountIds[k]).c_str()), counts[k]) << "kind " << k;
            }
            for (int i = 0; i < steps; ++i) {
                auto* bar = qobject_cast<QScrollBar*>(QtDialogItem(dialog, MarbleSpinIds[Uniform(0, MarbleKindCount - 1)]));
                ASSERT_NE(bar, nullptr);
                ClickArrow(bar, Chance(55) ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
            }
            for (int k = 0; k < MarbleKindCount; ++k) {
                shown[k] = std::atoi(dialog->GetItemText(MarbleCountIds[k]).c_str());
                EXPECT_TRUE(shown[k] >= 0 && shown[k] <= 9) << "kind " << k << ": " << shown[k];
            }
            ok = EndDialog(dialog);
        });
    }
    driver.ForbidOthers();
    ChooseMenuItem(Window(), ID_OPTIONS_MARBLES);
    Doc().GetMarbleCounts(counts);
    for (int k = 0; k < MarbleKindCount; ++k) {
        EXPECT_EQ(counts[k], ok ? shown[k] : counts[k]) << "kind " << k;
    }
    if (ok) {
        ++m_tally["marble counts"];
        m_bBoardFromNew = false;  // the counts now speak of the next game
    } else {
        EXPECT_EQ(Snapshot(Doc()), before);
    }
}

void SoakTest::Open() {
    const bool cancel = Chance(25);
    const std::string path = m_files / ("opened " + std::to_string(m_nFiles++) + " ü");
    WriteFile(path, "not a game");
    Note(cancel ? "Ctrl+O, cancelled" : "Ctrl+O " + path);
    const std::string before = Snapshot(Doc());
    {
        ModalDriver driver;
        driver
            .Then([&](QWidget* dialog) {
                if (cancel) {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                } else {
                    ChooseFile(dialog, path);
                }
            })
            .ForbidOthers();
        PressKey(Window(), Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(Snapshot(Doc()), before) << "Open changes nothing of the game";
    EXPECT_EQ(ReadFile(path), "not a game");
    if (!cancel) {
        EXPECT_EQ(Doc().GetPathName(), path);
        m_bSavedOnce = false;  // the opened file is not ours to overwrite
    }
}

void SoakTest::Save() {
    const std::string path = m_files / ("saved " + std::to_string(m_nFiles++));
    // Once saved, Save writes to the document's own file without asking; but a file that
    // someone else changed since is theirs now: Save asks, as for a game never saved, and
    // leaves that file as they left it.
    const bool changedBehind = m_bSavedOnce && Chance(30);
    const bool asks = !m_bSavedOnce || changedBehind;
    Note(!m_bSavedOnce     ? "Ctrl+S as " + path
         : changedBehind ? "Ctrl+S again after the file changed behind the program, as " + path
                         : "Ctrl+S again");
    const std::string before = Snapshot(Doc());
    const std::string own = Doc().GetPathName();
    const std::string target = asks ? path : own;
    if (changedBehind) {
        WriteFile(own, "someone else's");
    }
    {
        ModalDriver driver;
        if (asks) {
            driver.Then([&](QWidget* dialog) { ChooseFile(dialog, path); });
        }
        driver.ForbidOthers();
        PressKey(Window(), Qt::Key_S, Qt::ControlModifier);
    }
    m_bSavedOnce = true;
    EXPECT_EQ(Snapshot(Doc()), before) << "Save changes nothing of the game";
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(ReadFile(target), "") << "the stored form is empty";
    if (changedBehind) {
        EXPECT_EQ(ReadFile(own), "someone else's") << "a file changed behind the program is not written over";
    }
}

// Accelerators that no handler answers, and keys that are no accelerator at all.
void SoakTest::IdleKey() {
    static constexpr std::pair<Qt::Key, Qt::KeyboardModifiers> Keys[] = {
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_F6, Qt::NoModifier},    {Qt::Key_F6, Qt::ShiftModifier},
        {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Delete, Qt::ShiftModifier}};
    const auto& [key, modifiers] = Keys[Uniform(0, 7)];
    Note("key " + QKeySequence(static_cast<int>(key) | static_cast<int>(modifiers)).toString().toStdString());
    const std::string before = Snapshot(Doc());
    ModalDriver noModal;
    noModal.ForbidOthers();
    PressKey(Window(), key, modifiers);
    EXPECT_EQ(Snapshot(Doc()), before);
}

// Clicks every wrongly marked cell round to what lies there, so that Done meets a solved puzzle too.
void SoakTest::Solve() {
    Note("solve by clicks");
    const CPrismelDoc& doc = Doc();
    if (doc.m_bGameOver) {
        return;
    }
    for (int c = 0; c < doc.m_nColumns; ++c) {
        for (int r = 0; r < doc.m_nRows; ++r) {
            const QPoint centre(BOARD_MARGIN + CELL_SIZE * c + CELL_SIZE / 2, BOARD_MARGIN + CELL_SIZE * r + CELL_SIZE / 2);
            const int hidden = doc.m_HiddenBoard[c][r];
            const int guess = doc.m_GuessBoard[c][r];
            const int steps = guess == MarkedEmpty && hidden == EmptyCell ? 0 : (hidden - guess + CellCodeCount) % CellCodeCount;
            for (int i = 0; i < steps; ++i) {
                PressButton(Board(), Qt::LeftButton, centre);
                ReleaseButton(Board(), Qt::LeftButton, centre);
            }
        }
    }
    EXPECT_EQ(Reckon(doc).wrong, 0);
    if (Chance(50)) {
        Settle();
        CheckInvariants();  // the panes as the last click left them
        Done();
    }
}

void SoakTest::Gesture() {
    // Weights per thousand. The settings dialogs open only between games; during one their items
    // are disabled, which is a gesture worth making too.
    const int roll = Uniform(0, 999);
    if (roll < 800) {
        ++m_tally["mouse"];
        MouseGesture();
    } else if (roll < 830) {
        NewGame(roll % 2 == 0);
    } else if (roll < 870) {
        Done();
    } else if (roll < 885) {
        ShowActualBoard();
    } else if (roll < 920) {
        BoardSize();
    } else if (roll < 945) {
        MarbleNumber();
    } else if (roll < 955) {
        Open();
    } else if (roll < 965) {
        Save();
    } else if (roll < 970) {
        Solve();
    } else {
        IdleKey();
    }
    Settle();
}

void SoakTest::CheckInvariants() {
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed open";
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
    const CPrismelDoc& doc = Doc();
    for (int c = 0; c < MaxBoardSize; ++c) {
        for (int r = 0; r < MaxBoardSize; ++r) {
            const int hidden = doc.m_HiddenBoard[c][r];
            const int guess = doc.m_GuessBoard[c][r];
            ASSERT_TRUE((hidden >= 0 && hidden < MarbleKindCount) || hidden == EmptyCell)
                << "HiddenBoard[" << c << "][" << r << "] = " << hidden;
            ASSERT_TRUE(guess >= 0 && guess < CellCodeCount) << "GuessBoard[" << c << "][" << r << "] = " << guess;
        }
    }
    ASSERT_TRUE(doc.m_nColumns >= MinBoardSize && doc.m_nColumns <= MaxBoardSize);
    ASSERT_TRUE(doc.m_nRows >= MinBoardSize && doc.m_nRows <= MaxBoardSize);

    const Reckoning r = Reckon(doc);
    if (m_bBoardFromNew) {
        for (int k = 0; k < MarbleKindCount; ++k) {
            EXPECT_EQ(doc.m_nMarbleCount[k], r.onBoard[k]) << "marbles of kind " << k << " on the HiddenBoard";
        }
    }
    const CStatusBar& status = Frame().GetStatusBar();
    if (!doc.m_bGameOver) {
        EXPECT_TRUE(m_bBoardFromNew);
        EXPECT_EQ(doc.ComputeScore(), r.Score(doc)) << "the running score";
        EXPECT_EQ(doc.GetMaxPoints(), r.MaxPoints(doc)) << "the points available";
        // Every gesture ends with its buttons up, and every release repaints.
        EXPECT_EQ(status.GetPaneText(1), std::to_string(r.Score(doc))) << "pane 1 during a game";
        EXPECT_EQ(status.GetPaneText(2), std::to_string(doc.GetMaxPoints())) << "pane 2 during a game";
        m_pane1 = status.GetPaneText(1);
        m_pane2 = status.GetPaneText(2);
    } else {
        CheckPanesUnchanged("between games");
    }

    const QSize drawing(CELL_SIZE * doc.m_nColumns + 2 * BOARD_MARGIN, CELL_SIZE * doc.m_nRows + 2 * BOARD_MARGIN);
    EXPECT_EQ(Board().size(), drawing) << "the view's client area";
    EXPECT_EQ(Window().centralWidget()->contentsRect().size(), drawing) << "the frame's client area";
    EXPECT_EQ(Window().size(), Window().minimumSize()) << "the frame is exactly as large as it must be";
}

TEST_F(SoakTest, RandomPlayKeepsEveryInvariant) {
    const long gestures = Setting("gestures", "PRISMEL_SOAK_GESTURES", DefaultGestures);
    std::cout << "soak: seed " << m_seed << ", " << gestures << " gestures" << std::endl;
    CheckInvariants();
    long played = 0;
    for (long i = 0; i < gestures && !HasFailure(); ++i, ++played) {
        Gesture();
        CheckInvariants();
        if (HasFailure()) {
            std::ostringstream story;
            for (const std::string& what : m_recent) {
                story << "\n  " << what;
            }
            ADD_FAILURE() << "at gesture " << i << " of seed " << m_seed << "; replay with --seed=" << m_seed
                          << " --gestures=" << i + 1 << ". The last gestures, the failing one last:" << story.str();
        }
    }
    std::cout << "soak: " << played << " gestures played:";
    for (const auto& [what, count] : m_tally) {
        std::cout << ' ' << count << ' ' << what << ',';
    }
    std::cout << " seed " << m_seed << std::endl;
}

}  // namespace
