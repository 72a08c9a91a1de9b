// The About box.
#include "AboutBox.h"

#include "res/DialogTemplates.h"
#include "res/resource.h"

CAboutBox::CAboutBox(CView* pParent) : CDialog(LoadDialogTemplate(IDD_ABOUTBOX), pParent) {}
