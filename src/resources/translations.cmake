# The interface translations: the Linguist sources in translations/ compiled by lrelease and
# embedded as ":/Translations/Vantrel_<code>" (no extension), one per interface language.
set(vantrel_translation_dir "${CMAKE_CURRENT_BINARY_DIR}/translations")
file(MAKE_DIRECTORY "${vantrel_translation_dir}")

set(vantrel_ts_files "")
set(vantrel_qm_entries "")
foreach(language IN ITEMS de en fr it)
    list(APPEND vantrel_ts_files "${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/Vantrel_${language}.ts")
    string(APPEND vantrel_qm_entries "        <file alias=\"Vantrel_${language}\">Vantrel_${language}.qm</file>\n")
endforeach()
set_source_files_properties(${vantrel_ts_files} PROPERTIES OUTPUT_LOCATION "${vantrel_translation_dir}")
qt5_add_translation(vantrel_qm_files ${vantrel_ts_files})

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
