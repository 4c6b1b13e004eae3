# The Debian package (tools/package.sh runs CPack over it): the two programs, the
# language files and guide (share/vantrel), the desktop entry, the .qcf file type, the
# icon, the manual pages and the documents Debian asks of every package.

# tools/package.sh builds only what the package holds: installing needs no full build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(VANTREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vantrel)

# Compressed as Debian wants them: gzip -9, without a name or a time stamp inside.
function(vantrel_gzipped source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(compressed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${compressed})
vantrel_gzipped(${packaging}/vantrel.1 ${compressed}/vantrel.1.gz)
vantrel_gzipped(${packaging}/vantrel-cli.1 ${compressed}/vantrel-cli.1.gz)
vantrel_gzipped(${packaging}/changelog ${compressed}/changelog.gz)
add_custom_target(vantrel_package_documents ALL
    DEPENDS ${compressed}/vantrel.1.gz ${compressed}/vantrel-cli.1.gz
            ${compressed}/changelog.gz)

install(FILES ${compressed}/vantrel.1.gz ${compressed}/vantrel-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${compressed}/changelog.gz
        DESTINATION ${VANTREL_DOC_DIR})

execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE VANTREL_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT VANTREL_DEB_ARCH)
    set(VANTREL_DEB_ARCH amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
set(CPACK_PACKAGE_CONTACT "The Vantrel developers <vantrel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME vantrel_${PROJECT_VERSION}_${VANTREL_DEB_ARCH}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VANTREL_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the libraries the two programs link (dpkg-shlibdeps). The
# pictures are rendered when the program is built: it loads no SVG support.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese needs a CJK font; Qt's own words (buttons, file dialogs) their translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "program a 16-channel handheld FM two-way radio
Vantrel reads the memory of a 16-channel handheld FM two-way radio over a
serial programming cable (its band, sixteen channels and seven options), lets
you edit the channels in a grid and the options in lists, writes everything
back and keeps it in a small .qcf file. Every write is preceded by a backup of
the radio and followed by a read-back check. It speaks Chinese and English.
.
vantrel-cli does the same work from scripts: read, write (to several radios
at once), restore, compare, show, and CSV export and import.")
include(CPack)
