# Build-time half of plaparam_embed_resources: turns the files named in
# MANIFEST ("name|path" lines) into a C++ table written to OUTPUT.
file(STRINGS "${MANIFEST}" entries)
set(arrays "")
set(table "")
set(index 0)
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${entry}" ${from} -1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const unsigned char file${index}[] = {\n${bytes}0x00};\n")
  string(APPEND table "    {\"${name}\", reinterpret_cast<const char*>(file${index}), ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from the resource files; do not edit.
#include \"forms/resource/embedded.h\"

namespace {
${arrays}
const pp::resource::EmbeddedFile files[] = {
${table}};
}  // namespace

// Hidden: a program and a module it loads may both link these resources, and
// each keeps its own copy instead of one taking over the other's.
extern \"C\" __attribute__((visibility(\"hidden\"))) const bool ${SYMBOL} =
    pp::resource::registerEmbedded(files, sizeof files / sizeof files[0]);
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
