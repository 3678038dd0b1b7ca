# The window's texts in German, French and Luxembourgish: the Qt Linguist files under
# translations/, compiled by lrelease into the front end as resources under :/i18n, so the
# installed game, the build tree and a Windows build all carry them.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(QUORBLE_LANGUAGES de fr lb CACHE INTERNAL "the window's languages beside English")
set(QUORBLE_TS_FILES "")
foreach(language ${QUORBLE_LANGUAGES})
  list(APPEND QUORBLE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/quorble_${language}.ts)
endforeach()
set(QUORBLE_TS_FILES ${QUORBLE_TS_FILES} CACHE INTERNAL "")

function(quorble_add_translations target)
  # lupdate reads the core too: its texts are marked with a marker of its own, read as
  # QT_TRANSLATE_NOOP. No source lines are kept, as they would change with every edit.
  file(GLOB core_sources ${PROJECT_SOURCE_DIR}/src/core/*.cpp ${PROJECT_SOURCE_DIR}/src/core/*.h)
  file(GLOB app_sources ${PROJECT_SOURCE_DIR}/src/app/*.cpp ${PROJECT_SOURCE_DIR}/src/app/*.h)
  qt_add_translations(${target}
    TS_FILES ${QUORBLE_TS_FILES}
    SOURCES ${core_sources} ${app_sources}
    QM_FILES_OUTPUT_VARIABLE qm_files
    LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=QUORBLE_TEXT -locations none -no-obsolete
    LRELEASE_OPTIONS -silent)
  # In rcc's first format, which keeps no file times: the .qm files are made at build time,
  # and any build of one commit gives the same bytes.
  qt_add_resources(${target} "${target}_translations" PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${qm_files} OPTIONS --format-version 1)
endfunction()
