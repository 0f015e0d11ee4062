/*
 * Declares the columns of the two wide parameter records, PARAMPLANEJA and PARAMGERAL, and holds
 * the small constructors that the other field lists are made with. The records are written as
 * compact rows, which build() turns into field definitions through textField() and floatField(),
 * deriving the origin from the table name. The finished vectors are static and shared by
 * reference, and the save scopes keep pointers to them. Those scopes get their writable names by
 * leaving out the key, so a row added here widens what a save may write.
 */
#include "records.h"

#include <strings.h>

namespace pp::server {
namespace {

// One row of a record's declaration, filled by position, so the order of the members must match
// the rows in the tables below.
struct ColumnDecl {
  const char* name;
  // The size also picks the type, so a text column must have a size above zero.
  int size;  // 0: float
  bool hidden;
  int origin;  // 0 none, 1 "TABLE.FIELD", 2 "ROZUDAROZ.TABLE.FIELD"
  // Comes last with a default so that ordinary rows can omit it; IDJUSTALTCOMENS is the row that
  // sets it.
  bool fixed = false;
};

// Keeps the order of the rows. For PARAMPLANEJA, the row {"CDFILIAL", 4, false, 1} becomes a
// visible text field of size 4 with origin "PARAMPLANEJA.CDFILIAL", and {"NRCORSAFRA", 0, false,
// 1} becomes a float field.
std::vector<FieldDef> build(const char* table, std::initializer_list<ColumnDecl> decls) {
  std::vector<FieldDef> out;
  for (const ColumnDecl& s : decls) {
    // Declared inside the loop so that it starts empty for each row; origin code 0 matches neither
    // test below and leaves it so.
    std::string origin;
    if (s.origin == 1) origin = std::string(table) + "." + s.name;
    // IDCONSGRPRAT, with code 2, gets "ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT".
    if (s.origin == 2) origin = std::string("ROZUDAROZ.") + table + "." + s.name;
    FieldDef f = s.size == 0 ? floatField(s.name, origin, s.hidden) : textField(s.name, s.size, origin, s.hidden);
    // Runs after the constructor because textField() sets the type to Text; only the type is
    // replaced, and size, origin and hidden stay. The flag belongs on rows with a size, since it
    // would also override Float.
    if (s.fixed) f.type = FieldType::FixedText;
    out.push_back(f);
  }
  return out;
}

}  // namespace

// An empty origin is stored as it is, and neither the name nor the size is checked here.
FieldDef textField(const std::string& name, int size, const std::string& origin, bool hidden) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Text;
  f.size = size;
  f.origin = origin;
  f.hidden = hidden;
  return f;
}

// Takes no size, so the field keeps whatever FieldDef starts with.
FieldDef floatField(const std::string& name, const std::string& origin, bool hidden) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Float;
  f.origin = origin;
  f.hidden = hidden;
  return f;
}

// Has no hidden parameter, unlike the other two, so size and visibility both keep FieldDef's
// initial values.
FieldDef dateField(const std::string& name, const std::string& origin) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::DateTime;
  f.origin = origin;
  return f;
}

// Compares the whole name without regard to case, so "nmservico" matches but a longer name that
// merely begins with it does not. NMSERVICO is declared in paramPlanejaFields() and NMGRUPPROD in
// paramGeralFields(), both without an origin; another such column in either record has to be named
// here to be recognised.
bool isJoinedRecordField(const std::string& name) {
  return strcasecmp(name.c_str(), "NMSERVICO") == 0 || strcasecmp(name.c_str(), "NMGRUPPROD") == 0;
}

