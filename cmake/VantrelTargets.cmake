# Common flags and the small helpers every folder uses to declare its targets.

add_library(vantrel_flags INTERFACE)
target_compile_options(vantrel_flags INTERFACE -Wall -Wextra)
if(VANTREL_WERROR)
    target_compile_options(vantrel_flags INTERFACE -Werror)
endif()
target_compile_definitions(vantrel_flags INTERFACE
    QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_DEPRECATED_WARNINGS)
if(VANTREL_SANITIZE)
    target_compile_options(vantrel_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
    target_link_options(vantrel_flags INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of one folder (recursively) into a static library.
# A folder that holds no source yet yields an interface library of the same name.
function(vantrel_add_folder_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    if(cpp)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC vantrel_flags)
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    set(${name}_SCOPE ${scope} PARENT_SCOPE)
endfunction()
