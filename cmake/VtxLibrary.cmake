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
endfunction()

# Each source folder is one library; sources are picked up from the folder (and its subfolders)
# so that adding a file does not mean editing the build.
function(vtx_library name dir)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(FILTER _srcs EXCLUDE REGEX "/main_[^/]*\\.cpp$")
    list(FILTER _srcs INCLUDE REGEX "\\.(cpp|h)$")
    set(_cpp ${_srcs})
    list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
    if(_cpp)
        add_library(${name} STATIC ${_srcs})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARGN})
        vtx_precompile(${name} library)
    else()
        # A folder whose windows are still to come: nothing to compile yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# One GoogleTest executable per library, from tests/<folder>/*.cpp.
function(vtx_test name dir)
    file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_executable(${name} ${_srcs})
    target_link_libraries(${name} PRIVATE vtxtestmain ${ARGN})
    vtx_precompile(${name} test <gtest/gtest.h>)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VTX_PROGRAM_DIR=${VTX_PROGRAM_DIR};VTX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
