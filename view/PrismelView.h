// The board view, for now a plain grey area of the board's size that fills the frame's client
// area. The board itself is drawn by the next version of this class.
#pragma once

#include "framework/ScrollView.h"

class CPrismelDoc;

class CPrismelView : public CScrollView {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    CPrismelDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
};
