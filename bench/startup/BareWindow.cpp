// The floor for start-up cost: the cheapest Qt main window with the program's three menus and
// three-pane status bar, built straight from Qt calls. Quits as soon as its client area has painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {

class Board : public QWidget {
public:
    Board() { setFixedSize(324, 324); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Prismel");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&New\tCtrl+N");
    file->addAction("&Done");
    file->addSeparator();
    file->addAction("E&xit");
    QMenu* options = window.menuBar()->addMenu("Options");
    options->addAction("&Board size");
    options->addAction("&Marble number");
    options->addSeparator();
    options->addAction("&Show actual board");
    window.menuBar()->addMenu("&Help")->addAction("&About Prismel...");
    window.statusBar()->addWidget(new QLabel("Ready"), 1);
    for (int pane = 1; pane <= 2; ++pane) {
        auto* label = new QLabel;
        label->setFixedWidth(64);
        window.statusBar()->addPermanentWidget(label);
    }
    window.setCentralWidget(new Board);
    window.show();
    return app.exec();
}
