#pragma once
// The server objects and their methods, found by "Object.Method" without
// regard to case. Each method declares its arguments, so that a call with
// the wrong number or kinds of arguments is refused before it runs, and
// which of them come back to the caller (by reference).
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/variant.h"
#include "db/connection.h"

namespace pp::server {

enum class ArgType { Text, Integer, Number, Date, Packet, Array, Any };

struct ArgDecl {
  ArgType type = ArgType::Any;
  bool byRef = false;
  bool nullable = false;  // a packet argument that may be null
  bool optional = false;  // may be left out at the end of the call (then null)
};

ArgDecl arg(ArgType t);
ArgDecl refArg(ArgType t);
ArgDecl nullableArg(ArgType t, bool byRef = false);
// An argument added to a method later: callers that leave it out still fit.
ArgDecl optionalArg(ArgType t);

// What a method runs against: one database connection for the whole call.
struct CallContext {
  db::Connection& db;
};

using Handler = std::function<Variant(CallContext&, VariantArray& args)>;

struct Method {
  std::string object;
  std::string name;
  std::vector<ArgDecl> args;
  Handler run;
};

// Arguments that do not fit the method's declaration.
class InvalidArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Registry {
 public:
  void addObject(const std::string& object);
  void add(const std::string& object, const std::string& name, std::vector<ArgDecl> args, Handler run);

  const Method* find(const std::string& fullName) const;  // "PLA01900.rdmParamPla.GetParamGeral"
  bool hasObject(const std::string& object) const;

 private:
  std::map<std::string, Method> methods_;  // lower-case full name
  std::set<std::string> objects_;          // lower case
};

// Checks count and kinds (optional arguments left out come as null) and normalises what a caller may reasonably send
// (a null text is empty, a date may come as ISO text, an integer as a whole
// float). Throws InvalidArguments naming the argument.
void checkArguments(const Method& m, VariantArray& args);

// Methods added by other server libraries, which the program installs
// before it opens a server: each registers a function that adds its
// methods (once, however often it is registered).
using Extension = void (*)(Registry&);
void registerExtension(Extension e);
// The objects of this library and every registered extension.
void addAllMethods(Registry& r);

// Work an extension finishes whenever a server opens its database, after
// the migrations, and again now and then while it runs (copies a crash or a
// failure left owed; see RepairThread). Runs on one connection, outside any
// transaction; a failure is the task's own to log. Answers true when nothing
// is left to do.
using RepairTask = bool (*)(db::Connection&);
void registerRepairTask(RepairTask t);
bool runRepairTasks(db::Connection& c);

// A figure an extension keeps in the database and the server's metrics
// show (rows owed, say), read each time the metrics are asked for.
struct DatabaseGauge {
  const char* name;  // in Prometheus' naming: "plaparam_..."
  const char* help;
  long long (*read)(db::Connection&);
};
void registerGauge(DatabaseGauge g);
const std::vector<DatabaseGauge>& databaseGauges();

}  // namespace pp::server
