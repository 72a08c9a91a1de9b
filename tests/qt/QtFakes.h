// Stand-ins for the portable side that record what the Qt backend tells them.
#pragma once

#include <set>
#include <vector>

#include "framework/FrameworkIds.h"
#include "framework/Platform.h"

class CRecordingFrame final : public CFrameEvents {
public:
    void OnCommand(UINT id) override { commands.push_back(id); }
    CMenuItemState OnUpdateMenuItem(UINT id) override {
        updated.push_back(id);
        return {!disabled.count(id), checked.count(id) != 0};
    }
    void OnMenuSelect(UINT id) override { selected.push_back(id); }
    void OnClose() override { ++closes; }

    std::set<UINT> disabled;
    std::set<UINT> checked;
    std::vector<UINT> commands;
    std::vector<UINT> updated;
    std::vector<UINT> selected;
    int closes = 0;
};

// A view whose surface covers its client area, in one colour.
class CPlainView final : public CViewEvents {
public:
    void OnMouseDown(MouseButton button, CPoint point) override { presses.push_back({button, point}); }
    void OnMouseUp(MouseButton button, CPoint point) override { releases.push_back({button, point}); }
    void OnSize() override {
        ++sizes;
        if (peer) {
            const CSize size = peer->GetClientSize();
            surface.Resize(size.cx, size.cy, peer->GetDevicePixelRatio());
            surface.Fill({0, 0, size.cx, size.cy}, colour);
            surface.TakeChanged();
        }
    }
    const CPixelSurface& Pixels() const override { return surface; }

    struct Click {
        MouseButton button;
        CPoint point;
    };
    CViewPeer* peer = nullptr;
    CPixelSurface surface;
    Pixel colour = MakePixel(10, 20, 30);
    std::vector<Click> presses;
    std::vector<Click> releases;
    int sizes = 0;
};

// A dialog that ends itself on OK and Cancel, as the portable side's does.
class CRecordingDialog final : public CDialogEvents {
public:
    void OnCommand(int id) override {
        commands.push_back(id);
        if (peer && (id == IDOK || id == IDCANCEL)) {
            peer->EndModal(id);
        }
    }
    void OnScroll(int id, UINT code, UINT position) override { scrolls.push_back({id, code, position}); }

    struct Scroll {
        int id;
        UINT code;
        UINT position;
    };
    CDialogPeer* peer = nullptr;
    std::vector<int> commands;
    std::vector<Scroll> scrolls;
};
