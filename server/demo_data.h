#pragma once
// A plausible, invented Brazilian institutional food-service company to run
// the screen against: central kitchens and client branches, nutrients,
// products in a coded tree, dishes, menu types, services, operator groups,
// cost types and every parameter table filled in.
#include "db/connection.h"

namespace pp::server {

struct DemoScale {
  int branches = 12;  // including the central kitchens
  int centrals = 3;
  int products = 240;
  int dishes = 120;

  static DemoScale small() { return {}; }
  static DemoScale large() { return {5000, 50, 50000, 20000}; }
};

// Fills an empty, migrated database in one transaction; refuses a database
// that already holds branches.
void seedDemo(db::Connection& c, const DemoScale& scale);

}  // namespace pp::server
