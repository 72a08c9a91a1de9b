// A platform in front of the program's own that keeps track of the dialogs it makes while they
// are open, so that a test can reach a dialog that a command handler makes and runs itself.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>

#include "framework/Platform.h"
#include "platform/qt/QtTestAccess.h"

class DialogWatch final : public CPlatform {
public:
    // Stands in for the current platform while it lives; everything goes on to that one. Whatever
    // looks for the Qt platform itself behind AfxGetPlatform() (QtFileDialogWidget) finds this.
    DialogWatch() : m_inner(AfxGetPlatform()) { AfxSetPlatform(this); }
    ~DialogWatch() override { AfxSetPlatform(&m_inner); }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // The open dialog whose window is window; null when it is none of them.
    CDialogPeer* PeerOf(const QWidget* window) const {
        const auto open = std::find_if(m_open.begin(), m_open.end(), [window](CDialogPeer* peer) {
            return QtDialogWidget(peer) == window;
        });
        return open == m_open.end() ? nullptr : *open;
    }

    int Run() override { return m_inner.Run(); }
    void Quit(int status) override { m_inner.Quit(status); }
    std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT style) override {
        return m_inner.CreateFrame(events, style);
    }
    std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                              CFramePeer* owner) override {
        std::unique_ptr<CDialogPeer> peer = m_inner.CreateDialog(events, dialog, owner);
        if (!peer) {
            return peer;
        }
        m_open.push_back(peer.get());
        return std::make_unique<Watched>(*this, std::move(peer));
    }
    void ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text, UINT type,
                        CCompletion<int> done) override {
        m_inner.ShowMessageBox(owner, caption, text, type, std::move(done));
    }
    void PromptFileName(CFramePeer* owner, const FileDialogRequest& request, CCompletion<FileName> done) override {
        m_inner.PromptFileName(owner, request, std::move(done));
    }
    CPixels LoadBitmap(UINT id, int ratio) override { return m_inner.LoadBitmap(id, ratio); }

private:
    // The dialog's own peer, handed on unchanged; it leaves the watch when the dialog lets it go.
    class Watched final : public CDialogPeer {
    public:
        Watched(DialogWatch& watch, std::unique_ptr<CDialogPeer> peer) : m_watch(watch), m_peer(std::move(peer)) {}
        ~Watched() override { std::erase(m_watch.m_open, m_peer.get()); }
        Watched(const Watched&) = delete;
        Watched& operator=(const Watched&) = delete;

        DialogBaseUnits GetBaseUnits() const override { return m_peer->GetBaseUnits(); }
        bool HasItem(int id) const override { return m_peer->HasItem(id); }
        void SetItemText(int id, const std::string& text) override { m_peer->SetItemText(id, text); }
        std::string GetItemText(int id) const override { return m_peer->GetItemText(id); }
        void SetFocus(int id) override { m_peer->SetFocus(id); }
        void ShowModal(CCompletion<int> done) override { m_peer->ShowModal(std::move(done)); }
        void EndModal(int result) override { m_peer->EndModal(result); }

    private:
        DialogWatch& m_watch;
        std::unique_ptr<CDialogPeer> m_peer;
    };

    CPlatform& m_inner;
    std::vector<CDialogPeer*> m_open;
};
