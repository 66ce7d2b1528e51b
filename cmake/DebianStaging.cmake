# Run by CPack on the files staged for the Debian package (CPACK_PRE_BUILD_SCRIPTS), before it packs
# them: what Debian asks of installed files that `cmake --install` leaves as they are.
# - Manual pages and the changelog are compressed with gzip -9n (no name or time in the header,
#   so the same files give the same package).
# - Executables and modules lose the .comment and .note sections, as dh_strip removes them.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    if(file MATCHES "/share/man/man[1-9]/[^/]+\\.[1-9]$"
       OR file MATCHES "/share/doc/plexafold/changelog$")
        execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "gzip failed on ${file}")
        endif()
    elseif(file MATCHES "/bin/[^/]+$" OR file MATCHES "\\.so$")
        execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                                --strip-unneeded "${file}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "strip failed on ${file}")
        endif()
    endif()
endforeach()
