// The board view in the real program's windows (tests/support/QtProgram.h starts them): the main
// frame, the view and the document, real mouse input through the window, and the pixels that
// the view's surface must hold, worked out independently of the view.
#pragma once

#include <string_view>
#include <vector>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "AsciiBoard.h"
#include "framework/Resources.h"
#include "model/PrismelDoc.h"
#include "res/resource.h"
#include "tests/support/QtProgram.h"
#include "tests/support/ReferenceTrace.h"

// A board picture from the program's resources, read without the view's loader.
inline QImage ResourcePicture(UINT id, int ratio) {
    const QString path = ratio == 1 ? QStringLiteral(":/bitmaps/%1.png").arg(id)
                                    : QStringLiteral(":/bitmaps/%1@%2x.png").arg(id).arg(ratio);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A port as the hit test names it, with a point inside its strip to click.
struct PortAt {
    int column;
    int row;
    QPoint click;
};

// Every port of a C x R board: left and right of each row, then top and bottom of each column.
inline std::vector<PortAt> AllPorts(int C, int R) {
    std::vector<PortAt> ports;
    for (int r = 0; r < R; ++r) {
        ports.push_back({-1, r, {20, 57 + 30 * r}});
        ports.push_back({C, r, {62 + 30 * C, 57 + 30 * r}});
    }
    for (int c = 0; c < C; ++c) {
        ports.push_back({c, -1, {57 + 30 * c, 20}});
        ports.push_back({c, R, {57 + 30 * c, 62 + 30 * R}});
    }
    return ports;
}

inline QPoint CellCentre(int c, int r) { return {57 + 30 * c, 57 + 30 * r}; }

class BoardFixture : public QtProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<CPrismelView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        doc = view->GetGame();
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(ViewWidget(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrameWidget()));
        Settle();
    }

    // A game in progress on the board drawn by `hidden` (and `guess`, if given), as New would
    // start it but with the marbles where the test wants them.
    void StartGame(const std::vector<std::string_view>& hidden,
                   const std::vector<std::string_view>& guess = {}) {
        LoadAsciiBoard(*doc, doc->m_HiddenBoard, hidden);
        if (!guess.empty()) {
            for (int r = 0; r < doc->m_nRows; ++r) {
                for (int c = 0; c < doc->m_nColumns; ++c) {
                    doc->m_GuessBoard[c][r] = CellFromLetter(guess[r][c]);
                }
            }
        }
        view->FitWindowToBoard();
        doc->m_bGameOver = false;
        doc->m_nMaxPoints = doc->ComputeMaxPoints();
        doc->UpdateAllViews(nullptr);
        Settle();
    }

    QWindow* Window() const { return FrameWidget()->windowHandle(); }
    // A point of the view in the window, wherever the window has placed the view.
    QPoint InWindow(QPoint point) const { return ViewWidget()->mapTo(FrameWidget(), point); }

    // Real mouse input through the window, as the platform delivers it.
    using QtProgramTest::Press;
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Window(), button, {}, InWindow(point));
    }
    void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Window(), button, {}, InWindow(point));
    }
    // A release and a press 10 ms after the last event, where QTest's own would leave a pause
    // that rules out a double click: together they make one.
    void QuickRelease(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        Raw(point, {}, button, QEvent::MouseButtonRelease);
    }
    void QuickPress(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        Raw(point, button, button, QEvent::MouseButtonPress);
    }
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        Press(point, button);
        Release(point, button);
        Settle();
    }

    void Raw(QPointF point, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
        QTest::lastMouseTimestamp += 10;
        const QPointF at = point + QPointF(InWindow({0, 0}));
        qt_handleMouseEvent(Window(), at, Window()->mapToGlobal(at), state, button, type, {},
                            QTest::lastMouseTimestamp);
        QApplication::processEvents();
    }

    // The menu bar's item of a command, found through the menu resource the bar was made from.
    QAction* MenuItem(UINT command) const {
        const MenuResource* resource = AfxFindMenu(IDR_MAINFRAME);
        if (!resource) {
            return nullptr;
        }
        for (std::size_t popup = 0; popup < resource->popups.size(); ++popup) {
            const auto& items = resource->popups[popup].items;
            for (std::size_t item = 0; item < items.size(); ++item) {
                if (items[item].text && items[item].command == command) {
                    // Separators are actions too, so items and actions stand in the same order.
                    const QList<QAction*> actions = Menu(static_cast<int>(popup))->actions();
                    return static_cast<qsizetype>(item) < actions.size() ? actions.at(static_cast<qsizetype>(item))
                                                                          : nullptr;
                }
            }
        }
        return nullptr;
    }

    // The running score and the points available, as the status bar holds them and as its
    // panes show them.
    void ExpectPanes(const std::string& score, const std::string& points) const {
        EXPECT_EQ(frame->GetStatusBar().GetPaneText(1), score);
        EXPECT_EQ(frame->GetStatusBar().GetPaneText(2), points);
        EXPECT_EQ(PaneText(1).toStdString(), score);
        EXPECT_EQ(PaneText(2).toStdString(), points);
    }

    int Ratio() const { return view->GetSurface().Ratio(); }
    QSize SurfaceSize() const {
        const CPixelSurface& surface = view->GetSurface();
        return QSize(surface.Width(), surface.Height()) * surface.Ratio();
    }
    // A copy of the surface's device pixels.
    QImage Surface() const { return ImageOf(view->GetSurface()); }
    // The region of an image of the surface that covers a rectangle of view pixels.
    QImage Region(const QImage& image, const QRect& rect) const {
        const int k = Ratio();
        return image.copy(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
    }
    QImage Region(const QRect& rect) const { return Region(SurfaceNow(), rect); }

    // What a picture looks like on the surface at `at`, and a whole image with it pasted in.
    void Paste(QImage& image, UINT id, QPoint at) const {
        const QImage picture = ResourcePicture(id, Ratio());
        const int k = Ratio();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                image.setPixel(at.x() * k + x, at.y() * k + y, picture.pixel(x, y));
            }
        }
    }
    void ApplyFills(QImage& image, const std::vector<ReferenceFill>& fills) const {
        const int k = Ratio();
        for (const ReferenceFill& fill : fills) {
            const RgbColour& colour = DisplayColours[static_cast<std::size_t>(fill.colour)];
            for (int y = fill.rect.top * k; y < fill.rect.bottom * k; ++y) {
                for (int x = fill.rect.left * k; x < fill.rect.right * k; ++x) {
                    image.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
                }
            }
        }
    }
    std::vector<ReferenceFill> Shot(int column, int row, bool real) const {
        return ReferenceShot(doc->m_HiddenBoard, doc->m_GuessBoard, doc->m_nColumns, doc->m_nRows,
                             column, row, real);
    }
    // Where the fired mark of a port lies, in view pixels.
    QPoint MarkAt(int column, int row) const {
        const int C = doc->m_nColumns;
        const int R = doc->m_nRows;
        if (column < 0) return {1, 43 + 30 * row};
        if (column >= C) return {54 + 30 * C, 43 + 30 * row};
        if (row < 0) return {43 + 30 * column, 1};
        return {43 + 30 * column, 54 + 30 * R};
    }

    // The whole drawing as the document asks for it, put together from the piece table.
    QImage ExpectedBoard() const {
        const int C = doc->m_nColumns;
        const int R = doc->m_nRows;
        QImage image(SurfaceSize(), QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        constexpr UINT cellIds[] = {IDB_RED_MARBLE, IDB_BLUE_MARBLE, IDB_GREEN_MARBLE, IDB_YELLOW_MARBLE,
                                    IDB_MAGENTA_MARBLE, IDB_CYAN_MARBLE, IDB_WHITE_MARBLE, IDB_BLACK_MARBLE,
                                    IDB_PLAIN_TILE};
        for (int c = 0; c < C; ++c) {
            for (int r = 0; r < R; ++r) {
                const int code = doc->m_bShowHidden ? doc->m_HiddenBoard[c][r] : doc->m_GuessBoard[c][r];
                Paste(image, code >= 0 && code <= 8 ? cellIds[code] : IDB_RING_TILE, {42 + 30 * c, 42 + 30 * r});
            }
        }
        Paste(image, IDB_CORNER_TOP_LEFT, {0, 0});
        Paste(image, IDB_CORNER_TOP_RIGHT, {42 + 30 * C, 0});
        Paste(image, IDB_CORNER_BOTTOM_LEFT, {0, 42 + 30 * R});
        Paste(image, IDB_CORNER_BOTTOM_RIGHT, {42 + 30 * C, 42 + 30 * R});
        for (int c = 0; c < C; ++c) {
            Paste(image, IDB_PORT_TOP, {42 + 30 * c, 0});
            Paste(image, IDB_PORT_BOTTOM, {42 + 30 * c, 42 + 30 * R});
        }
        for (int r = 0; r < R; ++r) {
            Paste(image, IDB_PORT_LEFT, {0, 42 + 30 * r});
            Paste(image, IDB_PORT_RIGHT, {42 + 30 * C, 42 + 30 * r});
        }
        // Marks lie on their strips alone, so they can go last.
        for (int c = 0; c < C; ++c) {
            if (doc->m_bFiredTop[c]) Paste(image, IDB_FIRED_MARK, MarkAt(c, -1));
            if (doc->m_bFiredBottom[c]) Paste(image, IDB_FIRED_MARK, MarkAt(c, R));
        }
        for (int r = 0; r < R; ++r) {
            if (doc->m_bFiredLeft[r]) Paste(image, IDB_FIRED_MARK, MarkAt(-1, r));
            if (doc->m_bFiredRight[r]) Paste(image, IDB_FIRED_MARK, MarkAt(C, r));
        }
        return image;
    }

    // Counts the device pixels where two images differ, reporting the first few.
    static int Differences(const QImage& actual, const QImage& expected, int ratio) {
        if (actual.size() != expected.size()) {
            ADD_FAILURE() << "size " << actual.width() << " x " << actual.height() << ", expected "
                          << expected.width() << " x " << expected.height();
            return -1;
        }
        int count = 0;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                if (actual.pixel(x, y) != expected.pixel(x, y) && ++count <= 3) {
                    ADD_FAILURE() << "view pixel (" << x / ratio << ", " << y / ratio << ") is #" << std::hex
                                  << actual.pixel(x, y) << ", expected #" << expected.pixel(x, y) << std::dec;
                }
            }
        }
        return count;
    }

    CMainFrame* frame = nullptr;
    CPrismelView* view = nullptr;
    CPrismelDoc* doc = nullptr;

private:
    // The surface's pixels as an image without copying them, valid until the surface changes:
    // for reading a part at once.
    QImage SurfaceNow() const {
        const CPixelSurface& surface = view->GetSurface();
        return QImage(reinterpret_cast<const uchar*>(surface.Data()), surface.Width() * surface.Ratio(),
                      surface.Height() * surface.Ratio(), surface.Stride() * static_cast<int>(sizeof(Pixel)),
                      QImage::Format_RGB32);
    }
};
