# The Debian package: `cpack -G DEB` in the build folder makes plexafold_VERSION_ARCH.deb from what
# `cmake --install` puts in place. Its library dependencies are read from the executables by
# dpkg-shlibdeps, so they name the versions of the system the package was built on.
set(CPACK_PACKAGE_NAME plexafold)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for two-sided tri-fold brochures")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Plexafold lays out brochures printed on both sides of one sheet and folded
twice into three panels: text blocks and pictures on the outside and the
inside face, exported as a picture, a PDF page or an SVG drawing. The
command-line tool plexafold-cli inspects, re-saves and exports brochure
projects from scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PLEXAFOLD_WEB_ADDRESS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Compressed manual pages and changelog, and sections dh_strip would remove.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvane <plexafold@${PLEXAFOLD_ORGANIZATION_DOMAIN}>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library link names them: the picture formats beyond PNG and JPEG, the
# translations of Qt's own dialogs, the font the brochure texts start in, and spell checking's
# Hunspell back end with a dictionary (without them texts are simply not checked), and
# Ghostscript's CMYK profile, the print file's default output profile (without it "Export for
# print" asks for a profile of the user's own).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt5-image-formats-plugins, qttranslations5-l10n, fonts-crosextra-carlito, sonnet-plugins, hunspell-en-us | hunspell-dictionary, libgs-common")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")

include(CPack)
