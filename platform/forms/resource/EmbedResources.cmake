# plaparam_embed_resources(<target> FILES <file>...)
#
# Embeds the listed files into <target> at build time. At run time each is
# found by its file name: pp::resource::embeddedText("frmExpParam.dfm").
# The table registers itself before main; a link option keeps it in every
# program that links <target>, also when <target> is a static library.
set(PLAPARAM_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_generate.cmake" CACHE INTERNAL "")

function(plaparam_embed_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FILES")
  if(NOT ARG_FILES)
    message(FATAL_ERROR "plaparam_embed_resources(${target}): no FILES")
  endif()
  string(MAKE_C_IDENTIFIER "pp_embedded_${target}" symbol)
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.list")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp")
  set(lines "")
  set(paths "")
  set(seen "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(path "${file}" ABSOLUTE)
    get_filename_component(name "${file}" NAME)
    if(name IN_LIST seen)
      message(FATAL_ERROR "plaparam_embed_resources(${target}): two files named ${name}")
    endif()
    list(APPEND seen "${name}")
    list(APPEND paths "${path}")
    string(APPEND lines "${name}|${path}\n")
  endforeach()
  file(WRITE "${manifest}.in" "${lines}")
  configure_file("${manifest}.in" "${manifest}" COPYONLY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P "${PLAPARAM_EMBED_SCRIPT}"
    DEPENDS ${paths} "${manifest}" "${PLAPARAM_EMBED_SCRIPT}"
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  target_link_libraries(${target} PUBLIC plaparam_forms_resource)
  target_link_options(${target} INTERFACE "LINKER:--undefined=${symbol}")
endfunction()
