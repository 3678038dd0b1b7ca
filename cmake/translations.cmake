# The window's texts in German, French and Luxembourgish: the Qt Linguist files under
# translations/, compiled by lrelease into the front end as resources under :/i18n, so the
# installed game, the build tree and a Windows build all carry them. lrelease and lupdate
# are the host's (Debian's qt6-l10n-tools): a Qt built for Windows brings no tools of its own.
set(QUORBLE_LANGUAGES de fr lb CACHE INTERNAL "the window's languages beside English")
find_program(QUORBLE_LRELEASE NAMES lrelease lrelease-qt6
             HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec REQUIRED)
find_program(QUORBLE_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec)

set(QUORBLE_TS_DIR ${PROJECT_SOURCE_DIR}/translations CACHE INTERNAL "")
# The core marks its texts with a marker of its own, read as QT_TRANSLATE_NOOP. No source
# lines are kept: they would change with every edit of the code.
set(QUORBLE_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=QUORBLE_TEXT -locations none
    CACHE INTERNAL "")
set(QUORBLE_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/src/core ${PROJECT_SOURCE_DIR}/src/app
    ${PROJECT_SOURCE_DIR}/main.cpp CACHE INTERNAL "")

function(quorble_add_translations target)
  set(qm_files)
  set(ts_files)
  foreach(language ${QUORBLE_LANGUAGES})
    set(ts ${QUORBLE_TS_DIR}/quorble_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/quorble_${language}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${QUORBLE_LRELEASE} -silent ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
    list(APPEND ts_files ${ts})
  endforeach()
  # Compiled in by the target's AUTORCC, as the icons are; its code pulls the resource in
  # with Q_INIT_RESOURCE(translations).
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/i18n/translations.qrc)
  set(entries "")
  foreach(language ${QUORBLE_LANGUAGES})
    string(APPEND entries "    <file>quorble_${language}.qm</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  target_sources(${target} PRIVATE ${qrc} ${qm_files})
  # Brings the files in step with the sources: new texts come in unfinished for a translator.
  if(QUORBLE_LUPDATE)
    add_custom_target(update_translations
                      COMMAND ${QUORBLE_LUPDATE} ${QUORBLE_LUPDATE_OPTIONS}
                              ${QUORBLE_LUPDATE_SOURCES} -ts ${ts_files}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  endif()
endfunction()
