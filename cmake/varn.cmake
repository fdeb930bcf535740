# Helpers shared by the CMake files of the tree.

# A library made of every .cpp file in its directory, so new files need no CMake edit. Its users see
# lib/ and the INCLUDES directories.
function(varn_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;INCLUDES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/lib ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A library whose sources are still to come: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/lib ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The programs of a directory: the library <core> of every .cpp file in it (and in its SUBDIRS) but the
# main files, which the tests, benchmarks and fuzz targets link, and for each of the PROGRAMS the binary
# built from <program>_main.cpp. SCREEN links the screen back end into the binaries.
function(varn_programs core)
  cmake_parse_arguments(ARG "SCREEN" "" "PROGRAMS;DEPS;SUBDIRS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir IN LISTS ARG_SUBDIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(program IN LISTS ARG_PROGRAMS)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${program}_main.cpp)
  endforeach()
  add_library(${core} STATIC ${sources})
  target_include_directories(${core} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/lib)
  target_link_libraries(${core} PUBLIC ${ARG_DEPS})
  foreach(program IN LISTS ARG_PROGRAMS)
    add_executable(${program} ${program}_main.cpp)
    target_link_libraries(${program} PRIVATE ${core})
    if(ARG_SCREEN)
      target_link_libraries(${program} PRIVATE varn_plot_screen)
    endif()
  endforeach()
endfunction()

# A GoogleTest binary made of every .cpp file in a test directory. The FIXTURES files of the directory
# (inputs built for the tests) become the library <name>_fixtures, which the benchmarks link too.
function(varn_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;FIXTURES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps ${ARG_DEPS})
  if(ARG_FIXTURES)
    list(TRANSFORM ARG_FIXTURES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/)
    list(REMOVE_ITEM sources ${ARG_FIXTURES})
    add_library(${name}_fixtures STATIC ${ARG_FIXTURES})
    target_include_directories(${name}_fixtures PUBLIC ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    target_link_libraries(${name}_fixtures PUBLIC ${ARG_DEPS})
    list(APPEND deps ${name}_fixtures)
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VARN_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    VARN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
