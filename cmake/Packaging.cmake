# `cpack` builds a Debian package of what `cmake --install` lays out under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "Meridan")
set(CPACK_PACKAGE_CONTACT "Tarnwick maintainers <tarnwick@meridan.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for RA/RB two-way FM radios")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Reads and writes the configuration of RA100, RA180, RB100 and RB180 FM radios\n\
over a serial programming cable, edits channels and features, keeps configurations\n\
as data files, runs the radio's test mode and programs the SmarTrunk trunking board.\n\
Includes the command-line companion tarnwick-cli and the virtual radio tarnwick-sim.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The shared libraries come from dpkg-shlibdeps; Qt's plug-ins are loaded at run time and
# are named here: the help window's index lives in SQLite.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARNWICK_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
include(CPack)
