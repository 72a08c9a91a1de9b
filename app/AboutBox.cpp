// The About box.
#include "AboutBox.h"

#include "res/DialogTemplates.h"
#include "res/resource.h"

CAboutBox::CAboutBox(QWidget* parent) : CDialog(LoadDialogTemplate(IDD_ABOUTBOX), parent) {}
