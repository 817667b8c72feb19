# Helpers that keep each folder's CMakeLists.txt to its source list and its dependencies.

set(AILERON_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports impossible overlaps inside std::string concatenation in optimised builds (GCC
  # bug 105329); without this, a Release build with warnings as errors fails on library code.
  list(APPEND AILERON_WARNINGS -Wno-restrict)
endif()
if(AILERON_WERROR)
  list(APPEND AILERON_WARNINGS -Werror)
endif()
if(AILERON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS _GLIBCXX_SANITIZE_VECTOR)  # bounds and container-overflow checks
  add_link_options(-fsanitize=address,undefined)
endif()

# lld links the test programs several times faster than GNU ld; either gives the same programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld AILERON_HAVE_LLD)
if(AILERON_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# aileron_module(NAME SOURCES file... DEPS dep... PRIVATE_DEPS dep...) builds the static library
# aileron_NAME. Include paths are rooted at src/, so code includes "platform/core/Scene.h".
# Component types are registered by each module's Register...Components() (ComponentDecl.h), not
# by static initialisers, so nothing here depends on which objects the linker keeps.
function(aileron_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)  # headers only
    add_library(aileron_${name} INTERFACE)
    target_include_directories(aileron_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(aileron_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(aileron_${name} STATIC ${ARG_SOURCES})
  target_include_directories(aileron_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(aileron_${name} PRIVATE ${AILERON_WARNINGS})
  target_link_libraries(aileron_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# aileron_test(NAME SOURCES file... DEPS dep...) builds test_NAME with the shared test main (which
# registers every component type) and registers each GoogleTest case with CTest.
function(aileron_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_compile_options(test_${name} PRIVATE ${AILERON_WARNINGS})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} aileron_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    AILERON_SOURCE_DIR="${PROJECT_SOURCE_DIR}" AILERON_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "AILERON_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# aileron_bench(NAME SOURCES file... DEPS dep...) builds bench_NAME with the shared benchmark main.
# Benchmarks are built with everything else and run on demand, never by CTest.
function(aileron_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_compile_options(bench_${name} PRIVATE ${AILERON_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/bench/support)
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} aileron_bench_main benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE AILERON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt.
function(aileron_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
