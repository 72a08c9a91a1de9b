// The Marble setup dialog.
#include "MarbleSetupDialog.h"

#include "framework/Dialog.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

namespace {

constexpr int MaxCount = 9;

// Each kind's members, indexed by CellCode: red, blue, green, yellow, magenta, cyan, white, black.
struct KindMembers {
    CSpinScrollBar CMarbleSetupDialog::*spinner;
    CString CMarbleSetupDialog::*count;
};

constexpr KindMembers Kinds[] = {
    {&CMarbleSetupDialog::m_spinRed, &CMarbleSetupDialog::m_strRed},
    {&CMarbleSetupDialog::m_spinBlue, &CMarbleSetupDialog::m_strBlue},
    {&CMarbleSetupDialog::m_spinGreen, &CMarbleSetupDialog::m_strGreen},
    {&CMarbleSetupDialog::m_spinYellow, &CMarbleSetupDialog::m_strYellow},
    {&CMarbleSetupDialog::m_spinMagenta, &CMarbleSetupDialog::m_strMagenta},
    {&CMarbleSetupDialog::m_spinCyan, &CMarbleSetupDialog::m_strCyan},
    {&CMarbleSetupDialog::m_spinWhite, &CMarbleSetupDialog::m_strWhite},
    {&CMarbleSetupDialog::m_spinBlack, &CMarbleSetupDialog::m_strBlack},
};

}  // namespace

CMarbleSetupDialog::CMarbleSetupDialog(CView* pParent)
    : CDialog(LoadDialogTemplate(IDD_MARBLE_SETUP), pParent),
      m_strBlack("1"),
      m_strBlue("1"),
      m_strCyan("1"),
      m_strGreen("1"),
      m_strMagenta("1"),
      m_strRed("1"),
      m_strWhite("1"),
      m_strYellow("1") {}

CString& CMarbleSetupDialog::CountText(int kind) { return this->*Kinds[kind].count; }

void CMarbleSetupDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_YELLOW_SPIN, m_spinYellow);
    DDX_Control(pDX, IDC_WHITE_SPIN, m_spinWhite);
    DDX_Control(pDX, IDC_RED_SPIN, m_spinRed);
    DDX_Control(pDX, IDC_MAGENTA_SPIN, m_spinMagenta);
    DDX_Control(pDX, IDC_GREEN_SPIN, m_spinGreen);
    DDX_Control(pDX, IDC_CYAN_SPIN, m_spinCyan);
    DDX_Control(pDX, IDC_BLUE_SPIN, m_spinBlue);
    DDX_Control(pDX, IDC_BLACK_SPIN, m_spinBlack);
    DDX_Text(pDX, IDC_BLACK_COUNT, m_strBlack);
    DDX_Text(pDX, IDC_BLUE_COUNT, m_strBlue);
    DDX_Text(pDX, IDC_CYAN_COUNT, m_strCyan);
    DDX_Text(pDX, IDC_GREEN_COUNT, m_strGreen);
    DDX_Text(pDX, IDC_MAGENTA_COUNT, m_strMagenta);
    DDX_Text(pDX, IDC_RED_COUNT, m_strRed);
    DDX_Text(pDX, IDC_WHITE_COUNT, m_strWhite);
    DDX_Text(pDX, IDC_YELLOW_COUNT, m_strYellow);
}

bool CMarbleSetupDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const KindMembers& kind : Kinds) {
        (this->*kind.spinner).BindText(&(this->*kind.count), 0, MaxCount);
    }
    return true;
}
