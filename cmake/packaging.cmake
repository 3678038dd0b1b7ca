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
  # Icon group MAINICON and the application manifest (RT_MANIFEST 1).
  set(_quorble_rc "${_quorble_root}/windows/quorble.rc")
  target_sources(quorble PRIVATE "${_quorble_rc}")
  set_property(SOURCE "${_quorble_rc}" APPEND PROPERTY OBJECT_DEPENDS
               "${_quorble_root}/windows/quorble.ico" "${_quorble_root}/windows/quorble.manifest")
  # A windowed program: no console window behind the game.
  set_target_properties(quorble PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The manifest comes from the resource script; the linker must not add a second one.
    target_link_options(quorble PRIVATE /MANIFEST:NO)
  endif()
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
endif()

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
       "length limits.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quorble/quorble")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorble")
set(CPACK_PACKAGE_EXECUTABLES "quorble" "Quorble")
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  set(CPACK_GENERATOR "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
# dpkg-shlibdeps reads the libraries the program links (Qt 6, the C++ run-time, libc) and writes
# the matching Depends line, with the versions of the system the package is built on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
