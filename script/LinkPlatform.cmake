# plaparam_link_whole_platform(<executable>)
#
# For a program that loads the screen module at run time (plaparam-host,
# plaparam-script): links every platform library whole and exports its
# symbols, so the module, which leaves them undefined, resolves them here and
# shares the program's application object, context, services and registries.
function(plaparam_link_whole_platform target)
  set(libs plaparam_core plaparam_data plaparam_forms plaparam_forms_db plaparam_forms_resource
    plaparam_host plaparam_db)
  foreach(lib plaparam_rpc ${ARGN})
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  set(archives "")
  foreach(lib IN LISTS libs)
    list(APPEND archives "$<TARGET_FILE:${lib}>")
  endforeach()
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive ${libs})
  add_dependencies(${target} ${libs})
endfunction()
