# Checks the floors of cmake/KurvinelFloors.cmake on the source tree: every
# product file (a .h or .cpp in a floor's folder, or in app/ on top) includes
# only project headers of its own floor or one below it, and the two
# workspaces, algebra/ and trig/, never include each other. A file belongs to
# the deepest floor whose folder holds it (roots/certified/ before roots/).
#
#   cmake -DKURVINEL_SOURCE_DIR=DIR -P cmake/KurvinelCheckFloors.cmake
#
# Fails with one line per include that runs up or across.

if(NOT KURVINEL_SOURCE_DIR)
    message(FATAL_ERROR "KURVINEL_SOURCE_DIR is not set")
endif()
include(${KURVINEL_SOURCE_DIR}/cmake/KurvinelFloors.cmake)

# The shell stands above every floor.
set(floors ${KURVINEL_FLOORS} app)
set(workspaces algebra trig)

# The floor that holds a path inside the tree (a file or an include), as its
# index in floors; -1 for a path outside every floor.
function(floor_of path result)
    set(found -1)
    set(found_length 0)
    set(index 0)
    foreach(floor IN LISTS floors)
        string(LENGTH "${floor}/" length)
        string(SUBSTRING "${path}" 0 ${length} start)
        if(start STREQUAL "${floor}/" AND length GREATER found_length)
            set(found ${index})
            set(found_length ${length})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# The workspace a path lies in, or empty.
function(workspace_of path result)
    set(found "")
    foreach(workspace IN LISTS workspaces)
        string(FIND "${path}" "${workspace}/" at)
        if(at EQUAL 0)
            set(found ${workspace})
        endif()
    endforeach()
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(faults 0)
set(files "")
foreach(floor IN LISTS floors)
    file(GLOB floor_files RELATIVE ${KURVINEL_SOURCE_DIR}
         ${KURVINEL_SOURCE_DIR}/${floor}/*.h ${KURVINEL_SOURCE_DIR}/${floor}/*.cpp)
    list(APPEND files ${floor_files})
endforeach()
list(REMOVE_DUPLICATES files)
list(LENGTH files file_count)
if(file_count EQUAL 0)
    message(FATAL_ERROR "no product files found under ${KURVINEL_SOURCE_DIR}")
endif()

foreach(file IN LISTS files)
    floor_of("${file}" own)
    list(GET floors ${own} own_name)
    workspace_of("${file}" own_workspace)
    file(STRINGS ${KURVINEL_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        # A header beside the file, named without its folder, stays on its floor.
        if(NOT included MATCHES "/")
            continue()
        endif()
        floor_of("${included}" theirs)
        workspace_of("${included}" their_workspace)
        if(theirs EQUAL -1)
            message(SEND_ERROR "${file} (${own_name}) includes ${included}, which is on no floor")
            math(EXPR faults "${faults} + 1")
        elseif(theirs GREATER own)
            list(GET floors ${theirs} their_name)
            message(SEND_ERROR
                    "${file} (${own_name}) includes ${included} from ${their_name}, a floor above its own")
            math(EXPR faults "${faults} + 1")
        elseif(own_workspace AND their_workspace AND NOT own_workspace STREQUAL their_workspace)
            message(SEND_ERROR
                    "${file} (${own_workspace}) includes ${included} from the other workspace")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes break the floors of cmake/KurvinelFloors.cmake")
endif()
message(STATUS "${file_count} product files keep the floors")
