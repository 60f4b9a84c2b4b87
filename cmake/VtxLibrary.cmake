# Precompiled headers: the Qt headers nearly every file includes, parsed once. The libraries share one
# precompiled header and the test programs another (the first target of each kind makes it), since the
# compile flags of a kind match.
option(VTX_PRECOMPILED_HEADERS "Precompile the common Qt headers" ON)
set(VTX_PCH_QT <QString> <QStringList> <QVariant> <QHash> <QList> <QDateTime> <QObject> <QWidget> <QFile> <QDir>)
function(vtx_precompile target kind)
    if(NOT VTX_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(_owner GLOBAL PROPERTY VTX_PCH_OWNER_${kind})
    if(_owner)
        target_precompile_headers(${target} REUSE_FROM ${_owner})
    else()
        target_precompile_headers(${target} PRIVATE ${VTX_PCH_QT} ${ARGN})
        set_property(GLOBAL PROPERTY VTX_PCH_OWNER_${kind} ${target})
    endif()
    # A program's moc file is empty when its sources include their own moc output: loading the header
    # would be all its compile.
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "EXECUTABLE")
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Unity builds: a folder's files compile in batches, so the inline code of the Qt and GoogleTest headers that
# every file uses is compiled once a batch rather than once a file. A file whose file-local names clash with
# another file's of its folder is kept apart with vtx_unity_apart().
option(VTX_UNITY_BUILD "Compile each folder's files in batches" ON)
set(VTX_UNITY_BATCH_SIZE 32 CACHE STRING "Files in one batch of a unity build")
function(vtx_unity target)
    if(VTX_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VTX_UNITY_BATCH_SIZE})
        # In a batch every file's anonymous namespace is the batch's own, which gcc reports for each type
        # that uses one; there is nothing to mend.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()
function(vtx_unity_apart)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Each source folder is one library; sources are picked up from the folder (and its subfolders)
# so that adding a file does not mean editing the build.
function(vtx_library name dir)
    _vtx_library(${name} ${dir} library ${ARGN})
endfunction()
# A library of code outside the program (the datafile builder): helper code, below.
function(vtx_helper_library name dir)
    _vtx_library(${name} ${dir} ${VTX_HELPER_PCH} ${ARGN})
    vtx_helper_code(${name})
endfunction()
function(_vtx_library name dir kind)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(FILTER _srcs EXCLUDE REGEX "/main_[^/]*\\.cpp$")
    list(FILTER _srcs INCLUDE REGEX "\\.(cpp|h)$")
    set(_cpp ${_srcs})
    list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
    if(_cpp)
        add_library(${name} STATIC ${_srcs})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARGN})
        vtx_precompile(${name} ${kind})
        vtx_unity(${name})
    else()
        # A folder whose windows are still to come: nothing to compile yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# Code outside the program (tests, the datafile builder and sample generator, benchmarks, the resource
# drawers) carries line tables only: enough for a backtrace, and full debug information doubles its compile
# time. The program keeps full debug information. In a sanitizer build it is not instrumented: the checks are
# on the program's code, which the tests run from the program's own sanitized libraries, and the
# instrumentation nearly doubles a compile. Its programs still link the sanitizers' run-time. Its precompiled
# header (VTX_HELPER_PCH) is then one of its own, as its flags differ from the libraries'.
function(vtx_helper_code target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    if(VTX_SANITIZE)
        target_compile_options(${target} PRIVATE -fno-sanitize=all)
    endif()
endfunction()
if(VTX_SANITIZE)
    set(VTX_HELPER_PCH helper)
else()
    set(VTX_HELPER_PCH library)
endif()

# The test code: the test kind's precompiled header, batches, line tables, and less optimisation: the
# program's code under test is optimised in its libraries, the tests' own code runs once. A sanitizer build,
# whose tests are long on the sanitized program's code, compiles it unoptimised (a quarter less to compile).
function(vtx_test_code target)
    vtx_precompile(${target} test <gtest/gtest.h>)
    vtx_unity(${target})
    vtx_helper_code(${target})
    if(VTX_SANITIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
    else()
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
    endif()
endfunction()

# One GoogleTest executable per library, from tests/<folder>/*.cpp. VTX_SUITES_LEFT_OUT and VTX_LONG_SUITES
# (regular expressions) name the suites this build does not run and those to start first; VTX_GERMAN_SUITES
# those that run once more under German settings; VTX_TESTS_FIXTURE the CTest fixture every suite requires.
function(vtx_test name dir)
    file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_executable(${name} ${_srcs})
    target_link_libraries(${name} PRIVATE vtxtestmain ${ARGN})
    vtx_test_code(${name})
    # One CTest test per suite, listed after each link (cmake/VtxTestSuites.cmake).
    set(_suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    list(JOIN VTX_SANITIZER_ENV "|" _sanitizer_env)
    if(_sanitizer_env)
        set(_sanitizer_env "|${_sanitizer_env}")
    endif()
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${VTX_RUN_TOOL} ${CMAKE_COMMAND} -DTEST_EXECUTABLE=$<TARGET_FILE:${name}> -DCTEST_FILE=${_suites}
            -DTIMEOUT=60 "-DTEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen|VTX_PROGRAM_DIR=${VTX_PROGRAM_DIR}|\
VTX_SOURCE_DIR=${CMAKE_SOURCE_DIR}${_sanitizer_env}"
            "-DLEFT_OUT=${VTX_SUITES_LEFT_OUT}" "-DLONG=${VTX_LONG_SUITES}" "-DGERMAN=${VTX_GERMAN_SUITES}"
            "-DFIXTURE=${VTX_TESTS_FIXTURE}"
            -P ${CMAKE_SOURCE_DIR}/cmake/VtxTestSuites.cmake
        BYPRODUCTS ${_suites}
        VERBATIM)
    set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
    file(WRITE ${_include} "if(EXISTS \"${_suites}\")\n  include(\"${_suites}\")\nelse()\n"
        "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
