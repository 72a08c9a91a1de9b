// A platform without a toolkit for tests of the portable layer: its peers keep what they are told
// in plain members, and a test plays the player by calling the events they were given.
//
// Its modal windows end in one of two ways. By default each runs as in a modal loop of its own:
// the dialog's player (whileDialogOpen) acts before ShowModal returns, a box is closed with OK
// and a prompt cancelled at once. With answerLater, as on the page: every modal call returns at
// once with its window still up, and the test ends it (CloseBox, AnswerPrompt, the dialog's
// events); what a window's end owes is done when the test gives the loop its turn (RunLoop).
#pragma once

#include <algorithm>
#include <deque>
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

class FakePlatform;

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
    void ShowModal(CCompletion<int> done) override;
    void EndModal(int value) override;
    ~FakeDialogPeer() override;

    FakePlatform* platform = nullptr;  // the one that made it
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
    // Every pending window ends with the loop: its completion is dropped, never called.
    void Quit(int status) override {
        quitStatus = status;
        quit = true;
        auto boxesLeft = std::move(pendingBoxes);
        auto promptsLeft = std::move(pendingPrompts);
        auto dialogsLeft = std::move(shownDialogs);
        auto postedLeft = std::move(posted);
        pendingBoxes.clear();
        pendingPrompts.clear();
        shownDialogs.clear();
        posted.clear();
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
        auto peer = std::make_unique<FakeDialogPeer>(events, dialog);
        peer->platform = this;
        return peer;
    }
    void ShowMessageBox(CFramePeer*, const std::string&, const std::string& text, UINT,
                        CCompletion<int> done) override {
        boxes.push_back(text);
        if (answerLater) {
            pendingBoxes.push_back(std::move(done));
        } else {
            done(IDOK);
        }
    }
    void PromptFileName(CFramePeer*, const FileDialogRequest& request, CCompletion<FileName> done) override {
        prompts.push_back(request);
        if (answerLater) {
            pendingPrompts.push_back(std::move(done));
        } else {
            done(std::nullopt);
        }
    }
    // Every bitmap is a single colour made from its id, drawn at any ratio.
    CPixels LoadBitmap(UINT id, int ratio) override;

    // What the open dialog's player does; it must end the dialog through the peer's events.
    std::function<void(FakeDialogPeer&)> whileDialogOpen;

    // With answerLater: the box up front closes with OK, the oldest prompt gets answer, each
    // once the loop has its turn; RunLoop gives it that turn.
    void CloseBox() {
        Post([done = TakeFront(pendingBoxes)] { done(IDOK); });
        RunLoop();
    }
    void AnswerPrompt(FileName answer) {
        Post([done = TakeFront(pendingPrompts), answer] { done(answer); });
        RunLoop();
    }
    void RunLoop() {
        while (!posted.empty() && !quit) {
            const std::function<void()> next = TakeFront(posted);
            next();
        }
    }
    void Post(std::function<void()> work) { posted.push_back(std::move(work)); }
    // The modal windows pending, as answerLater leaves them.
    std::size_t Pending() const { return pendingBoxes.size() + pendingPrompts.size() + shownDialogs.size(); }

    FakeFramePeer* frame = nullptr;
    CFramePeer* dialogOwner = nullptr;
    UINT style = 0;
    std::vector<std::string> boxes;
    std::vector<FileDialogRequest> prompts;
    int quitStatus = 0;
    bool quit = false;
    bool answerLater = false;
    std::deque<CCompletion<int>> pendingBoxes;
    std::deque<CCompletion<FileName>> pendingPrompts;
    std::map<FakeDialogPeer*, CCompletion<int>> shownDialogs;  // with answerLater
    std::deque<std::function<void()>> posted;

private:
    template <class T>
    static T TakeFront(std::deque<T>& queue) {
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
};

inline void FakeDialogPeer::ShowModal(CCompletion<int> done) {
    if (platform && platform->answerLater) {
        platform->shownDialogs[this] = std::move(done);
        return;
    }
    if (platform && platform->whileDialogOpen) {
        platform->whileDialogOpen(*this);
    }
    done(ended ? result : IDCANCEL);
}

inline void FakeDialogPeer::EndModal(int value) {
    result = value;
    ended = true;
    if (platform && platform->answerLater) {
        if (const auto shown = platform->shownDialogs.find(this); shown != platform->shownDialogs.end()) {
            platform->Post([done = shown->second, value] { done(value); });
            platform->shownDialogs.erase(shown);
        }
    }
}

inline FakeDialogPeer::~FakeDialogPeer() {
    if (platform) {
        platform->shownDialogs.erase(this);
    }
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
