# Every library comes from Debian's packages (scripts/install-deps); nothing is downloaded here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
if(AILERON_TESTS)
  if(AILERON_SANITIZE)
    # The vector annotations of the sanitizer build must cover every user of std::vector in a
    # program, so GoogleTest is built here, with the same flags, from Debian's googletest source.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()
if(AILERON_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Bullet's CMake config gives include dirs and library names, not a target.
add_library(aileron_bullet INTERFACE)
target_include_directories(aileron_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(aileron_bullet INTERFACE BulletDynamics BulletCollision LinearMath)

add_library(aileron_stb INTERFACE)
target_include_directories(aileron_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