// paramPlanejaScope() makes every column but CDFILIAL writable, the hidden ones included, and lets
// rows be added and removed within one branch. Some columns are also written by narrower saves:
// VRPEMAXDIFPLAPA, VRPEMINDIFPLAPA and CDTIPOCUSTODESC appear again in costLimitFields(), so a
// change of type or size should be made in both places.
const std::vector<FieldDef>& paramPlanejaFields() {
  // Built once, on the first call. Callers hold pointers to this vector, so it has to remain a
  // static and not become a local returned by reference.
  static const std::vector<FieldDef> fields =
      build("PARAMPLANEJA",
            {{"CDFILIAL", 4, false, 1},        {"NRCORSAFRA", 0, false, 1},          {"NRCORINICSAF", 0, false, 1},
             {"NRCORENTRSAF", 0, false, 1},    {"TXMENSCARDIA", 1000, false, 0},     {"TXMENSCARSEM", 1000, false, 0},
             {"TXMENSCARMES", 1000, false, 0}, {"NRCORNUTIL", 0, false, 1},          {"NRCORNALTE", 0, false, 1},
             {"NRCORCARDESP", 0, false, 0},    {"NRCORCARDREV", 0, false, 0},        {"IDPERCCOME", 1, false, 1},
             {"CDNUTRRELAT1", 3, false, 1},    {"CDNUTRRELAT2", 3, false, 1},        {"CDNUTRRELAT3", 3, false, 1},
             {"CDNUTRRELAT4", 3, false, 1},    {"IDTIPCALCFAT", 1, false, 1},        {"TXLAYOUTCATR", 250, false, 1},
             {"CDPARPLANEJA", 1, true, 1},     {"IDBLPRCUSZER", 1, false, 0},        {"IDCOMCUSPERC", 1, true, 1},
             {"IDUTREQUPRAT", 1, true, 1},     {"IDCARDIAUTIL", 1, true, 1},         {"IDCONSGRPRAT", 1, false, 2},
             {"IDAPRERECE", 1, true, 2},       {"IDGANHOCOCC", 1, true, 2},          {"IDAPROVCOCC", 1, true, 2},
             {"IDPERDALIMP", 1, true, 2},      {"IDAPROVLIMP", 1, true, 2},          {"IDTEMPPREP", 1, true, 2},
             {"IDQTLIQUBRUT", 1, false, 2},    {"IDCUSPADCAR", 1, false, 2},         {"IDRESTRCARD", 1, false, 2},
             {"IDEFETCARDIA", 1, false, 2},    {"IDSOMACOMEST", 1, false, 2},        {"IDACOMPCUSTO", 1, false, 2},
             {"IDCALPADCMP", 1, true, 0},      {"CDTPCUSTCMP", 2, true, 0},          {"VRINDCALCMP", 0, false, 0},
             {"IDCARDIFRETI", 1, true, 0},     {"CDTPRETIPADR", 2, false, 0},        {"CDTPRCONSFIX", 2, false, 0},
             {"CDPRACONSFIX", 10, false, 0},   {"CDFILCONSFIX", 4, false, 0},        {"CDTPRCONSPER", 2, false, 0},
             {"CDPRACONSPER", 10, false, 0},   {"CDFILCONSPER", 4, false, 0},        {"CDSERVRETPME", 5, false, 0},
             {"NMSERVICO", 40, false, 0},      {"IDBLOALTRELO", 1, false, 0},        {"CDTCACONSFIX", 10, false, 0},
             {"CDTCACONSPER", 10, false, 0},   {"VRPEMINCONT", 0, false, 0},         {"IDPRINVENRETI", 16, false, 0},
             {"CDTIPOCUSTOPLA", 10, false, 0}, {"CDTIPOCUSTOREA", 2, false, 0},      {"IDEXIBECUSTO", 1, false, 0},
             {"VRPEMAXDIFPLAPA", 0, false, 0}, {"VRPEMINDIFPLAPA", 0, false, 0},     {"CDTIPOCUSTODESC", 2, false, 0},
             {"CDTPDISTRSAID", 2, false, 0},   {"CDTPDISTRENTR", 2, false, 0},       {"QTDIAVALPRODA", 3, false, 0},
             {"IDUTREQCOMPENTD", 1, false, 0}, {"IDOPDISTRSAID", 1, false, 0},       {"IDOPDISTRENTR", 1, false, 0},
             {"IDSERVINCFILAGR", 1, false, 0}, {"IDPERLEFESRETPLA", 1, false, 0},    {"IDBLQEFEDIAFECH", 1, false, 0},
             {"NRDIAANTDTPROC", 0, false, 0},  {"IDCONSPROD", 3, false, 0},          {"IDPEREFEPOSDTPR", 1, false, 0},
             {"IDALTCOMCARD", 20, true, 0},    {"IDBLOQNECCOMP", 1, false, 0},       {"IDENVMAILCARD", 1, false, 0},
             {"IDUTDIASLIMSEG", 1, false, 0},  {"IDRATEIORETGER", 1, false, 0},      {"QTVALIDPRODCONG", 5, false, 0},
             {"QTVALIDPRODRESF", 5, false, 0}, {"IDEXIBESALDOESTRETI", 1, false, 0}, {"IDRESTRAPROVCARD", 1, false, 0},
             {"IDPERDADEGELO", 1, false, 0}});
  return fields;
}

