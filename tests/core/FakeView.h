// A view for tests of the document side: it records every update it is sent.
#pragma once

#include <vector>

#include "framework/Document.h"

class CFakeView : public CDocumentView {
public:
    struct Update {
        CDocumentView* sender;
        long hint;
        CObject* hintObject;
    };

    void OnUpdate(CDocumentView* sender, long hint, CObject* hintObject) override {
        m_updates.push_back({sender, hint, hintObject});
        CDocumentView::OnUpdate(sender, hint, hintObject);
    }
    void InvalidateView() override { ++m_nInvalidated; }

    std::vector<Update> m_updates;
    int m_nInvalidated = 0;
};
