// Driving dialogs in tests.
#include "tests/dialogs/DialogDriving.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/Dialog.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/dialogs/MenuChoice.h"
#include "tests/support/Completions.h"

namespace {

// The property the Qt dialog puts its template id on, on every control it makes.
const char* const ControlIdProperty = "controlId";

}  // namespace

TemplateWindow::TemplateWindow(const DialogTemplate& dialogTemplate)
    : m_pPeer(AfxGetPlatform().CreateDialog(m_events, dialogTemplate, nullptr)) {
    EXPECT_NE(QtDialogWidget(m_pPeer.get()), nullptr) << "the platform made no Qt dialog";
}

TemplateWindow::~TemplateWindow() = default;

QDialog& TemplateWindow::Window() const { return *QtDialogWidget(m_pPeer.get()); }

QWidget* TemplateWindow::Item(int id) const { return QtDialogItem(m_pPeer.get(), id); }

ModalDriver::Action Closing(std::function<void(QDialog& dialog)> whileOpen) {
    return [whileOpen = std::move(whileOpen)](QWidget* modal) {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "the modal window \"" << modal->windowTitle().toStdString() << "\" is no dialog";
            ModalDriver::CloseTopModal();
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        whileOpen(*dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the test's actions left \"" << dialog->windowTitle().toStdString() << "\" open";
            dialog->reject();  // the close box: the dialog cancels itself
        }
    };
}

int RunModal(CDialog& dialog, const std::function<void()>& whileOpen) {
    ModalDriver driver;
    driver
        .Then(Closing([&](QDialog& window) {
            EXPECT_EQ(&window, QtDialogWidget(dialog.GetPeer())) << "the modal window is not the dialog's own";
            whileOpen();
        }))
        .ForbidOthers();
    const CTask<int> run = dialog.DoModal();
    return Finished(run);
}

QWidget* DialogItem(const QWidget& dialog, int id) {
    for (QWidget* item : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant itemId = item->property(ControlIdProperty);
        if (itemId.isValid() && itemId.toInt() == id) {
            return item;
        }
    }
    return nullptr;
}

QScrollBar* DialogScrollBar(const QWidget& dialog, int id) { return qobject_cast<QScrollBar*>(DialogItem(dialog, id)); }

std::string DialogItemText(const QWidget& dialog, int id) {
    QWidget* item = DialogItem(dialog, id);
    if (auto* text = qobject_cast<CStaticText*>(item)) {
        return text->WindowText().toStdString();
    }
    if (auto* button = qobject_cast<QPushButton*>(item)) {
        return button->text().toStdString();
    }
    ADD_FAILURE() << "control " << id << " has no text";
    return {};
}

void ClickButton(const QWidget& dialog, int id) {
    auto* button = qobject_cast<QPushButton*>(DialogItem(dialog, id));
    ASSERT_NE(button, nullptr) << "no push button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

int ChooseDialogCommand(QMainWindow& frame, UINT command, const char* caption,
                        const std::function<void(QDialog& dialog)>& whileOpen) {
    int result = 0;
    ModalDriver driver;
    driver
        .Then(Closing([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(caption));
            whileOpen(dialog);
            result = dialog.result();
        }))
        .ForbidOthers();
    ChooseFromMenu(frame, command);
    return result;
}
