# The C library locales the tests run in. The system's own are used when it has
# every one of them; otherwise all of them are compiled with localedef into the
# build folder and reached through LOCPATH (which needs no root). LOCPATH hides
# the system's locale archive, so then none of the archive's locales is relied on.

set(KURVINEL_TEST_LOCALES ru_RU en_US de_DE)

execute_process(COMMAND locale -a OUTPUT_VARIABLE kurvinel_installed_locales
                RESULT_VARIABLE kurvinel_locale_listed ERROR_QUIET)
string(TOLOWER "${kurvinel_installed_locales}" kurvinel_installed_locales)
set(KURVINEL_LOCALE_PATH "")
foreach(locale IN LISTS KURVINEL_TEST_LOCALES)
    string(TOLOWER "${locale}" lower)
    if(NOT kurvinel_locale_listed EQUAL 0
       OR NOT kurvinel_installed_locales MATCHES "(^|\n)${lower}\\.utf-?8(\n|$)")
        set(KURVINEL_LOCALE_PATH "${PROJECT_BINARY_DIR}/locales")
    endif()
endforeach()

if(KURVINEL_LOCALE_PATH)
    file(MAKE_DIRECTORY "${KURVINEL_LOCALE_PATH}")
    foreach(locale IN LISTS KURVINEL_TEST_LOCALES)
        set(compiled "${KURVINEL_LOCALE_PATH}/${locale}.UTF-8")
        if(NOT EXISTS "${compiled}/LC_NUMERIC")
            message(STATUS "Compiling the ${locale}.UTF-8 locale for the tests into ${compiled}")
            # localedef reports warnings of the locale sources through its exit
            # code too; the compiled files are what counts.
            execute_process(COMMAND localedef -i ${locale} -f UTF-8 "${compiled}"
                            OUTPUT_QUIET ERROR_VARIABLE failure)
            if(NOT EXISTS "${compiled}/LC_NUMERIC")
                message(FATAL_ERROR "localedef could not compile ${locale}.UTF-8 (Debian package "
                                    "locales): ${failure}")
            endif()
        endif()
    endforeach()
endif()

# The environment that puts the C library and the program into LOCALE, e.g.
# ru_RU.UTF-8 or C.UTF-8: kurvinel_locale_environment(OUT LOCALE).
function(kurvinel_locale_environment out locale)
    set(environment "LANG=${locale}" "LC_ALL=${locale}")
    if(KURVINEL_LOCALE_PATH)
        list(APPEND environment "LOCPATH=${KURVINEL_LOCALE_PATH}")
    endif()
    set(${out} "${environment}" PARENT_SCOPE)
endfunction()

# The test executable NAME once more as NAME_<language> with the C library and
# the program's locale in LOCALE, the separator it must show given:
# kurvinel_test_in_locale(NAME LOCALE SEPARATOR).
function(kurvinel_test_in_locale name locale separator)
    kurvinel_locale_environment(environment ${locale})
    string(REGEX REPLACE "\\..*" "" language ${locale})
    kurvinel_register_test(${name}_${language} ${name} ${environment}
                           KURVINEL_TEST_SYSTEM_LOCALE=1
                           "KURVINEL_TEST_DECIMAL_SEPARATOR=${separator}")
endfunction()
