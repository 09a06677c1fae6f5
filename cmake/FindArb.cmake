# Finds Arb, ball arithmetic over FLINT (Debian's libflint-arb-dev names the
# library flint-arb and may keep arb.h under flint/).
#
#   find_package(Arb REQUIRED)
#
# Defines the imported target Arb::Arb (headers as <arb.h>, FLINT::FLINT
# linked with it) and Arb_FOUND, Arb_INCLUDE_DIR, Arb_LIBRARY.

include(CMakeFindDependencyMacro)
find_dependency(FLINT)

find_path(Arb_INCLUDE_DIR arb.h PATH_SUFFIXES flint)
find_library(Arb_LIBRARY NAMES flint-arb arb)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Arb REQUIRED_VARS Arb_LIBRARY Arb_INCLUDE_DIR)

if(Arb_FOUND AND NOT TARGET Arb::Arb)
    add_library(Arb::Arb UNKNOWN IMPORTED)
    set_target_properties(Arb::Arb PROPERTIES
        IMPORTED_LOCATION "${Arb_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Arb_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES FLINT::FLINT)
endif()
mark_as_advanced(Arb_INCLUDE_DIR Arb_LIBRARY)
