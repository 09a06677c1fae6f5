# Compiler settings shared by every target, and the helpers that declare
# the project's libraries and tests.

# The project's own find modules (FindFLINT, FindArb).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(KURVINEL_WARNING_FLAGS -Wall -Wextra -Wpedantic)
if(KURVINEL_WARNINGS_AS_ERRORS)
    list(APPEND KURVINEL_WARNING_FLAGS -Werror)
endif()

if(KURVINEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# A project library: kurvinel_library(NAME SOURCES ... LINKS ...).
# Models and algorithms link Qt6::Gui at most; only form libraries link Qt6::Widgets.
function(kurvinel_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${KURVINEL_WARNING_FLAGS})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# Leak checks run with every test of a sanitized build; what the toolkit and
# the system libraries under it keep until the process ends is suppressed.
set(KURVINEL_LEAK_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# A run of a Qt Test executable under the offscreen platform with a 1024 x 768
# screen, with the further environment entries given:
# kurvinel_register_test(NAME EXECUTABLE [VARIABLE=VALUE ...]).
function(kurvinel_register_test name executable)
    add_test(NAME ${name} COMMAND ${executable})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screen1024.json;${KURVINEL_LEAK_ENVIRONMENT};${ARGN}"
        TIMEOUT 300)
endfunction()

# A Qt Test executable run by ctest in the suite's locale (KURVINEL_SUITE_ENVIRONMENT):
# kurvinel_test(NAME SOURCES ... LINKS ...).
function(kurvinel_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${KURVINEL_WARNING_FLAGS})
    target_link_libraries(${name} PRIVATE Qt6::Test kv_testsupport ${ARG_LINKS})
    kurvinel_register_test(${name} ${name} ${KURVINEL_SUITE_ENVIRONMENT})
endfunction()
