# How a folder becomes a library, a program or a set of tests. Sources are found by themselves.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# Links `target` with pkg-config packages, whose headers only its own sources see.
function(corvane_packages target)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Every .cpp below the current folder, less main.cpp, as the library `name`. It is linked whole, because classes
# register themselves for scene data and no code may name them.
#   corvane_library(name [USES libraries of ours...] [PACKAGES pkg-config names...] [LINKS plain libraries...])
function(corvane_library name)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    if(sources)
        add_library(corvane_${name} STATIC ${sources})
        target_include_directories(corvane_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools
                                   ${PROJECT_SOURCE_DIR})
        target_link_libraries(corvane_${name} PRIVATE ${arg_LINKS})
        corvane_packages(corvane_${name} ${arg_PACKAGES})
        target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_${name}>")
    endif()
    target_link_libraries(${name} INTERFACE ${arg_USES} fmt)
endfunction()

# Every .cpp below the current folder as the program `test-<name>`. Each test runs in a process of its own.
function(corvane_tests name)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test-${name} ${sources})
    target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(test-${name} PRIVATE ${arg_USES} test_support GTest::gmock_main)
    corvane_packages(test-${name} ${arg_PACKAGES})
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 600)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
macro(corvane_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endmacro()
