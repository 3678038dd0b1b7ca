; The word lists in words\ as a teacher may change them: an install, a reinstall, an upgrade
; or an uninstall replaces or removes a list only while it is the one an install put there,
; as Debian treats changed configuration files. A copy of each list as installed is kept in
; ${INSTALLED_LISTS}\ to tell the two apart; a list changed since, or one that was there
; before any install, stays as it is, and this version's copy goes beside it as <name>.new.
; The names of the lists kept are gathered in $KeptLists, one a line, for the message.

!define INSTALLED_LISTS "installed-lists"
Var KeptLists

; For the installer ("") or the uninstaller ("un.").
!macro QUORBLE_SAME_FILES_FUNCTION PREFIX
; Push A, push B, call: pops them and pushes 1 when both files exist and hold the same
; bytes, else 0.
Function ${PREFIX}QuorbleSameFiles
  Exch $1
  Exch
  Exch $0
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $6 0
  ClearErrors
  FileOpen $2 "$0" r
  ${IfNot} ${Errors}
    FileOpen $3 "$1" r
    ${IfNot} ${Errors}
      FileSeek $2 0 END $4
      FileSeek $3 0 END $5
      ${If} $4 == $5
        FileSeek $2 0 SET
        FileSeek $3 0 SET
        StrCpy $6 1
        ${Do}
          ClearErrors
          FileReadByte $2 $4
          ${If} ${Errors}
            ${ExitDo}
          ${EndIf}
          FileReadByte $3 $5
          ${If} $4 != $5
            StrCpy $6 0
            ${ExitDo}
          ${EndIf}
        ${Loop}
      ${EndIf}
      FileClose $3
    ${EndIf}
    FileClose $2
  ${EndIf}
  StrCpy $0 $6
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Exch
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro QUORBLE_SAME_FILES_FUNCTION ""
!insertmacro QUORBLE_SAME_FILES_FUNCTION "un."

; Push the name of a list, call: pushes what the install does with this version's copy,
; now in $PLUGINSDIR\lists: "list" to install it under its name, "new" to put it beside
; a list that is the user's, "none" when the installed list already is this version's.
Function QuorbleListAction
  Exch $0
  Push $1
  StrCpy $1 "list"
  ${If} ${FileExists} "$INSTDIR\words\$0"
    ; Our .new of an earlier install goes, to be written again if still needed.
    Push "$INSTDIR\words\$0.new"
    Push "$INSTDIR\${INSTALLED_LISTS}\$0"
    Call QuorbleSameFiles
    Pop $1
    ${If} $1 == 1
      Delete "$INSTDIR\words\$0.new"
    ${EndIf}
    Push "$INSTDIR\words\$0"
    Push "$PLUGINSDIR\lists\$0"
    Call QuorbleSameFiles
    Pop $1
    ${If} $1 == 1
      StrCpy $1 "none"
    ${Else}
      Push "$INSTDIR\words\$0"
      Push "$INSTDIR\${INSTALLED_LISTS}\$0"
      Call QuorbleSameFiles
      Pop $1
      ${If} $1 == 1
        StrCpy $1 "list"
      ${Else}
        StrCpy $1 "new"
        StrCpy $KeptLists "$KeptLists$INSTDIR\words\$0$\r$\n"
        DetailPrint "Kept $INSTDIR\words\$0, changed since it was installed; this version's is $0.new"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; Push the name of a list, call: removes it, and its .new, where they are as installed.
Function un.QuorbleRemoveList
  Exch $0
  Push $1
  ${If} ${FileExists} "$INSTDIR\${INSTALLED_LISTS}\$0"
    Push "$INSTDIR\words\$0.new"
    Push "$INSTDIR\${INSTALLED_LISTS}\$0"
    Call un.QuorbleSameFiles
    Pop $1
    ${If} $1 == 1
      Delete "$INSTDIR\words\$0.new"
    ${EndIf}
    Push "$INSTDIR\words\$0"
    Push "$INSTDIR\${INSTALLED_LISTS}\$0"
    Call un.QuorbleSameFiles
    Pop $1
    ${If} $1 == 1
      Delete "$INSTDIR\words\$0"
    ${EndIf}
    Delete "$INSTDIR\${INSTALLED_LISTS}\$0"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\words\$0"
    StrCpy $KeptLists "$KeptLists$INSTDIR\words\$0$\r$\n"
    DetailPrint "Kept $INSTDIR\words\$0, changed since it was installed"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; In the install section, for each list of words\ (the file name without a folder).
!macro QUORBLE_INSTALL_LIST NAME
  InitPluginsDir
  SetOutPath "$PLUGINSDIR\lists"
  File "${STAGE}\words\${NAME}"
  SetOutPath "$INSTDIR\words"
  Push "${NAME}"
  Call QuorbleListAction
  Pop $0
  ${If} $0 == "list"
    File "${STAGE}\words\${NAME}"
  ${ElseIf} $0 == "new"
    File "/oname=${NAME}.new" "${STAGE}\words\${NAME}"
  ${EndIf}
  SetOutPath "$INSTDIR\${INSTALLED_LISTS}"
  File "${STAGE}\words\${NAME}"
!macroend

; In the uninstall section, for each list of words\.
!macro QUORBLE_REMOVE_LIST NAME
  Push "${NAME}"
  Call un.QuorbleRemoveList
!macroend
