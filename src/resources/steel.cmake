# The standard-element files of bolts and anchor rods, embedded as ":/Steel/" + element name: SQLite
# databases written at build time by tools/element_files.py from Steel/elements.json. The names
# are listed at configure time (the resource file must name its entries); a change of the
# description configures again.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(steel_generator "${CMAKE_CURRENT_SOURCE_DIR}/resources/tools/element_files.py")
set(steel_description "${CMAKE_CURRENT_SOURCE_DIR}/resources/Steel/elements.json")
set(steel_dir "${CMAKE_CURRENT_BINARY_DIR}/steel")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${steel_generator}" "${steel_description}")

execute_process(COMMAND "${Python3_EXECUTABLE}" "${steel_generator}" "${steel_description}" --list
    OUTPUT_VARIABLE steel_list RESULT_VARIABLE steel_result ERROR_VARIABLE steel_error)
if(NOT steel_result EQUAL 0)
    message(FATAL_ERROR "Cannot list the standard-element files: ${steel_error}")
endif()
string(REPLACE "\n" ";" steel_lines "${steel_list}")

set(steel_files "")
set(steel_entries "")
foreach(line IN LISTS steel_lines)
    if(line STREQUAL "")
        continue()
    endif()
    string(REPLACE "\t" ";" line_parts "${line}")
    list(GET line_parts 0 alias)
    list(GET line_parts 1 file)
    list(APPEND steel_files "${steel_dir}/${file}")
    string(APPEND steel_entries "        <file alias=\"${alias}\" compression-algorithm=\"zlib\" compress=\"9\" threshold=\"0\">${file}</file>\n")
endforeach()

add_custom_command(OUTPUT ${steel_files}
    COMMAND "${Python3_EXECUTABLE}" "${steel_generator}" "${steel_description}" --output "${steel_dir}"
    DEPENDS "${steel_generator}" "${steel_description}"
    COMMENT "Writing the standard-element files" VERBATIM)

set(steel_qrc "${steel_dir}/vantrel_steel.qrc")
file(CONFIGURE OUTPUT "${steel_qrc}" CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/Steel\">
${steel_entries}    </qresource>
</RCC>
")
# The databases exist only once the generator ran, so the resource is compiled by an explicit
# rule that depends on them rather than by AUTORCC.
qt5_add_resources(steel_sources "${steel_qrc}")
set_source_files_properties(${steel_sources} PROPERTIES SKIP_AUTOGEN ON)
list(APPEND VANTREL_RESOURCE_SOURCES ${steel_sources})
