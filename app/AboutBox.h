// The About box: dialog template 100 and nothing else.
#pragma once

#include "framework/Dialog.h"

class CAboutBox : public CDialog {
public:
    explicit CAboutBox(CView* pParent = nullptr);
};
