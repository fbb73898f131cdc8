# The installed package: Korvan7Config.cmake with its version file, the exported targets (one
# set for the libraries, one for the test kit), korvan_resources() and korvan7.pc. Runs after
# every folder has made its libraries.
include(CMakePackageConfigHelpers)

set(KORVAN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Korvan7)
get_property(libraries GLOBAL PROPERTY KORVAN_TARGETS_Korvan7Targets)
get_property(kit GLOBAL PROPERTY KORVAN_TARGETS_Korvan7TestingTargets)

# What the package file must find for the consumer: the Qt modules, SDL and threads that any
# library links, read from the libraries themselves so that a new dependency needs no line here.
set(qt_components)
set(KORVAN_NEEDS_SDL2 OFF)
set(KORVAN_NEEDS_THREADS OFF)
set(plain_libs)
foreach(lib IN LISTS libraries)
  get_target_property(deps ${lib} LINK_LIBRARIES)
  get_target_property(interface_deps ${lib} INTERFACE_LINK_LIBRARIES)
  foreach(dep IN LISTS deps interface_deps)
    if(dep MATCHES "Qt6::([A-Za-z]+)")
      list(APPEND qt_components ${CMAKE_MATCH_1})
    elseif(dep MATCHES "SDL2::")
      set(KORVAN_NEEDS_SDL2 ON)
    elseif(dep MATCHES "Threads::Threads")
      set(KORVAN_NEEDS_THREADS ON)
    elseif(dep MATCHES "^[A-Za-z0-9_]+$" AND NOT TARGET ${dep})
      list(APPEND plain_libs ${dep})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES qt_components)
list(REMOVE_DUPLICATES plain_libs)
string(REPLACE ";" " " qt_list "${qt_components}")
set(KORVAN_FIND_DEPENDENCIES "find_dependency(Qt6 COMPONENTS ${qt_list})\n")
if(KORVAN_NEEDS_SDL2)
  string(APPEND KORVAN_FIND_DEPENDENCIES "find_dependency(SDL2)\n")
endif()
if(KORVAN_NEEDS_THREADS)
  string(APPEND KORVAN_FIND_DEPENDENCIES "find_dependency(Threads)\n")
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Korvan7Config.cmake.in
  ${PROJECT_BINARY_DIR}/Korvan7Config.cmake
  INSTALL_DESTINATION ${KORVAN_CMAKE_DIR})
# Before 1.0 a minor release may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Korvan7ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/Korvan7Config.cmake
    ${PROJECT_BINARY_DIR}/Korvan7ConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/resources.cmake
    ${CMAKE_CURRENT_LIST_DIR}/resources_gen.cmake
  DESTINATION ${KORVAN_CMAKE_DIR})
install(EXPORT Korvan7Targets NAMESPACE Korvan7:: DESTINATION ${KORVAN_CMAKE_DIR})
if(kit)
  install(EXPORT Korvan7TestingTargets NAMESPACE Korvan7:: DESTINATION ${KORVAN_CMAKE_DIR})
endif()

# korvan7.pc: every library inside one whole-archive group (for the registrations, as above);
# the prefix is found from the file's own place, so the installed tree can move.
set(pc_requires)
foreach(c IN LISTS qt_components)
  list(APPEND pc_requires Qt6${c})
endforeach()
if(KORVAN_NEEDS_SDL2)
  list(APPEND pc_requires sdl2)
endif()
set(pc_libs)
foreach(lib IN LISTS libraries)
  get_target_property(file_name ${lib} OUTPUT_NAME)
  if(NOT file_name)
    set(file_name ${lib})
  endif()
  list(PREPEND pc_libs -l${file_name})
endforeach()
set(pc_extra)
foreach(lib IN LISTS plain_libs)
  list(APPEND pc_extra -l${lib})
endforeach()
if(KORVAN_NEEDS_THREADS)
  list(APPEND pc_extra -pthread)
endif()
file(RELATIVE_PATH KORVAN_PC_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
string(REGEX REPLACE "/$" "" KORVAN_PC_PREFIX "${KORVAN_PC_PREFIX}")
string(REPLACE ";" " " KORVAN_PC_REQUIRES "${pc_requires}")
string(REPLACE ";" " " KORVAN_PC_LIBS "${pc_libs}")
string(REPLACE ";" " " KORVAN_PC_EXTRA "${pc_extra}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvan7.pc.in ${PROJECT_BINARY_DIR}/korvan7.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korvan7.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
