// The view base: a widget that shows its document, paints through OnDraw and is the first to be
// offered every command. Its coordinates are those of its client area; it never scrolls.
#pragma once

#include <QWidget>

#include "CmdTarget.h"
#include "Document.h"

class CDC;
class CFrameWnd;

class CView : public QWidget, public CCmdTarget, public CDocumentView {
public:
    CView();
    ~CView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Called when the view is first attached to its document and again whenever the document is
    // reopened from a file. The default repaints the whole view.
    virtual void OnInitialUpdate();
    // Paints the whole view onto pDC, whose origin is the client area's top-left corner.
    virtual void OnDraw(CDC* pDC) = 0;
    void InvalidateView() override;

    // The frame window the view lives in; null before the frame has taken it.
    CFrameWnd* GetParentFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
