# korvan_resources(<target> NAME1 path1 NAME2 path2 ...): embeds the files into <target> as
# named resources, registered with RegisterResource before main runs. Paths are relative to
# the calling folder. Works in this tree and in a project that found the installed Korvan7.
# The registering object has no caller: a library of the package takes it in as one of its
# objects (all of them reach every program); another static library hands it to every program
# that links it.
function(korvan_resources target)
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR odd "${n} % 2")
  if(n EQUAL 0 OR odd)
    message(FATAL_ERROR "korvan_resources(${target}): give NAME path pairs")
  endif()
  set(names)
  set(files)
  while(args)
    list(POP_FRONT args name path)
    get_filename_component(path ${path} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND names ${name})
    list(APPEND files ${path})
  endwhile()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources_gen.cmake)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  string(REPLACE ";" "|" names_arg "${names}")
  string(REPLACE ";" "|" files_arg "${files}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DNAMES=${names_arg}" "-DFILES=${files_arg}" -DOUT=${out} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  get_target_property(type ${target} TYPE)
  get_target_property(whole ${target} KORVAN_WHOLE_ARCHIVE)
  if(type STREQUAL "STATIC_LIBRARY" AND NOT whole)
    add_library(${target}_resources OBJECT ${out})
    target_link_libraries(${target}_resources PRIVATE Korvan7::rtl)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
    add_dependencies(${target} ${target}_resources)
  else()
    target_sources(${target} PRIVATE ${out})
    target_link_libraries(${target} PRIVATE Korvan7::rtl)
  endif()
endfunction()
