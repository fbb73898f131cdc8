# korvan_resources(<target> NAME1 path1 NAME2 path2 ...): embeds the files into <target> as
# named resources, registered with RegisterResource before main runs. Paths are relative to
# the calling folder. For a static library the registering object goes to every program that
# links it, so the linker cannot drop the unreferenced registration.
set(KORVAN_RESOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/resources_gen.cmake)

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
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  string(REPLACE ";" "|" names_arg "${names}")
  string(REPLACE ";" "|" files_arg "${files}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DNAMES=${names_arg}" "-DFILES=${files_arg}" -DOUT=${out}
            -P ${KORVAN_RESOURCE_SCRIPT}
    DEPENDS ${files} ${KORVAN_RESOURCE_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    add_library(${target}_resources OBJECT ${out})
    target_link_libraries(${target}_resources PRIVATE korvan_rtl)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
    add_dependencies(${target} ${target}_resources)
  else()
    target_sources(${target} PRIVATE ${out})
    target_link_libraries(${target} PRIVATE korvan_rtl)
  endif()
endfunction()
