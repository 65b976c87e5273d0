# `cpack -G DEB` in the build folder makes the Debian package. Its library
# dependencies come from dpkg-shlibdeps on the installed programs; the fonts
# are named here, since the blocks are measured in Liberation Sans.
set(TOKOVNIK_PACKAGE_CONTACT "Tokovnik maintainers <maintainers@tokovnik.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tokovnik)
set(CPACK_PACKAGE_VENDOR Tokovnik)
set(CPACK_PACKAGE_CONTACT ${TOKOVNIK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of structured flowcharts that translates them into Pascal")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tokovnik builds the flowcharts of a main program and its procedures and functions\nout of blocks, keeps each a well-formed structured flowchart, lays it out and\ntranslates the whole document into a Pascal program. Its interface is Serbian\n(Latin script). tokovnik-cli converts, draws and checks documents without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window icon is SVG: Qt reads it through the image plugin of libqt6svg6,
# which no binary links, so that shlibdeps cannot find it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
# "Pokreni" compiles with fpc, "Korak" steps with gdb.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fp-compiler, gdb")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
