# Run by CPack on the staged files before it packs them: strips the program as
# Debian's dh_strip does, symbols and the compiler's .comment and .note notes,
# which a running program never reads.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/kurvinel)
if(NOT programs)
    message(FATAL_ERROR "No staged program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_KURVINEL_STRIP} --remove-section=.comment
                            --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
