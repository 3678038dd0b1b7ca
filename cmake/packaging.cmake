# Desktop integration and packaging of the quorble program.
#
# On Linux and other freedesktop systems this installs the menu entry, the AppStream metadata and
# the icon theme files under the application id, and configures CPack to build a Debian package.
# On Windows it compiles the icon and the manifest into the executable instead.

set(QUORBLE_APP_ID "io.github.quorble.Quorble")
set(QUORBLE_MAINTAINER "The Quorble developers <quorble@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the packages (Name <e-mail>)")

get_filename_component(_quorble_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_quorble_data "${_quorble_root}/data")

# The six pixel sizes rendered from data/icons/quorble.svg; the Windows .ico carries the same six.
set(QUORBLE_ICON_SIZES 16 32 48 64 128 256)

if(WIN32)
  # Icon group MAINICON, the application manifest (RT_MANIFEST 1) and the version.
  set(_quorble_rc "${_quorble_root}/windows/quorble.rc")
  target_sources(quorble PRIVATE "${_quorble_rc}")
  set_property(SOURCE "${_quorble_rc}" APPEND PROPERTY OBJECT_DEPENDS
               "${_quorble_root}/windows/quorble.ico" "${_quorble_root}/windows/quorble.manifest")
  set_property(SOURCE "${_quorble_rc}" APPEND PROPERTY COMPILE_DEFINITIONS ${QUORBLE_RC_DEFINITIONS})
  # No DLL from the program's folder or the current one.
  quorble_delay_load(quorble)
  # A windowed program: no console window behind the game.
  set_target_properties(quorble PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The manifest comes from the resource script; the linker must not add a second one.
    target_link_options(quorble PRIVATE /MANIFEST:NO)
  endif()

  # Everything linked into quorble.exe has its licence in licences\ beside it, which the
  # installer and the zip carry (scripts/build-windows): the game's own, Qt's with the
  # third-party code built into it (as scripts/build-windows-qt collected them), and the
  # compiler's run-time (GCC's libstdc++ and libgcc, MinGW-w64's CRT and winpthreads), and
  # Qt's translations of its own texts.
  set(_quorble_qt_licences "${QUORBLE_WINDOWS_QT}/share/licenses/qt6-base")
  # A package without them may not be given to anyone: no build without them.
  if(NOT QUORBLE_WINDOWS_QT OR NOT EXISTS "${_quorble_qt_licences}/SOURCE-VERSION")
    message(FATAL_ERROR "Qt's licences not found in ${_quorble_qt_licences} (a Qt for Windows "
                        "from scripts/build-windows-qt collects them)")
  else()
    file(STRINGS "${_quorble_qt_licences}/SOURCE-VERSION" QUORBLE_QT_SOURCE_VERSION
         LIMIT_COUNT 1)
    string(REGEX REPLACE "^qt6-base " "" QUORBLE_QT_SOURCE_VERSION "${QUORBLE_QT_SOURCE_VERSION}")
    install(DIRECTORY "${_quorble_qt_licences}/" DESTINATION licences/qt6-base)
  endif()
  # Qt's source as it was built, given out beside the packages: the README names its files.
  file(GLOB _quorble_qt_source RELATIVE "${QUORBLE_WINDOWS_QT}/share/source/qt6-base"
       "${QUORBLE_WINDOWS_QT}/share/source/qt6-base/qt6-base_*")
  if(NOT _quorble_qt_source MATCHES "\\.dsc")
    message(FATAL_ERROR "Qt's source not found in ${QUORBLE_WINDOWS_QT}/share/source/qt6-base "
                        "(a Qt for Windows from scripts/build-windows-qt keeps it)")
  endif()
  list(SORT _quorble_qt_source)
  list(JOIN _quorble_qt_source "\n      " QUORBLE_QT_SOURCE_FILES)
  # The commit built, whose source archive lies beside the packages (scripts/build-windows).
  execute_process(COMMAND git -C "${_quorble_root}" rev-parse HEAD OUTPUT_VARIABLE QUORBLE_COMMIT
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _quorble_git)
  if(NOT _quorble_git EQUAL 0)
    set(QUORBLE_COMMIT "(not built from a git checkout)")
  endif()
  configure_file("${_quorble_root}/windows/licences.txt.in" licences/README.txt @ONLY)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/licences/README.txt" DESTINATION licences)
  install(FILES "${_quorble_root}/LICENSE" DESTINATION licences/quorble RENAME LICENSE.txt)
  foreach(package gcc-mingw-w64-base mingw-w64-common qt6-translations-l10n)
    set(copyright "/usr/share/doc/${package}/copyright")
    if(EXISTS "${copyright}")
      install(FILES "${copyright}" DESTINATION licences/${package} RENAME copyright.txt)
    else()
      message(FATAL_ERROR "${copyright} not found: the packages would lack its licence")
    endif()
  endforeach()
else()
  install(FILES "${_quorble_data}/${QUORBLE_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_quorble_data}/${QUORBLE_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(size ${QUORBLE_ICON_SIZES})
    install(FILES "${_quorble_data}/icons/${size}/quorble.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${QUORBLE_APP_ID}.png")
  endforeach()
  install(FILES "${_quorble_data}/icons/quorble.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${QUORBLE_APP_ID}.svg")

  # The manual page and the changelog, compressed as Debian keeps them (-n: no name or time
  # stamp inside, so the same sources give the same bytes); the copyright in Debian's
  # machine-readable form.
  set(_quorble_gz_dir "${CMAKE_CURRENT_BINARY_DIR}/compressed")
  set(_quorble_gz "")
  foreach(source quorble.6 debian/changelog)
    get_filename_component(name "${source}" NAME)
    set(out "${_quorble_gz_dir}/${name}.gz")
    add_custom_command(OUTPUT "${out}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${_quorble_gz_dir}"
                       COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh "${_quorble_data}/${source}" "${out}"
                       DEPENDS "${_quorble_data}/${source}" VERBATIM)
    list(APPEND _quorble_gz "${out}")
  endforeach()
  add_custom_target(quorble_compressed_docs ALL DEPENDS ${_quorble_gz})
  install(FILES "${_quorble_gz_dir}/quorble.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
  install(FILES "${_quorble_gz_dir}/changelog.gz" "${_quorble_data}/debian/copyright"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  install(FILES "${_quorble_data}/debian/lintian-overrides"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quorble)

  # A stripped program also loses the compilers' version notes, as Debian's own packages do.
  if(CMAKE_OBJCOPY)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorble\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endif()

# The changelog's newest entry, the manual page's title line and the newest AppStream release
# name the version being built: a release that forgets one of them stops here. Each check is
# a file, the first line to look at, and what that line must say.
string(REPLACE "." "\\." _quorble_version_re "${PROJECT_VERSION}")
foreach(check "debian/changelog|^quorble |^quorble \\(${_quorble_version_re}\\) "
              "quorble.6|^\\.TH |\"Quorble ${_quorble_version_re}\""
              "${QUORBLE_APP_ID}.metainfo.xml|<release |<release version=\"${_quorble_version_re}\"")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 file)
  list(GET check 1 first)
  list(GET check 2 wanted)
  file(STRINGS "${_quorble_data}/${file}" line REGEX "${first}" LIMIT_COUNT 1)
  if(NOT line MATCHES "${wanted}")
    message(FATAL_ERROR "data/${file} has '${line}', which does not name version ${PROJECT_VERSION}")
  endif()
endforeach()

# CPack: `cpack -G DEB` in the build tree builds quorble_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME "quorble")
set(CPACK_PACKAGE_VENDOR "The Quorble developers")
set(CPACK_PACKAGE_CONTACT "${QUORBLE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game: uncover a hidden word letter by letter")
# Kept in lines under 80 columns, as Debian's control files want them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Quorble draws a word at random and shows it as a row of hyphens, one for"
       "each letter. Type letters to uncover every place where they occur, or type"
       "the whole word at once and have it checked. Words come in English, French,"
       "German and Luxembourgish, as nouns, verbs and adjectives, with optional"
       "length limits. Made for children aged 6 and above; the window speaks"
       "English, German, French and Luxembourgish, following the desktop's language.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorble")
set(CPACK_PACKAGE_EXECUTABLES "quorble" "Quorble")
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  set(CPACK_GENERATOR "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBLE_MAINTAINER}")
# A game for families and classrooms, in /usr/bin like any program: one layout for every
# prefix, so the menu entry's Exec and the word look-up beside the program are the same for
# `cmake --install` and the package. Debian's section games would want it in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps reads the libraries the program links (Qt 6, the C++ run-time, libc) and writes
# the matching Depends line, with the versions of the system the package is built on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
