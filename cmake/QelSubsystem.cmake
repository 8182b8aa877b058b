# qel_subsystem(<name> [LOGIC_LIBS ...] [SCREEN_LIBS ...])
# Builds src/<name>/ as two libraries, by the project's file naming:
#   <name>_logic    every snake_case .cpp: plain C++, never linked with Qt Widgets
#   <name>_screens  every CamelCase .cpp (QELMenuScreen.cpp ...): the Qt side
# New files join their library by their name alone; nobody edits a list.
# With QEL_LOGIC_ONLY (the Windows cross build) the Qt side is left out.
function(qel_subsystem name)
  cmake_parse_arguments(ARG "" "" "LOGIC_LIBS;SCREEN_LIBS" ${ARGN})
  file(GLOB logic CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/[a-z]*.cpp)
  file(GLOB screens CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/[A-Z]*.cpp)
  if(logic)
    add_library(${name}_logic STATIC ${logic})
    # Plain C++ has nothing for moc: no moc step, two build steps fewer.
    set_target_properties(${name}_logic PROPERTIES AUTOMOC OFF)
  else()
    add_library(${name}_logic INTERFACE)
  endif()
  get_target_property(kind ${name}_logic TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name}_logic INTERFACE state_logic ${ARG_LOGIC_LIBS})
  else()
    target_link_libraries(${name}_logic PUBLIC state_logic ${ARG_LOGIC_LIBS})
  endif()
  if(screens AND NOT QEL_LOGIC_ONLY)
    add_library(${name}_screens STATIC ${screens})
    target_link_libraries(${name}_screens PUBLIC ${name}_logic state_screens platform_qt
      Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets ${ARG_SCREEN_LIBS})
  endif()
endfunction()

# qel_subsystem_tests(<name> [SHARDS n] [LIBS ...])
# One test executable per folder of tests/: every *_test.cpp in it; SHARDS
# as for qel_add_tests.
# A test that needs Qt (a screen, a Qt service, a Qt class of its own) is
# named *_qt_test.cpp; the logic-only build leaves those out by that name,
# and the Qt side's libraries (*_screens, platform_qt, Qt6::...) with them.
function(qel_subsystem_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(QEL_LOGIC_ONLY)
    list(FILTER sources EXCLUDE REGEX "_qt_test\\.cpp$")
    qel_logic_libs(ARG_LIBS ${ARG_LIBS})
  endif()
  # A subsystem's folder of tests may exist before its first test does.
  if(NOT sources)
    return()
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${QEL_TEST_SHARDS})
  endif()
  qel_add_tests(${name}_tests SHARDS ${ARG_SHARDS} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()

# qel_logic_libs(<out> libs...): the libraries of the list that are not the Qt side.
function(qel_logic_libs out)
  set(libs ${ARGN})
  list(FILTER libs EXCLUDE REGEX "(_screens|^platform_qt|^Qt6::.*|^PkgConfig::.*)>?$")
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# qel_add_tests(<name> [SHARDS n] SOURCES ... LIBS ...): one executable per
# subsystem. CTest runs it as n processes (QEL_TEST_SHARDS when not given;
# "<name>-1" ...), each running every n-th case (GoogleTest's sharding) in one process: a
# process per case started Qt, and in the cross build wine, over a thousand
# times, and hid faults that show only when cases share a process. A failing
# case is named in its shard's output ("[  FAILED  ] Suite.Case"); the
# executable with --gtest_filter=Suite.Case runs it alone. Qt tests run
# offscreen; the cross build runs each shard under the emulator.
set(QEL_TEST_SHARDS 4 CACHE STRING "The processes each test executable is run as by CTest")
function(qel_add_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${QEL_TEST_SHARDS})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support test_main ${ARG_LIBS})
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}-${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}-${shard} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
