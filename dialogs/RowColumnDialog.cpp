// The Board size dialog.
#include "RowColumnDialog.h"

#include "framework/Dialog.h"
#include "model/PrismelDoc.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

CRowColumnDialog::CRowColumnDialog(CView* pParent)
    : CDialog(LoadDialogTemplate(IDD_ROW_COLUMN), pParent) {}

void CRowColumnDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROWS_SPIN, m_spinRows);
    DDX_Control(pDX, IDC_COLUMNS_SPIN, m_spinColumns);
    DDX_Text(pDX, IDC_COLUMNS_TEXT, m_strColumns);
    DDV_MaxChars(pDX, m_strColumns, 2);
    DDX_Text(pDX, IDC_ROWS_TEXT, m_strRows);
    DDV_MaxChars(pDX, m_strRows, 2);
}

bool CRowColumnDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_spinRows.BindText(&m_strRows, MinBoardSize, MaxBoardSize);
    m_spinColumns.BindText(&m_strColumns, MinBoardSize, MaxBoardSize);
    return true;
}
