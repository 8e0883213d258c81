# cmake -DCXX=<compiler> -DINCLUDES=<file> -DHEADER=<layer/File.h> -DSEEN=<YES|NO>
#       -DSOURCE=<file> -P check_include.cmake
# Compiles one #include of HEADER with the include folders listed in INCLUDES
# (one a line). SEEN=YES: it must compile. SEEN=NO: it must fail because the
# header is not found, and for no other reason.
file(STRINGS "${INCLUDES}" dirs)
set(flags)
foreach(dir ${dirs})
  list(APPEND flags "-I${dir}")
endforeach()
# The compiler's message is read in English, whatever language the tests run in.
set(ENV{LANGUAGE} "")
set(ENV{LC_ALL} C)
file(WRITE "${SOURCE}" "#include \"${HEADER}\"\n")
# The compiler runs in the C locale: its "No such file" is matched below, and
# a Spanish or Catalan desktop would translate it.
set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} "")
execute_process(COMMAND "${CXX}" -std=c++17 -fPIC -fsyntax-only ${flags} "${SOURCE}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(SEEN)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here:\n${errors}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${HEADER} is reachable from a layer beneath it")
elseif(NOT errors MATCHES "${HEADER}: No such file")
  message(FATAL_ERROR "${HEADER} failed to compile, but not for want of the header:\n${errors}")
endif()
