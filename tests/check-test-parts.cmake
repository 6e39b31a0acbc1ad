# Fails when a test program has a test function that none of the parts it runs in names, so that a
# function added to such a program is not left out of every run.
#
#   cmake -DPROGRAM=<test program> -DFUNCTIONS=<f1;f2;...> -P check-test-parts.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${status})")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" declared "${listed}")
if(NOT declared)
    message(FATAL_ERROR "${PROGRAM} lists no test function")
endif()
set(missing "")
foreach(declaration IN LISTS declared)
    string(REPLACE "()" "" function_name "${declaration}")
    if(NOT function_name IN_LIST FUNCTIONS)
        list(APPEND missing ${function_name})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "${PROGRAM}: no part runs ${missing}")
endif()
