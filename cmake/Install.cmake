# Installation in the GNU layout. The ready folder (Quilmara beside
# Arxius_models) goes whole under libexec/brenova, the programs' private
# folder; bin/brenova is a relative link to the launcher, which finds its
# folder through the resolved path of its own executable. The menu entry, the
# AppStream description and the icons go where the desktop looks for them.
include(GNUInstallDirs)

set(BRENOVA_INSTALL_APPDIR ${CMAKE_INSTALL_LIBEXECDIR}/brenova)

install(TARGETS Quilmara RUNTIME DESTINATION ${BRENOVA_INSTALL_APPDIR})
install(TARGETS Brenova RUNTIME DESTINATION ${BRENOVA_INSTALL_APPDIR}/Arxius_models)
install(DIRECTORY ${BRENOVA_MODELS_DIR}/ DESTINATION ${BRENOVA_INSTALL_APPDIR}/Arxius_models
        PATTERN "Brenova" EXCLUDE)

file(RELATIVE_PATH _brenova_link /${CMAKE_INSTALL_BINDIR} /${BRENOVA_INSTALL_APPDIR}/Quilmara)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ${_brenova_link} ${CMAKE_BINARY_DIR}/install/brenova SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/brenova DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_SOURCE_DIR}/assets/brenova.desktop.in
               ${CMAKE_BINARY_DIR}/install/${BRENOVA_DESKTOP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/brenova.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/install/${BRENOVA_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${BRENOVA_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/install/${BRENOVA_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_brenova_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${BRENOVA_MODELS_DIR}/brenova.svg DESTINATION ${_brenova_icons}/scalable/apps
        RENAME ${BRENOVA_DESKTOP_ID}.svg)
foreach(side 16 32 48 64 128 256)
  install(FILES ${BRENOVA_MODELS_DIR}/brenova${side}.png
          DESTINATION ${_brenova_icons}/${side}x${side}/apps RENAME ${BRENOVA_DESKTOP_ID}.png)
endforeach()

# Installs into a temporary prefix and checks the layout, the menu entry, the
# AppStream file, the icons and the installed command.
if(BRENOVA_TESTS AND BRENOVA_ASSETS)
  add_test(NAME install_layout
           COMMAND ${CMAKE_SOURCE_DIR}/tools/checkinstall.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                   ${BRENOVA_DESKTOP_ID})
endif()
