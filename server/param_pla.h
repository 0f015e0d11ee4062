#pragma once
// The server objects of the planning screen: "PLA01900.rdmParamPla" (reads
// and plain saves), "Cus.rdmCustProd" (cost types for the host) and
// "Est00000.rdmEstoque" (default-branch services).
#include "delta_resolver.h"
#include "registry.h"

namespace pp::server {

inline constexpr const char* kParamPla = "PLA01900.rdmParamPla";
inline constexpr const char* kCustProd = "Cus.rdmCustProd";
inline constexpr const char* kEstoque = "Est00000.rdmEstoque";

void addParamPlaMethods(Registry& r);
void addParamPlaReads(Registry& r);
void addParamPlaSaves(Registry& r);
void addCustProdMethods(Registry& r);
void addEstoqueMethods(Registry& r);

// What a save of the branch record may write: the columns the record
// declares, of one branch per call.
SaveScope paramPlanejaScope();
// What SetMetaRISL may write of each of its four data sets (targets, the two
// dish-type group lists, weights) and setProdNAlt of its two (products,
// increase percentage).
SaveScope metaRislScope(int part);
SaveScope prodNAltScope(int part);
// What the saves of a branch's rows of the tables a default branch may
// maintain write: the cost limits (PARAMPLANEJA), the per-capita cost basis
// and the inventory-based withdrawal flag (PARAMFILIAL).
SaveScope costLimitScope();
SaveScope costBasisScope();
SaveScope baseInventoryScope();

// The parameters of a "code or T for all" filter: P_<name> and P_T<name>.
db::Params codeOrAll(const std::string& name, const std::string& code);

// The first three letters of a language code, upper case ("POR" of "Português").
std::string languageKey(const std::string& language);

}  // namespace pp::server
