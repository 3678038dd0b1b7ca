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
; Without elevation, whatever MultiUser asked for: the per-user install needs no rights, and
; the all-users one starts itself again with them (QUORBLE_ELEVATE_FOR_ALL_USERS).
RequestExecutionLevel user
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinVer.nsh
!include lists.nsh

!define MUI_ICON "quorble.ico"
!define MUI_UNICON "quorble.ico"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunGame

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; In Windows' display language where it is one of these, else English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
;  NSIS's Luxembourgish has no texts for the page that asks for whom to install: ours,
;  defined before the language file, which takes a text already defined as its own.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Benotzer auswielen"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Wielt d'Benotzer aus, fir déi Dir $(^NameDA) installéiere wëllt."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Wielt aus, ob Dir $(^NameDA) nëmme fir Iech selwer oder fir all d'Benotzer vun dësem Computer installéiere wëllt. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Installatioun fir all d'Benotzer vun dësem Computer"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Installatioun nëmme fir mech"
!insertmacro MUI_LANGUAGE "Luxembourgish"

LangString ListsKept ${LANG_ENGLISH} "These word lists were changed after they were installed, so they were kept. This version's lists were put beside them, with .new added to the name:"
LangString ListsKept ${LANG_GERMAN} "Diese Wortlisten wurden nach der Installation geändert und deshalb behalten. Die Listen dieser Version liegen daneben, mit .new am Ende des Namens:"
LangString ListsKept ${LANG_FRENCH} "Ces listes de mots ont été modifiées après leur installation : elles ont été gardées. Les listes de cette version sont à côté, avec .new à la fin du nom :"
LangString ListsKept ${LANG_LUXEMBOURGISH} "Dës Wuertlëschte goufen no der Installatioun geännert an dofir behalen. D'Lëschte vun dëser Versioun leien dernieft, mat .new um Enn vum Numm:"
LangString GameRunning ${LANG_ENGLISH} "${NAME} is running. Close the game, then press Retry."
LangString GameRunning ${LANG_GERMAN} "${NAME} läuft noch. Beenden Sie das Spiel und klicken Sie dann auf Wiederholen."
LangString GameRunning ${LANG_FRENCH} "${NAME} est en cours d'exécution. Fermez le jeu, puis cliquez sur Réessayer."
LangString GameRunning ${LANG_LUXEMBOURGISH} "${NAME} leeft nach. Maacht d'Spill zou a probéiert et dann nach eng Kéier."
LangString ListsLeft ${LANG_ENGLISH} "These word lists were changed after they were installed, so they were left in place, in $INSTDIR\words:"
LangString ListsLeft ${LANG_GERMAN} "Diese Wortlisten wurden nach der Installation geändert und deshalb in $INSTDIR\words gelassen:"
LangString ListsLeft ${LANG_FRENCH} "Ces listes de mots ont été modifiées après leur installation : elles sont restées dans $INSTDIR\words :"
LangString ListsLeft ${LANG_LUXEMBOURGISH} "Dës Wuertlëschte goufen no der Installatioun geännert an dofir an $INSTDIR\words gelooss:"
; Qt 6.4 runs on 64-bit Windows 10 from version 1809 (build 17763) on.
LangString NeedsWindows ${LANG_ENGLISH} "${NAME} needs 64-bit Windows 10, version 1809 or later."
LangString NeedsWindows ${LANG_GERMAN} "${NAME} benötigt ein 64-Bit-Windows 10, Version 1809 oder neuer."
LangString NeedsWindows ${LANG_FRENCH} "${NAME} nécessite Windows 10 64 bits, version 1809 ou ultérieure."
LangString NeedsWindows ${LANG_LUXEMBOURGISH} "${NAME} brauch e 64-Bit-Windows 10, Versioun 1809 oder méi nei."

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"


; /AllUsers without administrator rights: the same program started again, asking for them
; (Windows' consent prompt); this one ends.
!macro QUORBLE_ELEVATE_FOR_ALL_USERS PROGRAM
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      ExecShell "runas" "${PROGRAM}" "$0"
      Quit
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
  ${OrIfNot} ${AtLeastBuild} 17763
    MessageBox MB_OK|MB_ICONSTOP "$(NeedsWindows)" /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
  SetRegView 64
  !insertmacro QUORBLE_ELEVATE_FOR_ALL_USERS "$EXEPATH"
  !insertmacro MULTIUSER_INIT
FunctionEnd

; The finish page's "Run Quorble": never with the installer's administrator rights. An
; elevated installer has Explorer start it, as the user who is logged on.
Function RunGame
  SetOutPath "$INSTDIR"
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\quorble.exe"'
  ${Else}
    Exec '"$INSTDIR\quorble.exe"'
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro QUORBLE_ELEVATE_FOR_ALL_USERS "$INSTDIR\uninstall.exe"
  !insertmacro MULTIUSER_UNINIT
  Call un.QuorbleGameClosed
FunctionEnd

; Waits, asking, until the installed game is not running: a running program cannot be
; removed. Nothing is removed before. A silent uninstall with the game running removes
; nothing and ends with status 2.
Function un.QuorbleGameClosed
  ${DoWhile} ${FileExists} "$INSTDIR\quorble.exe"
    ; Windows lets no one write to a running program's file.
    ClearErrors
    FileOpen $0 "$INSTDIR\quorble.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${ExitDo}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
    again:
  ${Loop}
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
  ; Started again since the question: the program goes first, and if it cannot, nothing does.
  ${Do}
    ClearErrors
    Delete "$INSTDIR\quorble.exe"
    ${IfNot} ${Errors}
      ${ExitDo}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    retry:
  ${Loop}
  Delete "$SMPROGRAMS\${NAME}.lnk"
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
