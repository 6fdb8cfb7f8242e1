# One static library per subsystem folder, built from every source file in it.
# quil_library(<name> [CORE] [SOURCES <files>...] [EXCEPT <files>...] [DEPS <targets>...])
# A folder that splits into a toolkit-free part and a toolkit part names the
# first part's files in SOURCES and leaves them out of the second with EXCEPT.
# A CORE library must stay free of the GUI toolkit: it links no wxWidgets
# target (checked when the build is configured).
function(quil_library name)
  cmake_parse_arguments(ARG "CORE" "" "DEPS;SOURCES;EXCEPT" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(ARG_EXCEPT)
    list(TRANSFORM ARG_EXCEPT PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources ${ARG_EXCEPT})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src")
  if(ARG_DEPS)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
  endif()
  if(ARG_CORE)
    set_property(TARGET ${name} PROPERTY QUIL_CORE TRUE)
  endif()
endfunction()

# quil_tests(<name> [DEPS <targets>...]): one GoogleTest program from every
# source file of the current tests folder, registered with CTest test by test.
function(quil_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quil_test_support GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUIL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
