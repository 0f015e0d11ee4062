# Build-time half of plaparam_form_members: reads the objects of FORM and
# writes HEADER and SOURCE (see FormMembers.cmake).
file(STRINGS "${CLASSES}" rows REGEX "^[^#]")
foreach(row IN LISTS rows)
  string(REGEX MATCHALL "[^ \t]+" cells "${row}")
  list(LENGTH cells count)
  list(GET cells 0 resourceClass)
  list(GET cells 1 cppClass)
  set("type_${resourceClass}" "${cppClass}")
  if(count GREATER 2)
    list(GET cells 2 include)
    set("include_${resourceClass}" "${include}")
  endif()
endforeach()

# Objects the resource itself creates; `inherited` ones come from the base form.
file(STRINGS "${FORM}" objects REGEX "^[ \t]*object[ \t]")
set(members "")
set(bindings "")
set(types "")
set(includes "")
set(unknown "")
foreach(line IN LISTS objects)
  if(NOT line MATCHES "^[ \t]*object[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*:[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
    message(FATAL_ERROR "${FORM}: an object without a name: ${line}")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(resourceClass "${CMAKE_MATCH_2}")
  if(NOT DEFINED "type_${resourceClass}")
    list(APPEND unknown "${resourceClass} (${name})")
    continue()
  endif()
  set(type "${type_${resourceClass}}")
  if(type STREQUAL "-")
    continue()
  endif()
  string(APPEND members "  ${type}* ${name} = nullptr;\n")
  string(APPEND bindings "  PP_BIND(b, ${name});\n")
  list(APPEND types "${type}")
  list(APPEND includes "${include_${resourceClass}}")
endforeach()
if(unknown)
  list(JOIN unknown ", " unknown)
  message(FATAL_ERROR "${FORM}: classes missing from ${CLASSES}: ${unknown}")
endif()

list(REMOVE_DUPLICATES types)
list(SORT types CASE INSENSITIVE)
set(declarations "")
foreach(type IN LISTS types)
  string(APPEND declarations "class ${type};\n")
endforeach()
list(REMOVE_DUPLICATES includes)
list(SORT includes)
set(headers "")
foreach(include IN LISTS includes)
  string(APPEND headers "#include \"${include}\"\n")
endforeach()
get_filename_component(formName "${FORM}" NAME)

file(WRITE "${HEADER}.tmp"
"#pragma once
// Generated from ${formName}; do not edit: the typed components of the form,
// every object the resource creates (the base form's own are members of the
// base class).
#include \"forms/component.h\"

namespace pp {

${declarations}
struct ${STRUCT} {
  // Looks every member up among the components `form` owns; one error
  // lists every name that is missing or of another class.
  void ${FUNCTION}(Component& form);

${members}};

}  // namespace pp
")
file(WRITE "${SOURCE}.tmp"
"// Generated from ${formName}; do not edit.
#include \"${INCLUDE}\"

${headers}#include \"forms/resource/typed_access.h\"

namespace pp {

void ${STRUCT}::${FUNCTION}(Component& form) {
  resource::Binder b(form);
${bindings}  b.check();
}

}  // namespace pp
")
file(COPY_FILE "${HEADER}.tmp" "${HEADER}" ONLY_IF_DIFFERENT)
file(COPY_FILE "${SOURCE}.tmp" "${SOURCE}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.tmp" "${SOURCE}.tmp")
