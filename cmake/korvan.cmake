include(GNUInstallDirs)

# Consumers include our headers as <korvan/instruments/instrund.h>; inside the tree they include
# one another from the repository root ("classlib/rtl/sysutils.h"). The installed tree has both
# roots (include and include/korvan); the build tree gets the first through one link.
set(KORVAN_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
if(NOT EXISTS ${KORVAN_BUILD_INCLUDE_DIR}/korvan)
  file(MAKE_DIRECTORY ${KORVAN_BUILD_INCLUDE_DIR})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${KORVAN_BUILD_INCLUDE_DIR}/korvan SYMBOLIC)
endif()

# korvan_package_target(<target> <export name> <export set>): makes a static library a part of
# the package Korvan7::<export name>: usage requirements, alias, installed headers and archive.
function(korvan_package_target name export_name export_set)
  add_library(Korvan7::${export_name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${export_name} KORVAN_WHOLE_ARCHIVE ON)
  target_compile_features(${name} PUBLIC cxx_std_20)
  # A parent project sees our headers as system headers, so its warnings stay its own.
  set(system)
  if(NOT PROJECT_IS_TOP_LEVEL)
    set(system SYSTEM)
  endif()
  target_include_directories(${name} ${system} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${KORVAN_BUILD_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/korvan>)
  # Form-file classes and embedded resources register themselves in static initialisers that
  # no code refers to, so every program that links a library takes all of its objects. The
  # alias names the archive in the build tree and the imported target in an installed one.
  target_link_options(${name} INTERFACE
    "SHELL:LINKER:--whole-archive $<TARGET_FILE:Korvan7::${export_name}> LINKER:--no-whole-archive")
  set_property(GLOBAL APPEND PROPERTY KORVAN_EXPORT_SETS ${export_set})
  set_property(GLOBAL APPEND PROPERTY KORVAN_TARGETS_${export_set} ${name})
  if(NOT KORVAN_INSTALL)
    return()
  endif()
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER headers EXCLUDE REGEX "_p\\.h$")
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korvan/${dir})
  install(TARGETS ${name} EXPORT ${export_set} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# korvan_library(<target> SOURCES ... [DEPS ...]): one static library per folder, installed and
# exported as Korvan7::<target without "korvan_">; sources include headers from the repository
# root ("classlib/rtl/sysutils.h").
function(korvan_library name)
  cmake_parse_arguments(K "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_link_libraries(${name} PUBLIC ${K_DEPS})
  string(REGEX REPLACE "^korvan_" "" export_name ${name})
  korvan_package_target(${name} ${export_name} Korvan7Targets)
endfunction()

# korvan_test(<target> SOURCES ... [DEPS ...]): one GoogleTest executable, registered with CTest.
# Tests run headless on Qt's offscreen platform. Nothing is made without KORVAN_TESTS.
function(korvan_test name)
  if(NOT KORVAN_TESTS)
    return()
  endif()
  cmake_parse_arguments(K "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${K_DEPS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${name}.xml)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVAN_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1"
    TIMEOUT 600)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/resources.cmake)