// SetParamGeral leaves CDPARGERAL out of the writable names by matching its exact spelling, so its
// place in the list does not matter but its name does. That save may insert the row but not remove
// it, and has no shared branch column.
const std::vector<FieldDef>& paramGeralFields() {
  // Codes are declared as text with their width, while QTDIABLOQCAR and NRMESHISTCARD have size 0
  // and so become float fields.
  static const std::vector<FieldDef> fields = build("PARAMGERAL", {{"IDBLOQPRADUP", 1, false, 0},
                                                                   {"CDPARGERAL", 4, false, 1},
                                                                   {"IDUTRPADCA", 1, false, 1},
                                                                   {"CDNDPCAL", 3, false, 1},
                                                                   {"CDPROTEINA", 3, false, 1},
                                                                   {"QTDIABLOQCAR", 0, false, 0},
                                                                   {"IDCONSMINEFE", 1, false, 1},
                                                                   {"CDLIPIDIOS", 3, false, 1},
                                                                   {"CDGROPERRESE", 2, false, 1},
                                                                   {"CDCALORIAS", 3, false, 0},
                                                                   {"CDGROPERREEX", 2, false, 1},
                                                                   {"CDGROPERREPA", 2, false, 1},
                                                                   {"TXNMARQUREQU", 250, false, 1},
                                                                   {"CDCARBOHIDRA", 3, false, 1},
                                                                   {"CDALCOOL", 3, false, 1},
                                                                   {"CDPROTANIMAL", 3, false, 1},
                                                                   {"CDPROTVEGETA", 3, false, 1},
                                                                   {"IDRECREVICOP", 1, true, 2},
                                                                   {"IDBLOPRATLOC", 1, false, 0},
                                                                   {"IDBLOQEFET", 1, false, 0},
                                                                   {"IDPERCOMENSPRAT", 1, false, 0},
                                                                   {"IDUTCARDPADR", 1, false, 0},
                                                                   {"NRMESHISTCARD", 0, false, 0},
                                                                   {"IDPESQPRATNOME", 1, false, 0},
                                                                   {"IDPESQCOMPPROD", 1, false, 0},
                                                                   {"CDFILIPADRAO", 4, false, 0},
                                                                   {"CDACUCARES", 3, false, 0},
                                                                   {"CDACIDGRAXOS", 3, false, 0},
                                                                   {"IDMANCORCARDALT", 1, false, 0},
                                                                   {"IDUTILDTPROC", 1, false, 0},
                                                                   {"CDFIBRAS", 3, false, 0},
                                                                   {"CDSODIO", 3, false, 0},
                                                                   {"CDGRUPPROD", 10, true, 0},
                                                                   {"NMGRUPPROD", 40, false, 0},
                                                                   {"IDJUSTALTCOMENS", 1, true, 0, true},
                                                                   {"CDGORDURASATURADA", 3, false, 0},
                                                                   {"IDOCULTRECINATOPFI", 1, false, 0},
                                                                   {"IDPERMSELCENTRALPLA", 1, false, 0}});
  return fields;
}

}  // namespace pp::server
