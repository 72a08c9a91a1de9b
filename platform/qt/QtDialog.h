// A dialog's window made from a template: its controls in template order, its buttons and keys
// reported to the dialog's events, and its modal run centred over its owner.
#pragma once

#include <QDialog>
#include <QPointer>
#include <utility>
#include <vector>

#include "framework/Platform.h"

class CQtDialogWindow final : public QDialog {
    Q_OBJECT
public:
    CQtDialogWindow(CDialogEvents& events, const DialogTemplate& dialogTemplate, QWidget* owner);

    // After this the window tells the dialog nothing more: the dialog is going.
    void Detach() { m_pEvents = nullptr; }
    DialogBaseUnits BaseUnits() const { return m_baseUnits; }
    // The control with id, the first in template order when several share it; null if none.
    QWidget* Item(int id) const;

protected:
    // Qt's own ways to end a dialog (Enter, Escape, the close box) become commands; the dialog
    // decides and ends itself.
    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    void Command(int id);

    CDialogEvents* m_pEvents;
    DialogBaseUnits m_baseUnits;
    std::vector<std::pair<int, QWidget*>> m_items;  // template order; owned by the window
};

class CQtDialog final : public CDialogPeer {
public:
    explicit CQtDialog(CQtDialogWindow* window) : m_pWindow(window) {}
    ~CQtDialog() override;
    CQtDialog(const CQtDialog&) = delete;
    CQtDialog& operator=(const CQtDialog&) = delete;

    DialogBaseUnits GetBaseUnits() const override;
    bool HasItem(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    void SetFocus(int id) override;
    // Runs the window in its own modal loop; done gets its result before this returns.
    void ShowModal(CCompletion<int> done) override;
    void EndModal(int result) override;

    // Null once the owner's window has taken the dialog's with it.
    CQtDialogWindow* Window() const { return m_pWindow; }

private:
    QPointer<CQtDialogWindow> m_pWindow;
};
