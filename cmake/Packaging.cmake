# The Debian package of the program (make package): the program, its desktop
# entry, icons, competition file type, AppStream metainfo and manual page,
# built with CPack's DEB generator. Runtime dependencies are computed from
# the binary (dpkg-shlibdeps). The ctest "package" builds, checks and starts
# the package (tests/packaging/test_paquet.sh).

include(GNUInstallDirs)

set(VAKO_APP_ID org.example.vako)
set(VAKO_MAINTAINER "Les auteurs de VAKO <vako@example.org>")
# The date of this version, in the changelog, the metainfo and the manual.
set(VAKO_RELEASE_DATE 2026-12-13)
set(VAKO_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000")

# The package is made of what the build made (make package builds first):
# CPack does not build the whole tree again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_bin ${PROJECT_BINARY_DIR}/packaging)

configure_file(${pkg_src}/${VAKO_APP_ID}.metainfo.xml.in ${pkg_bin}/${VAKO_APP_ID}.metainfo.xml @ONLY)
configure_file(${pkg_src}/vako.1.in ${pkg_bin}/vako.1 @ONLY)
configure_file(${pkg_src}/changelog.in ${pkg_bin}/changelog @ONLY)

# PNG icons of the usual sizes, drawn from the SVG icon.
add_executable(vako_rendu_icones ${pkg_src}/icons/rendu_icones.cpp)
target_link_libraries(vako_rendu_icones PRIVATE Qt6::Gui Qt6::Svg)
set(icon_sizes 16 24 32 48 64 128 256)
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs ${pkg_bin}/icons/${size}x${size}/apps/vako.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_pngs}
  COMMAND vako_rendu_icones ${pkg_src}/icons/vako.svg ${pkg_bin}/icons ${icon_sizes}
  DEPENDS vako_rendu_icones ${pkg_src}/icons/vako.svg
  COMMENT "Drawing the program's PNG icons"
  VERBATIM)

# Debian wants its documentation compressed, without a time stamp.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(doc vako.1 changelog)
  add_custom_command(
    OUTPUT ${pkg_bin}/${doc}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${pkg_bin}/${doc} > ${pkg_bin}/${doc}.gz
    DEPENDS ${pkg_bin}/${doc}
    VERBATIM)
endforeach()
add_custom_target(vako_paquet_fichiers ALL DEPENDS ${icon_pngs} ${pkg_bin}/vako.1.gz ${pkg_bin}/changelog.gz)

# ---- What the package installs ------------------------------------------------
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS vako RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg_src}/${VAKO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_bin}/${VAKO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg_src}/vako-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vako.xml)
install(FILES ${pkg_src}/icons/vako.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES ${pkg_bin}/icons/${size}x${size}/apps/vako.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${pkg_bin}/vako.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_src}/copyright ${pkg_bin}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- The Debian package ---------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vako)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Les auteurs de VAKO")
set(CPACK_PACKAGE_CONTACT ${VAKO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VAKO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vako.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary does not name: Arial's metric twin for the printouts, and
# Qt's own French texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "gestion d'un club de judo et de ses compétitions
VAKO est le logiciel d'un club de judo. Il tient les fiches des adhérents
avec leurs ceintures, familles, cotisations et certificats médicaux, les
cours et les présences, les invitations et listes d'engagement aux
rencontres, imprime les fiches du club et sauvegarde ses données.
.
Les jours de compétition, il gère les compétitions amicales : clubs et
judokas saisis ou importés, pesée, catégories d'âge et de poids, poules de
deux à six judokas séparant les clubs, feuilles de poules, classements et
scores des clubs. Chaque compétition est un fichier .cmp, protégé s'il le
faut par un mot de passe.")
include(CPack)

# ---- Its test ----------------------------------------------------------------------
if(VAKO_BUILD_TESTS)
  add_test(NAME package
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/test_paquet.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  # 77: a tool the test needs is missing (make deps installs them).
  set_tests_properties(package PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
