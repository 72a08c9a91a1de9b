; The Windows installer of Prismel: installs for the current player only, without administrator
; rights, into %LOCALAPPDATA%\Programs\Prismel, with a Start-menu entry and an uninstaller.
; tools/package-windows.sh builds it with makensis, defining
;   VERSION  (1.0.0.1)   STAGE  (folder holding prismel.exe, README.txt, LICENSE.txt)   OUTFILE
;   COPYRIGHT (the licence's copyright line)
; The registry gains one key, the uninstaller's entry in the player's list of installed apps
; (HKCU, removed by the uninstaller): without it a per-user install could only be removed by
; finding uninstall.exe by hand.

; A 64-bit installer for the 64-bit program; it runs where the program runs (so does a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismel"

Name "Prismel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Prismel"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Prismel"
VIAddVersionKey /LANG=1033 "FileDescription" "Prismel installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Prismel"
  SetOutPath "$INSTDIR"
  File "${STAGE}/prismel.exe"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Prismel.lnk" "$INSTDIR\prismel.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Prismel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Prismel developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\prismel.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Prismel.lnk"
  Delete "$INSTDIR\prismel.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folders and the key above ours too, when the install made them and nothing else uses
  ; them (RMDir and /ifempty leave them otherwise).
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
