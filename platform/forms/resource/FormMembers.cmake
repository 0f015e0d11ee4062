# plaparam_form_members(<target> FORM <file.dfm> CLASSES <table> HEADER <include path>
#                       STRUCT <name> FUNCTION <name>)
#
# Generates, at build time, the typed members of a form from its resource,
# as uic does for a Qt form: a header <include path> declaring STRUCT, with a
# pointer for every object the resource creates (what it inherits belongs to
# the base form), and a source whose FUNCTION binds them all at once:
#
#   struct ParamPlaComponents {
#     void bindParamPlaComponents(Component& form);  // one error for every problem
#     DBEdit* dbeCdCarboi = nullptr;
#     ...
#   };
#
# CLASSES maps each resource class to its C++ class and header, one
# "TDBEdit DBEdit forms/db/db_controls.h" a line; a C++ class "-" marks
# objects reached through their owner (the fields of a data set). Adding a
# control to the form is then a change of the form file only.
set(PLAPARAM_MEMBERS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/members_generate.cmake" CACHE INTERNAL "")

function(plaparam_form_members target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FORM;CLASSES;HEADER;STRUCT;FUNCTION" "")
  foreach(arg FORM CLASSES HEADER STRUCT FUNCTION)
    if(NOT ARG_${arg})
      message(FATAL_ERROR "plaparam_form_members(${target}): no ${arg}")
    endif()
  endforeach()
  get_filename_component(form "${ARG_FORM}" ABSOLUTE)
  get_filename_component(classes "${ARG_CLASSES}" ABSOLUTE)
  set(root "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(header "${root}/${ARG_HEADER}")
  string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
  add_custom_command(
    OUTPUT "${header}" "${source}"
    COMMAND ${CMAKE_COMMAND} -DFORM=${form} -DCLASSES=${classes} -DHEADER=${header} -DSOURCE=${source}
            -DINCLUDE=${ARG_HEADER} -DSTRUCT=${ARG_STRUCT} -DFUNCTION=${ARG_FUNCTION}
            -P "${PLAPARAM_MEMBERS_SCRIPT}"
    DEPENDS "${form}" "${classes}" "${PLAPARAM_MEMBERS_SCRIPT}"
    COMMENT "Generating the members of ${ARG_STRUCT} from ${ARG_FORM}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}" "${source}")
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
