# Common flags and the small helpers every folder uses to declare its targets.

add_library(vantrel_flags INTERFACE)
# A function defined without an earlier declaration is a file-local one outside an anonymous
# namespace: reported in every build, batched or not.
target_compile_options(vantrel_flags INTERFACE -Wall -Wextra -Wmissing-declarations)
if(VANTREL_WERROR)
    target_compile_options(vantrel_flags INTERFACE -Werror)
endif()
target_compile_definitions(vantrel_flags INTERFACE
    QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_DEPRECATED_WARNINGS)
# LLVM's linker, where the system has it, links the sanitized test programs in half the time.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VANTREL_HAVE_LLD)
if(VANTREL_HAVE_LLD)
    target_link_options(vantrel_flags INTERFACE -fuse-ld=lld)
endif()
if(VANTREL_SANITIZE)
    target_compile_options(vantrel_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        # The sanitized code is optimised a little, for speed, except where a target asks for none
        # (VANTREL_UNOPTIMISED): the test programs' own sources only drive the code under test,
        # and compile in a third less time without it.
        $<IF:$<BOOL:$<TARGET_PROPERTY:VANTREL_UNOPTIMISED>>,-O0,-O1>)
    target_link_options(vantrel_flags INTERFACE -fsanitize=address,undefined)
endif()

# Unity builds: each library compiles its sources in batches, one translation unit a batch, so
# that the Qt headers are read and their inline code generated once a batch rather than once a
# source. The sources listed in cmake/SeparateSources.cmake keep a translation unit of their own:
# their file-local names repeat those of another source of the same library.
# The batches follow the sources' order, so a new source moves every boundary: a source of a
# batched library keeps its file-local names in an anonymous namespace, under names no other
# source of the library uses, and has no using-directive at file scope. A build without batches
# (README, "Checks") compiles each source on its own and shows what a batch hides.
option(VANTREL_UNITY_BUILD "Compile each library's sources in batches" ON)
set(VANTREL_UNITY_BATCH_SIZE 24 CACHE STRING "Sources in one batch of a unity build")
include(${CMAKE_CURRENT_LIST_DIR}/SeparateSources.cmake)

function(vantrel_enable_unity_build target)
    if(NOT VANTREL_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${VANTREL_UNITY_BATCH_SIZE})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        if(relative IN_LIST VANTREL_SEPARATE_SOURCES)
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()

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
        vantrel_enable_unity_build(${name})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    set(${name}_SCOPE ${scope} PARENT_SCOPE)
endfunction()
