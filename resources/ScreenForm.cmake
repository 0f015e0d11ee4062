# plaparam_screen_form(<target> FORM <file.dfm> MEMBERS <Name> HEADER <include path>
#                      SOURCES <file>... [LINKS <target>...])
#
# A library of the screen built on one form resource: the sources, the form's
# typed members generated from the resource (struct <Name>Components, bound
# by bind<Name>Components, see FormMembers.cmake), the project's include
# roots, and the layers every form links (resources, host, data-aware
# controls, forms) after LINKS.
include(${PROJECT_SOURCE_DIR}/platform/forms/resource/FormMembers.cmake)

function(plaparam_screen_form target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FORM;MEMBERS;HEADER" "SOURCES;LINKS")
  add_library(${target} STATIC ${ARG_SOURCES})
  plaparam_form_members(${target} FORM ${PROJECT_SOURCE_DIR}/resources/${ARG_FORM}
    CLASSES ${PROJECT_SOURCE_DIR}/resources/form_classes.list HEADER ${ARG_HEADER}
    STRUCT ${ARG_MEMBERS}Components FUNCTION bind${ARG_MEMBERS}Components)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS} plaparam_resources plaparam_host plaparam_forms_db plaparam_forms)
endfunction()
