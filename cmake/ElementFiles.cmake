# The element files the generator writes from a description (src/resources/tools/element_files.py):
# the list of "name<TAB>file name" it prints, read at configure time, as two lists in the same
# order. A change of the generator or the description configures again.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VANTREL_ELEMENT_FILE_GENERATOR "${PROJECT_SOURCE_DIR}/src/resources/tools/element_files.py")

function(vantrel_list_element_files description names_var files_var)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${VANTREL_ELEMENT_FILE_GENERATOR}" "${description}")
    execute_process(COMMAND "${Python3_EXECUTABLE}" "${VANTREL_ELEMENT_FILE_GENERATOR}" "${description}" --list
        OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Cannot list the element files of ${description}: ${error}")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(names "")
    set(files "")
    foreach(line IN LISTS lines)
        if(NOT line STREQUAL "")
            string(REPLACE "\t" ";" fields "${line}")
            list(GET fields 0 name)
            list(GET fields 1 file)
            list(APPEND names "${name}")
            list(APPEND files "${file}")
        endif()
    endforeach()
    set(${names_var} "${names}" PARENT_SCOPE)
    set(${files_var} "${files}" PARENT_SCOPE)
endfunction()
