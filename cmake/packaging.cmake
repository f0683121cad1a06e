# The Debian package: cpack -G DEB in a build folder.
#   /usr/bin/zahlenpilot        starter (prepares ~/.zahlenpilot)
#   /usr/bin/zpimport
#   /usr/lib/zahlenpilot/       zpdos, zpstart
#   /usr/share/zahlenpilot/     LOTTO.ZP6, ZPDOS.HLP
install(TARGETS zpdos zpstart RUNTIME DESTINATION lib/zahlenpilot)
install(TARGETS zpimport RUNTIME DESTINATION bin)
install(PROGRAMS launcher/zahlenpilot.sh DESTINATION bin RENAME zahlenpilot)
install(FILES data/LOTTO.ZP6 DESTINATION share/zahlenpilot)
install(FILES help/ZPDOS.HLP DESTINATION share/zahlenpilot)

set(CPACK_PACKAGE_NAME zahlenpilot)
set(CPACK_PACKAGE_VENDOR "ZAHLENPILOT")
set(CPACK_PACKAGE_CONTACT "ZAHLENPILOT <zahlenpilot@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Statistik und Zahlenermittlung für das Lotto 6 aus 49")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
