# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(AILERON_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(AILERON_WERROR)
  list(APPEND AILERON_WARNINGS -Werror)
endif()
if(AILERON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# aileron_module(NAME DEPS dep...) builds every .cpp of the calling folder into the static library
# aileron_NAME. Include paths are rooted at src/, so code includes "platform/core/Scene.h".
function(aileron_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  if(NOT sources)  # headers only (or a folder just started)
    add_library(aileron_${name} INTERFACE)
    target_include_directories(aileron_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(aileron_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(aileron_${name} SHARED ${sources})
  target_include_directories(aileron_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(aileron_${name} PRIVATE ${AILERON_WARNINGS})
  target_link_libraries(aileron_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# aileron_test(NAME DEPS dep...) builds every .cpp of the calling tests/ folder into test_NAME and
# registers each GoogleTest case with CTest.
function(aileron_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_compile_options(test_${name} PRIVATE ${AILERON_WARNINGS})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    AILERON_SOURCE_DIR="${PROJECT_SOURCE_DIR}" AILERON_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "AILERON_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# aileron_bench(NAME DEPS dep...) builds every .cpp of the calling bench/ folder into bench_NAME.
# Benchmarks are built with everything else and run on demand, never by CTest.
function(aileron_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  target_compile_options(bench_${name} PRIVATE ${AILERON_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/bench/support)
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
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

# Modules are shared libraries so that every component type's registration (a static initialiser)
# runs; keep them all loaded even when nothing names a symbol of theirs.
add_link_options(-Wl,--no-as-needed)
