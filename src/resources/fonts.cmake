# The four Lato faces the main window adds to the application fonts, taken at build time from
# Debian's fonts-lato package (installed by scripts/setup.sh) into a generated resource file.
set(VANTREL_LATO_DIR "/usr/share/fonts/truetype/lato" CACHE PATH "Folder of the Lato TrueType faces")

set(lato_faces
    "Lato=Lato-Regular.ttf"
    "Lato_black=Lato-Black.ttf"
    "Lato_bold=Lato-Bold.ttf"
    "Lato_light=Lato-Light.ttf")

set(lato_entries "")
foreach(face IN LISTS lato_faces)
    string(REPLACE "=" ";" face_parts "${face}")
    list(GET face_parts 0 alias)
    list(GET face_parts 1 file)
    if(NOT EXISTS "${VANTREL_LATO_DIR}/${file}")
        message(FATAL_ERROR "Font ${VANTREL_LATO_DIR}/${file} is missing: run scripts/setup.sh (fonts-lato)")
    endif()
    string(APPEND lato_entries "        <file alias=\"${alias}\" compression-algorithm=\"none\">${VANTREL_LATO_DIR}/${file}</file>\n")
endforeach()

set(fonts_qrc "${CMAKE_CURRENT_BINARY_DIR}/vantrel_fonts.qrc")
file(CONFIGURE OUTPUT "${fonts_qrc}" CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/fonts\">
${lato_entries}    </qresource>
</RCC>
")
list(APPEND VANTREL_RESOURCE_SOURCES "${fonts_qrc}")
