// The object side of a dialog's scroll bar.
#include "framework/ScrollBar.h"

const CRuntimeClass CScrollBar::RuntimeClass{"CScrollBar", &CObject::RuntimeClass, nullptr};

void CScrollBar::VScroll(UINT, UINT) {}
