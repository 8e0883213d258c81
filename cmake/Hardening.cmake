# Debian's hardening flags, as dpkg-buildflags gives them with every feature
# on (fortified functions, stack protector, read-only relocations bound at
# start): for the optimised builds that may be shipped, not for the sanitizer
# or fuzz builds, where the fortified functions need optimisation the Debug
# build lacks and would hide what the sanitizers look for. The optimisation
# and debugging flags are left to the build type.
option(BRENOVA_HARDENING "Build the optimised builds with Debian's hardening flags" ON)
find_program(BRENOVA_DPKG_BUILDFLAGS dpkg-buildflags)
if(BRENOVA_HARDENING AND BRENOVA_DPKG_BUILDFLAGS AND NOT BRENOVA_SANITIZE AND NOT BRENOVA_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${BRENOVA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${_flags})
    else()
      add_compile_options(${_flags})
    endif()
  endforeach()
endif()
