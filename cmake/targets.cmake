# One folder is one target, made of every source file below it.

add_library(quorbly_base INTERFACE)
target_include_directories(quorbly_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quorbly_base INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json PkgConfig::sigc)

# The JSON library is left out: its templates would be instantiated anew in every file, used or not.
set(QUORBLY_HEAVY_HEADERS
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# A target that only compiles the heavy headers, once, for other targets to reuse.
function(quorbly_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE quorbly_base)
    target_precompile_headers(${name} PRIVATE ${QUORBLY_HEAVY_HEADERS} ${ARGN})
endfunction()

quorbly_precompile(quorbly_pch)
if(QUORBLY_TESTS)
    quorbly_precompile(quorbly_test_pch <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(quorbly_test_pch PRIVATE GTest::gmock)
endif()

function(quorbly_add_subfolders)
    foreach(parent ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(quorbly_add_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC quorbly_base)
endfunction()

# Compiles each subfolder as one unit. Most of a small file's compile time goes into the headers that its neighbours
# include too, so this builds about three times faster. File-local names must differ within a subfolder.
function(quorbly_unite_subfolders target)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE included)
        cmake_path(GET included PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} unit)
        list(APPEND units ${unit})
        string(APPEND text_${unit} "#include \"${included}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    foreach(unit ${units})
        file(CONFIGURE OUTPUT ${unit}.cpp CONTENT ${text_${unit}})
        target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${unit}.cpp)
    endforeach()
endfunction()

# quorbly_library(name [HOT] [PUBLIC libraries...] [PRIVATE libraries...]) makes quorbly_<name>.
# A HOT library runs in every frame, so it is optimised in debug builds too.
function(quorbly_library name)
    cmake_parse_arguments(ARG "HOT" "" "PUBLIC;PRIVATE" ${ARGN})
    set(target quorbly_${name})
    add_library(${target} STATIC)
    quorbly_add_sources(${target})
    if(QUORBLY_UNITY)
        quorbly_unite_subfolders(${target})
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_HOT)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${target} PRIVATE ${QUORBLY_HEAVY_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM quorbly_pch)
    endif()
endfunction()

# quorbly_program(name libraries...)
function(quorbly_program name)
    add_executable(${name})
    quorbly_add_sources(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# quorbly_tests(name libraries...) makes <name>_tests and registers its cases with CTest.
function(quorbly_tests name)
    quorbly_program(${name}_tests GTest::gmock GTest::gmock_main ${ARGN})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${name}_tests REUSE_FROM quorbly_test_pch)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# quorbly_benchmark(name libraries...) makes <name>_bench. Only the `benchmarks` target builds it.
add_custom_target(benchmarks)
function(quorbly_benchmark name)
    quorbly_program(${name}_bench benchmark::benchmark benchmark::benchmark_main ${ARGN})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(benchmarks ${name}_bench)
endfunction()
