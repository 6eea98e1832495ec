# Installs the game like a desktop program (the executable, its assets, the menu entry, icons and
# AppStream metadata in the places a desktop reads them) and packs it as a Debian package.
#   cmake --install <build> --prefix <prefix>      scripts/package builds the .deb
include(GNUInstallDirs)

option(NOLU_PACKAGED "Build for a package: the game never falls back to the build tree's assets" OFF)

set(NOLU_APP_ID "com.nolu.makeover")
# The day the version named in project() was released.
set(NOLU_RELEASE_DATE "2027-01-02")
set(NOLU_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")

if(TARGET nolu)
  # A packaged game falls back to the folder it installs, never to this build tree.
  if(NOLU_PACKAGED)
    foreach(t engine_assets engine_app)
      get_target_property(defs ${t} COMPILE_DEFINITIONS)
      list(TRANSFORM defs REPLACE "^NOLU_DEFAULT_ASSET_ROOT=.*$"
           "NOLU_DEFAULT_ASSET_ROOT=\"${CMAKE_INSTALL_FULL_DATADIR}/nolu\"")
      set_target_properties(${t} PROPERTIES COMPILE_DEFINITIONS "${defs}")
    endforeach()
  endif()

  install(TARGETS nolu RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # <prefix>/share/nolu: the game finds it from <prefix>/bin/nolu. The icons go to the theme below.
  install(DIRECTORY "${NOLU_ASSET_ROOT}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/nolu"
          PATTERN "AppIcon" EXCLUDE PATTERN ".art_manifest" EXCLUDE)
  install(FILES "${NOLU_PACKAGING_DIR}/${NOLU_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(DIRECTORY "${NOLU_ASSET_ROOT}/AppIcon/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
  configure_file("${NOLU_PACKAGING_DIR}/${NOLU_APP_ID}.metainfo.xml.in"
                 "${CMAKE_BINARY_DIR}/packaging/${NOLU_APP_ID}.metainfo.xml" @ONLY)
  install(FILES "${CMAKE_BINARY_DIR}/packaging/${NOLU_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  if(NOLU_BUILD_TESTS)
    add_test(NAME nolu_version COMMAND nolu --version)
    set_tests_properties(nolu_version PROPERTIES LABELS app
                         PASS_REGULAR_EXPRESSION "^nolu ${PROJECT_VERSION}\n$")
  endif()
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "nolu")
set(CPACK_PACKAGE_VENDOR "The Nolu Makeover team")
set(CPACK_PACKAGE_CONTACT "The Nolu Makeover team <makeover@nolu.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "doll make-over game for children")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_PACKAGE_DESCRIPTION "Give the doll a spa treatment and paint her make-up with finger strokes in
the studio, dress her from a wardrobe of fourteen categories in the dressing
room, and save your designs to open them again later.")
# The libraries come from dpkg-shlibdeps; the fonts the game names are added here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-nanum, fonts-quicksand")
# Finds the pictures folder the photos of the doll go to (without it they go to ~/Pictures).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs")
include(CPack)
