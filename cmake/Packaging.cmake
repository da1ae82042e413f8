# Installing the programs with their manual pages and the completion of quor, and the Debian
# package of the whole (cpack -G DEB from a build folder). The desktop program installs its
# own files (program, icon, desktop entry); the package takes whatever is installed.
include(GNUInstallDirs)

install(TARGETS quor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES src/cli/quor.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quor)

# The manual pages: roff sources with the version filled in, compressed as Debian keeps them.
set(QUOR_MAN_PAGES quor)
if(QUOR_UI)
  list(APPEND QUOR_MAN_PAGES quorish)
endif()
foreach(Page IN LISTS QUOR_MAN_PAGES)
  set(Roff ${CMAKE_BINARY_DIR}/man/${Page}.1)
  configure_file(docs/man/${Page}.1.in ${Roff} @ONLY)
  file(ARCHIVE_CREATE OUTPUT ${Roff}.gz PATHS ${Roff} FORMAT raw COMPRESSION GZip)
  install(FILES ${Roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_PACKAGE_NAME quor-ish)
set(CPACK_PACKAGE_VENDOR "Quor-ish")
set(CPACK_PACKAGE_CONTACT "Quor-ish developers <developers@quor-ish.dev>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quor-ish.dev")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "development environment for the Motorola 6809 and the Hitachi 6309")
set(CPACK_PACKAGE_DESCRIPTION
    "A multi-pass cross-assembler (Quor), an instruction-level emulator, a script-driven\n"
    "disassembler (Velka), a source editor and a serial link to target boards (Tandor):\n"
    "the desktop program quorish and the command line quor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the programs link, as dpkg-shlibdeps finds them (Qt for quorish).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
include(CPack)
