# The Debian package: `cpack -G DEB` in a build folder gives
# brenova_<version>_<arch>.deb with the installed layout under /usr. The
# libraries come from dpkg-shlibdeps; the fonts the texts are measured in and
# the opener of the documents are named here, as the programs load them at
# run time.
set(BRENOVA_PACKAGE_MAINTAINER "Equip de Brenova <brenova@example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRENOVA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BRENOVA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The first line is the synopsis; CPack indents the lines that follow.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "classroom simulator of chemical reactions, in Catalan
Brenova shows secondary-school students how chemical reactions happen by
the kinetic-molecular model: coloured circles that stand for atoms,
molecules and ions move in a container drawn in perspective, collide and
react, while counters show how many particles of each species there are.
It presents eight reactions of the four basic types (synthesis,
decomposition, displacement and double displacement) with a chronometer,
a speed control, marking of particles, help and companion documents.
The launcher Quilmara measures how many particles the machine animates
smoothly before it starts the simulator.")
include(CPack)

# What Debian asks of a package beside the programs, made in the build from
# the text sources in assets/package: the machine-readable copyright, the
# changelog (compressed as a native package's) and the manual page of the
# command brenova, from the launcher's --help and the sections written for it.
if(BRENOVA_ASSETS)
  set(_pkg ${CMAKE_BINARY_DIR}/package)
  file(MAKE_DIRECTORY ${_pkg}/bin)
  configure_file(${CMAKE_SOURCE_DIR}/assets/package/copyright ${_pkg}/copyright @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/assets/package/changelog.in ${_pkg}/changelog @ONLY)
  find_program(BRENOVA_HELP2MAN help2man REQUIRED)
  add_custom_command(OUTPUT ${_pkg}/changelog.gz
                     COMMAND gzip -9nc changelog > changelog.gz
                     DEPENDS ${_pkg}/changelog WORKING_DIRECTORY ${_pkg} VERBATIM)
  # Run by the name it is installed under, in Catalan and a locale that keeps its letters.
  add_custom_command(
    OUTPUT ${_pkg}/brenova.1.gz
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:Quilmara> ${_pkg}/bin/brenova
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 LANGUAGE=ca LC_ALL=C.UTF-8
            PATH=${_pkg}/bin:$ENV{PATH} ${BRENOVA_HELP2MAN} --no-info --section=1 --locale=C.UTF-8
            --include=${CMAKE_SOURCE_DIR}/assets/package/brenova.h2m --output=brenova.1 brenova
    COMMAND gzip -9nf brenova.1
    DEPENDS Quilmara ${CMAKE_SOURCE_DIR}/assets/package/brenova.h2m
    WORKING_DIRECTORY ${_pkg} VERBATIM)
  add_custom_target(package_documents ALL DEPENDS ${_pkg}/changelog.gz ${_pkg}/brenova.1.gz)
  install(FILES ${_pkg}/copyright ${_pkg}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenova)
  install(FILES ${_pkg}/brenova.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Builds the package, checks its fields and contents, unpacks it into a
# temporary root and starts both programs from there on a virtual display.
# A sanitizer build is not what is shipped, so only the others check it.
if(BRENOVA_TESTS AND BRENOVA_ASSETS AND NOT BRENOVA_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${CMAKE_SOURCE_DIR}/tools/checkpackage.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                   ${BRENOVA_DESKTOP_ID} ${BRENOVA_WINDOW_CLASS})
  # It drives real windows on a virtual display: alone, so other tests do not
  # slow the clicks and screenshots it waits for.
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
