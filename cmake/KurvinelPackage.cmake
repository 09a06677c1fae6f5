# The program's version where the user sees it, the files installed beside the
# program (manual pages, AppStream metadata, the Debian documents) and the
# Debian package that CPack builds from them. PROJECT_VERSION is the one
# version number: the help window, the metainfo, the manual pages and the
# package all take it from here.

include(GNUInstallDirs)

# The day this version is released: the metainfo's release, the manual pages'
# date and the Debian changelog's entry.
set(KURVINEL_RELEASE_DATE 2027-01-02)
set(KURVINEL_APPSTREAM_ID io.github.kurvinel.kurvinel)
# The licence as SPDX names it; data/copyright states the same one.
set(KURVINEL_LICENSE GPL-3.0-or-later)
set(KURVINEL_HOMEPAGE "https://kurvinel.example" CACHE STRING
    "Where the program is published: the metainfo's homepage and screenshot")
set(KURVINEL_PACKAGE_MAINTAINER "Kurvinel developers <maintainers@kurvinel.example>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")

set(generated ${PROJECT_BINARY_DIR}/generated)

# The version as the program's own code reads it.
configure_file(${PROJECT_SOURCE_DIR}/cmake/kurvinelversion.h.in
               ${generated}/include/app/kurvinelversion.h @ONLY)
target_include_directories(kv_app PUBLIC ${generated}/include)

configure_file(${PROJECT_SOURCE_DIR}/data/kurvinel.metainfo.xml.in
               ${generated}/${KURVINEL_APPSTREAM_ID}.metainfo.xml @ONLY)

# The Debian changelog dates its entry the way RFC 2822 writes a date.
execute_process(COMMAND date --utc --rfc-email --date=${KURVINEL_RELEASE_DATE}
                OUTPUT_VARIABLE KURVINEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${generated}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/kurvinel.1.in ${generated}/man/kurvinel.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/kurvinel.ru.1.in ${generated}/man/ru/kurvinel.1 @ONLY)

# Manual pages and the changelog go out compressed as Debian wants them:
# gzip at its best, without the file's name and time, so a rebuild gives the
# same bytes.
find_program(KURVINEL_GZIP gzip REQUIRED)
set(compressed)
foreach(document IN ITEMS changelog man/kurvinel.1 man/ru/kurvinel.1)
    add_custom_command(OUTPUT ${generated}/${document}.gz
        COMMAND ${KURVINEL_GZIP} -9 --no-name --force --keep ${generated}/${document}
        DEPENDS ${generated}/${document}
        COMMENT "Compressing ${document}")
    list(APPEND compressed ${generated}/${document}.gz)
endforeach()
add_custom_target(kurvinel_documents DEPENDS ${compressed})
# Building the program alone builds what its installation needs.
add_dependencies(kurvinel kurvinel_documents)

install(FILES ${generated}/${KURVINEL_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/man/kurvinel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/man/ru/kurvinel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kurvinel)

# The Debian package: kurvinel_<version>_<arch>.deb, its library dependencies
# found by dpkg-shlibdeps, the fonts and Qt's plugins and translations, which
# no library link names, given here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvinel)
set(CPACK_PACKAGE_VENDOR "Kurvinel developers")
set(CPACK_PACKAGE_CONTACT ${KURVINEL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs and certified roots of equations in one variable")
set(CPACK_PACKAGE_DESCRIPTION
    "Kurvinel is a desktop program for school work with equations in one
variable x: algebraic equations, sums of powers of x with whole, fractional
or negative exponents and coefficients typed as decimals or fractions, and
trigonometric equations, sums of powers of sin, cos, tg and ctg of sums of
powers of x.

It draws the graph of the equation on a coordinate field and lists every
real root in view to the number of decimal places asked for, each digit
proven by certified root isolation with FLINT and Arb. Tools measure the
period between two roots and the distance between two points.

The interface is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KURVINEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_KURVINEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/KurvinelStrip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
