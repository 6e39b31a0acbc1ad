# The interface translations: the Linguist sources in translations/ compiled by lrelease and
# embedded as ":/Translations/Vantrel_<code>" (no extension), one per interface language.
set(vantrel_translation_dir "${CMAKE_CURRENT_BINARY_DIR}/translations")
file(MAKE_DIRECTORY "${vantrel_translation_dir}")

set(vantrel_qm_entries "")
foreach(language IN ITEMS de en fr it)
    # One catalogue per language: its main file and the forms' files of the sub-folders
    # (translations/<form>/<Form>_<code>.ts), compiled together.
    file(GLOB vantrel_form_ts_files CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*/*_${language}.ts")
    set(vantrel_ts_files "${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/Vantrel_${language}.ts"
        ${vantrel_form_ts_files})
    set(vantrel_qm_file "${vantrel_translation_dir}/Vantrel_${language}.qm")
    add_custom_command(OUTPUT "${vantrel_qm_file}"
        COMMAND Qt5::lrelease ${vantrel_ts_files} -qm "${vantrel_qm_file}"
        DEPENDS ${vantrel_ts_files} VERBATIM)
    string(APPEND vantrel_qm_entries "        <file alias=\"Vantrel_${language}\">Vantrel_${language}.qm</file>\n")
endforeach()

set(vantrel_translations_qrc "${vantrel_translation_dir}/vantrel_translations.qrc")
file(CONFIGURE OUTPUT "${vantrel_translations_qrc}" CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/Translations\">
${vantrel_qm_entries}    </qresource>
</RCC>
")
# The .qm files exist only once lrelease ran, so the resource is compiled by an explicit rule
# that depends on them rather than by AUTORCC.
qt5_add_resources(vantrel_translation_sources "${vantrel_translations_qrc}")
set_source_files_properties(${vantrel_translation_sources} PROPERTIES SKIP_AUTOGEN ON)
list(APPEND VANTREL_RESOURCE_SOURCES ${vantrel_translation_sources})
