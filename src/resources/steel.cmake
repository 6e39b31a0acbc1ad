# The standard-element files of bolts and anchor rods, embedded as ":/Steel/" + element name: SQLite
# databases written at build time by tools/element_files.py from Steel/elements.json. The names
# are listed at configure time (the resource file must name its entries).
include(${PROJECT_SOURCE_DIR}/cmake/ElementFiles.cmake)
set(steel_description "${CMAKE_CURRENT_SOURCE_DIR}/resources/Steel/elements.json")
set(steel_dir "${CMAKE_CURRENT_BINARY_DIR}/steel")
vantrel_list_element_files("${steel_description}" steel_names steel_file_names)

set(steel_files "")
set(steel_entries "")
foreach(alias file IN ZIP_LISTS steel_names steel_file_names)
    list(APPEND steel_files "${steel_dir}/${file}")
    string(APPEND steel_entries "        <file alias=\"${alias}\" compression-algorithm=\"zlib\" compress=\"9\" threshold=\"0\">${file}</file>\n")
endforeach()

add_custom_command(OUTPUT ${steel_files}
    COMMAND "${Python3_EXECUTABLE}" "${VANTREL_ELEMENT_FILE_GENERATOR}" "${steel_description}" --output "${steel_dir}"
    DEPENDS "${VANTREL_ELEMENT_FILE_GENERATOR}" "${steel_description}"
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
