#pragma once
// The parsed form resource: objects with their property lines and nested
// objects, exactly as written. Nothing here knows the component classes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"

namespace pp::resource {

// A load error names the resource file and line: "frmExpParam.dfm:12: ...".
class ResourceError : public Error {
 public:
  ResourceError(const std::string& file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

struct Property;

struct CollectionItem {
  int line = 0;
  std::vector<Property> properties;
};

class Value {
 public:
  enum class Kind { Integer, Float, String, Identifier, Set, List, Collection, Binary };

  Kind kind = Kind::Integer;
  int line = 0;
  std::int64_t integer = 0;
  double number = 0;
  std::string text;                   // String, Identifier, Binary (raw bytes)
  std::vector<std::string> names;     // Set
  std::vector<Value> list;            // List
  std::vector<CollectionItem> items;  // Collection

  static Value makeInteger(std::int64_t v, int line);
  static Value makeFloat(double v, int line);
  static Value makeString(std::string v, int line);
  static Value makeIdentifier(std::string v, int line);

  // Checked readers; a mismatch throws std::invalid_argument with a text the
  // loader turns into a ResourceError naming the line.
  std::int64_t asInt() const;
  int asInt32() const;
  double asFloat() const;  // integers too
  const std::string& asString() const;
  const std::string& asIdentifier() const;
  bool asBool() const;  // True / False
  const std::vector<std::string>& asSet() const;
  std::vector<std::string> asStrings() const;  // a list of strings
  const std::vector<CollectionItem>& asCollection() const;

  bool isIdentifier() const { return kind == Kind::Identifier; }
  static const char* kindName(Kind k);
};

struct Property {
  std::string name;  // dotted for sub-objects: "Font.Style", "Title.Caption"
  Value value;
  int line = 0;
};

struct Object {
  bool inherited = false;  // `inherited Name: TClass` changes an existing component
  std::string name;
  std::string className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<Object> children;
};

}  // namespace pp::resource
