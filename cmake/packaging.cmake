# The Debian package: cpack -G DEB in a build folder.
#   /usr/bin/zahlenpilot          starter (prepares ~/.zahlenpilot)
#   /usr/bin/zpimport, zpanalyse, make_km3
#   /usr/bin/kombimst             link to the one below, for its command line
#   /usr/lib/zahlenpilot/         zpdos, zpstart, kombimst
#   /usr/share/zahlenpilot/       LOTTO.ZP6, LOTTOMI.ZP6, ZPDOS.HLP
#   /usr/share/man/{,de/}man1/    the manual pages, English and German
#   /usr/share/doc/zahlenpilot/   copyright, changelog.gz
install(TARGETS zpdos zpstart kombimst RUNTIME DESTINATION lib/zahlenpilot)
# kombimst is one program: the starter links the one in lib into the
# user's folder, the command line reaches it through this link.
file(CREATE_LINK ../lib/zahlenpilot/kombimst ${PROJECT_BINARY_DIR}/kombimst-bin
     SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/kombimst-bin DESTINATION bin
        RENAME kombimst)
install(TARGETS zpimport zpanalyse make_km3 RUNTIME DESTINATION bin)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/zahlenpilot DESTINATION bin)
install(FILES data/LOTTO.ZP6 data/LOTTOMI.ZP6 help/ZPDOS.HLP
        DESTINATION share/zahlenpilot)
install(FILES packaging/copyright DESTINATION share/doc/zahlenpilot)

# Manual pages and the changelog are compressed as Debian wants them:
# gzip -9n, no name or time stamp in the header.
set(zp_gzipped "")
function(zp_gzip source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  set(zp_gzipped ${zp_gzipped} ${output} PARENT_SCOPE)
endfunction()

set(zp_gz ${PROJECT_BINARY_DIR}/gz)
zp_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${zp_gz}/changelog.gz)
install(FILES ${zp_gz}/changelog.gz DESTINATION share/doc/zahlenpilot)
foreach(page zahlenpilot zpimport zpanalyse make_km3 kombimst)
  foreach(lang de en)
    zp_gzip(${PROJECT_SOURCE_DIR}/doc/man/${lang}/${page}.1
            ${zp_gz}/${lang}/${page}.1.gz)
  endforeach()
  install(FILES ${zp_gz}/de/${page}.1.gz DESTINATION share/man/de/man1)
  install(FILES ${zp_gz}/en/${page}.1.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(zp_package_docs ALL DEPENDS ${zp_gzipped})

set(CPACK_PACKAGE_NAME zahlenpilot)
set(CPACK_PACKAGE_VENDOR "ZAHLENPILOT")
set(CPACK_PACKAGE_CONTACT "ZAHLENPILOT <paket@zahlenpilot.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "statistics and number finding for the German lottery 6 aus 49")
# The extended description; cpack puts the summary above it and indents it.
set(CPACK_PACKAGE_DESCRIPTION
    "ZAHLENPILOT is a program for players of the German lottery 6 aus 49
who keep the history of the weekly draws. It runs in an 80 x 25 terminal
with menus, dialogs, mouse and keyboard, all in German: mark numbers and
see how that row would have scored in every draw, frequency statistics,
repeated fours and fives, lucky, random and prognosis rows, evaluation of
lottery systems, printing and a clipboard.

The package ships the weekend draws since 1955 and the Wednesday draws
since 2000, the help file, zpimport to add new draws from a CSV file,
zpanalyse to test the draws and the program's determinations against
chance, make_km3 to write system files, and kombimst (KOMBIMEISTER),
which builds lottery systems with a proven guarantee, such as 3 right
if 4 of 10 numbers are drawn, in its own windows or on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
