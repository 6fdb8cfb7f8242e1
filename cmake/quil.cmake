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

# quil_discover_tests(<target> [options of gtest_discover_tests]...): the
# test program's tests registered with CTest, listed when CTest first starts
# it. A sanitizer build on a busy machine takes far longer than GoogleTest's
# default 5 s to list them.
function(quil_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 ${ARGN})
endfunction()

# quil_fails_without_a_display(<target>): a check that the GUI test program,
# started without a display, fails every test it was to run rather than
# skipping them, which CTest would count as passed.
function(quil_fails_without_a_display target)
  add_test(NAME gui_without_a_display.${target}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/gui_without_a_display.sh" "$<TARGET_FILE:${target}>")
endfunction()

# quil_tests(<name> [TIMEOUT <seconds>] [DEPS <targets>...]): one GoogleTest
# program from every source file of the current tests folder, registered with
# CTest test by test. With TIMEOUT, CTest stops and fails a test of it that
# runs longer; without, CTest waits for it as long as it runs.
function(quil_tests name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quil_test_support GTest::gtest_main)
  set(timeout "")
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  quil_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QUIL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${timeout}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# Every target defined in `dir` and the folders below it.
function(quil_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    quil_targets_below("${subdir}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Fails the configuration when a CORE library reaches a wxWidgets target or
# library through its links, however indirectly: a toolkit-free library that
# gained a window dependency would otherwise build, and only a core-only
# build on a machine without the toolkit would notice.
function(quil_check_core_libraries)
  quil_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target ${targets})
    get_target_property(core ${target} QUIL_CORE)
    if(NOT core)
      continue()
    endif()
    set(queue ${target})
    set(seen "")
    while(queue)
      list(POP_FRONT queue item)
      # $<LINK_ONLY:x> and the like name the library inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" item "${item}")
      if(item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      if(item MATCHES "(^|[/:])(-l)?(lib)?wx[_:]|^quil_wx$")
        message(FATAL_ERROR "${target} must stay free of the GUI toolkit but links ${item}")
      endif()
      if(NOT TARGET ${item})
        continue()
      endif()
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND queue ${aliased})
      endif()
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(links ${item} ${property})
        if(links)
          list(APPEND queue ${links})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
