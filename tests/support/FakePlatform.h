// A platform without a toolkit for tests of the portable layer: its peers keep what they are told
// in plain members, and a test plays the player by calling the events they were given.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkIds.h"
#include "framework/Platform.h"
#include "view/BitmapTable.h"

class FakeViewPeer : public CViewPeer {
public:
    explicit FakeViewPeer(CViewEvents& viewEvents) : events(viewEvents) {}
    CSize GetClientSize() const override { return clientSize; }
    int GetDevicePixelRatio() const override { return ratio; }
    void Present(const CRect& rect) override { presented.push_back(rect); }

    CViewEvents& events;
    CSize clientSize;
    int ratio = 1;
    std::vector<CRect> presented;
};

class FakeFramePeer : public CFramePeer {
public:
    explicit FakeFramePeer(CFrameEvents& frameEvents) : events(frameEvents) {}
    void SetTitle(const std::string& text) override { title = text; }
    void SetIcon(UINT id) override { icon = id; }
    void SetMenu(const MenuResource& resource) override { menu = &resource; }
    void CheckMenuItem(UINT command, bool checked) override { checks[command] = checked; }
    void SetAccelerators(const AcceleratorTableResource& table) override { keys = &table; }
    void SetStatusPanes(std::span<const CPaneLayout> layouts) override {
        panes.assign(layouts.begin(), layouts.end());
        paneTexts.assign(layouts.size(), {});
    }
    void SetPaneText(int index, const std::string& text) override {
        paneTexts.at(static_cast<std::size_t>(index)) = text;
    }
    std::unique_ptr<CViewPeer> CreateView(CViewEvents& viewEvents) override {
        auto peer = std::make_unique<FakeViewPeer>(viewEvents);
        view = peer.get();
        return peer;
    }
    // The view's client area takes what it is asked for, as far as the fake screen allows.
    void FitClientArea(CSize size) override {
        if (view) {
            view->clientSize = {std::min(size.cx, screen.cx), std::min(size.cy, screen.cy)};
            view->events.OnSize();
        }
    }
    void RecalcLayout() override {}
    void Show() override { shown = true; }

    CFrameEvents& events;
    std::string title;
    UINT icon = 0;
    const MenuResource* menu = nullptr;
    const AcceleratorTableResource* keys = nullptr;
    std::map<UINT, bool> checks;
    std::vector<CPaneLayout> panes;
    std::vector<std::string> paneTexts;
    FakeViewPeer* view = nullptr;
    CSize screen{100000, 100000};
    bool shown = false;
};

class FakeDialogPeer : public CDialogPeer {
public:
    FakeDialogPeer(CDialogEvents& dialogEvents, const DialogTemplate& made)
        : events(dialogEvents), dialog(made) {
        for (const DialogControl& control : made.controls) {
            if (!texts.contains(control.id)) {
                texts[control.id] = control.text;
            }
        }
    }
    DialogBaseUnits GetBaseUnits() const override { return {6, 13}; }
    bool HasItem(int id) const override { return texts.contains(id); }
    void SetItemText(int id, const std::string& text) override {
        if (HasItem(id)) {
            texts[id] = text;
        }
    }
    std::string GetItemText(int id) const override { return HasItem(id) ? texts.at(id) : std::string(); }
    void SetFocus(int id) override { focus = id; }
    // The player's turn: whileOpen acts through the events, which end the dialog.
    int RunModal() override;
    void EndModal(int value) override {
        result = value;
        ended = true;
    }

    CDialogEvents& events;
    const DialogTemplate& dialog;
    std::map<int, std::string> texts;
    int focus = 0;
    int result = IDCANCEL;
    bool ended = false;
};

class FakePlatform : public CPlatform {
public:
    FakePlatform() { AfxSetPlatform(this); }
    ~FakePlatform() override { AfxSetPlatform(nullptr); }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    int Run() override { return quitStatus; }
    void Quit(int status) override {
        quitStatus = status;
        quit = true;
    }
    std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT windowStyle) override {
        style = windowStyle;
        auto peer = std::make_unique<FakeFramePeer>(events);
        frame = peer.get();
        return peer;
    }
    std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                              CFramePeer* owner) override {
        dialogOwner = owner;
        return std::make_unique<FakeDialogPeer>(events, dialog);
    }
    int ShowMessageBox(CFramePeer*, const std::string&, const std::string& text, UINT) override {
        boxes.push_back(text);
        return IDOK;
    }
    std::optional<std::string> PromptFileName(CFramePeer*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    // Every bitmap is a single colour made from its id, drawn at any ratio.
    CPixels LoadBitmap(UINT id, int ratio) override;

    // What the open dialog's player does; it must end the dialog through the peer's events.
    std::function<void(FakeDialogPeer&)> whileDialogOpen;

    FakeFramePeer* frame = nullptr;
    CFramePeer* dialogOwner = nullptr;
    UINT style = 0;
    std::vector<std::string> boxes;
    int quitStatus = 0;
    bool quit = false;
};

inline int FakeDialogPeer::RunModal() {
    auto* platform = dynamic_cast<FakePlatform*>(&AfxGetPlatform());
    if (platform && platform->whileDialogOpen) {
        platform->whileDialogOpen(*this);
    }
    return ended ? result : IDCANCEL;
}

inline CPixels FakePlatform::LoadBitmap(UINT id, int ratio) {
    const auto entry =
        std::find_if(BitmapIds.begin(), BitmapIds.end(), [id](const BitmapEntry& e) { return e.id == id; });
    if (entry == BitmapIds.end()) {
        return {};
    }
    CPixels picture{entry->width * ratio, entry->height * ratio, {}};
    picture.data.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height),
                        MakePixel(static_cast<int>(id & 0xff), ratio, 0));
    return picture;
}
