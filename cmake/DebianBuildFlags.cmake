# The hardening flags Debian builds its packages with (dpkg-buildflags, with every hardening
# feature on: stack protector, fortified functions, format checks, read-only relocations bound at
# start), for builds that optimise and are not instrumented: the package is made from such a build.
# The optimisation and debugging flags stay the build type's, and -ffile-prefix-map is left out:
# it names the source folder, which would keep the shared compiler cache from serving one
# worktree's objects to another.
option(PLEXAFOLD_DEBIAN_BUILDFLAGS
       "Compile and link with dpkg-buildflags' hardening flags in optimised builds" ON)
find_program(PLEXAFOLD_DPKG_BUILDFLAGS dpkg-buildflags)
set(optimised_types Release RelWithDebInfo MinSizeRel)
if(PLEXAFOLD_DEBIAN_BUILDFLAGS AND PLEXAFOLD_DPKG_BUILDFLAGS AND NOT MSVC
   AND NOT PLEXAFOLD_SANITIZE AND NOT PLEXAFOLD_BUILD_FUZZERS
   AND CMAKE_BUILD_TYPE IN_LIST optimised_types)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${PLEXAFOLD_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9s]?$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
        set(PLEXAFOLD_DEBIAN_${kind} "${flags}")
    endforeach()
    message(STATUS "Debian's hardening flags: ${PLEXAFOLD_DEBIAN_CPPFLAGS} ${PLEXAFOLD_DEBIAN_CXXFLAGS} ${PLEXAFOLD_DEBIAN_LDFLAGS}")
endif()
