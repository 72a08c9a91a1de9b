// The view base: the client area of a frame, which shows its document, paints through OnDraw
// onto its own pixel surface and is the first to be offered every command. Its coordinates are
// those of its client area; it never scrolls.
#pragma once

#include <memory>

#include "framework/CmdTarget.h"
#include "framework/Dc.h"
#include "framework/Document.h"
#include "framework/PixelSurface.h"
#include "framework/Platform.h"

class CFrameWnd;

class CView : public CCmdTarget, public CDocumentView, private CViewEvents {
public:
    CView();
    ~CView() override;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Makes the view's window as the client area of frame.
    bool Create(CFrameWnd& frame, CFramePeer& framePeer);

    // Called when the view is first attached to its document and again whenever the document is
    // reopened from a file. The default repaints the whole view.
    virtual void OnInitialUpdate();
    // Paints the whole view onto pDC, whose origin is the client area's top-left corner.
    virtual void OnDraw(CDC* pDC) = 0;
    // Draws the whole view again at once, through OnDraw, and shows it.
    void InvalidateView() override;

    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);

    // The frame window the view lives in; null before one made it.
    CFrameWnd* GetParentFrame() const { return m_pFrame; }
    CSize GetClientSize() const;
    int GetDevicePixelRatio() const;
    const CPixelSurface& GetSurface() const { return m_surface; }
    CViewPeer* GetPeer() const { return m_pPeer.get(); }

protected:
    // The drawing onto the surface that OnDraw and the client drawing surfaces use: the view's
    // palette and pictures over GetSurface().
    virtual CDC& SurfaceDC() = 0;
    CPixelSurface& Surface() { return m_surface; }
    // The size the drawing needs; the surface covers it and the client area, whichever is larger.
    virtual CSize GetDrawingSize() const { return {}; }

private:
    friend class CClientDC;
    // Sizes the surface to the client area and the drawing at the window's pixel ratio.
    void PrepareSurface();
    void OnMouseDown(MouseButton button, CPoint point) override;
    void OnMouseUp(MouseButton button, CPoint point) override;
    void OnSize() override;
    const CPixelSurface& Pixels() const override { return m_surface; }

    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<CViewPeer> m_pPeer;
    CPixelSurface m_surface;
    // The size last asked of the surface, which it may have failed to take.
    struct SurfaceSize {
        int width = 0;
        int height = 0;
        int ratio = 1;
        friend bool operator==(const SurfaceSize&, const SurfaceSize&) = default;
    } m_surfaceSize;
    int m_nOpenDCs = 0;
};

// A drawing surface for a view's client area, obtained for one operation: it draws onto the
// view's surface, and when the last one open is released, what changed is shown at once.
class CClientDC final : public CDC {
public:
    explicit CClientDC(CView* pView);
    ~CClientDC() override;
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    void FillSolidRect(const CRect& rect, int colour) override { m_dc.FillSolidRect(rect, colour); }
    void DrawPicture(int picture, CPoint at) override { m_dc.DrawPicture(picture, at); }
    CRect TakeChangedRect() override { return m_dc.TakeChangedRect(); }

private:
    CView& m_view;
    CDC& m_dc;
};
