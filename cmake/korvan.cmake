# korvan_library(<target> SOURCES ... [DEPS ...]): one static library per folder; sources
# include headers from the repository root ("classlib/rtl/sysutils.h").
function(korvan_library name)
  cmake_parse_arguments(K "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${K_DEPS})
endfunction()

# korvan_test(<target> SOURCES ... [DEPS ...]): one GoogleTest executable, registered with CTest.
# Tests run headless on Qt's offscreen platform.
function(korvan_test name)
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
