; The 64-bit Windows installer of Quorble (NSIS 3, makensis).
;
;   makensis -DVERSION=1.0.0 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe> \
;            -DSIZE_KB=<its size> -DWORDS_NSH=<lists.nsh> -DLICENCES_NSH=<licences.nsh> \
;            quorble.nsi
; (scripts/build-windows gives them). WORDS_NSH has a line ${QuorbleList} "<name>" for each
; list in words\; LICENCES_NSH the Delete and RMDir lines that remove licences\ by name.
;
; STAGE is the game as `cmake --install` lays it out for Windows: quorble.exe, words\ and
; licences\. Per-user by default (into the user's own programs folder, no administrator
; needed); an administrator may choose every user of the computer (Program Files) on the
; first page, or give /AllUsers or /CurrentUser on the command line. /S installs silently.

!ifndef VERSION | STAGE | OUTFILE | SIZE_KB | WORDS_NSH | LICENCES_NSH
  !error "give -DVERSION=, -DSTAGE=, -DOUTFILE=, -DSIZE_KB=, -DWORDS_NSH= and -DLICENCES_NSH="
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The same input gives the same installer, byte for byte.
SetDatablockOptimize on

!define NAME "Quorble"
!define PUBLISHER "The Quorble developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorble"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; Where an earlier install put it, and in which mode: read back by the installer and the
; uninstaller.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include lists.nsh

!define MUI_ICON "quorble.ico"
!define MUI_UNICON "quorble.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorble.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

LangString ListsKept ${LANG_ENGLISH} "These word lists were changed after they were installed, so they were kept. This version's lists were put beside them, with .new added to the name:"
LangString ListsLeft ${LANG_ENGLISH} "These word lists were changed after they were installed, so they were left in place, in $INSTDIR\words:"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"


Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${NAME} needs 64-bit Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Quorble"
  SetOutPath "$INSTDIR"
  File "${STAGE}\quorble.exe"
  ; A list changed since it was installed is kept; this version's goes beside it.
  StrCpy $KeptLists ""
  !define QuorbleList "!insertmacro QUORBLE_INSTALL_LIST"
  !include "${WORDS_NSH}"
  !undef QuorbleList
  ${If} $KeptLists != ""
    MessageBox MB_OK|MB_ICONINFORMATION "$(ListsKept)$\r$\n$\r$\n$KeptLists" /SD IDOK
  ${EndIf}
  SetOutPath "$INSTDIR\licences"
  File /r "${STAGE}\licences\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the game in its own folder.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\quorble.exe" "" "$INSTDIR\quorble.exe" 0

  ; Apps & features (SHCTX: the current user's or the computer's, as the install mode says).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorble.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\quorble.exe"
  ; The lists it installed, by name, and only as it installed them: a list of the user's own
  ; or one she changed stays.
  StrCpy $KeptLists ""
  !define QuorbleList "!insertmacro QUORBLE_REMOVE_LIST"
  !include "${WORDS_NSH}"
  !undef QuorbleList
  RMDir "$INSTDIR\${INSTALLED_LISTS}"
  RMDir "$INSTDIR\words"
  ${If} $KeptLists != ""
    MessageBox MB_OK|MB_ICONINFORMATION "$(ListsLeft)$\r$\n$\r$\n$KeptLists" /SD IDOK
  ${EndIf}
  !include "${LICENCES_NSH}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: a folder the user chose keeps whatever else is in it.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
