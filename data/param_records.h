#pragma once
// The two parameter records of the screen: the planning parameters of one
// branch (PARAMPLANEJA, `cdsParamPlaneja`) and the company-wide planning
// parameters (PARAMGERAL, `cdsParamGeral`), with their persistent fields in
// declared order and the defaults of a new branch record.
#include <vector>

#include "data/field_decl.h"

namespace pp {
class ClientDataSet;
}

namespace pp::data {

const std::vector<DeclCampo>& camposParamPlaneja();  // 82 fields
const std::vector<DeclCampo>& camposParamGeral();    // 38 fields

void declaraParamPlaneja(ClientDataSet& cdsParamPlaneja);
void declaraParamGeral(ClientDataSet& cdsParamGeral);

// Colours of a new branch record (0x00BBGGRR).
inline constexpr long kCorNaoAlterado = 255;         // red
inline constexpr long kCorDiaNaoUtil = 255;          // red
inline constexpr long kCorSafra = 4227072;           // 0x408000, dark green
inline constexpr long kCorInicioFimSafra = 8453888;  // 0x80FF00, bright green
inline constexpr long kCorEntreSafra = 13154717;     // 0xC8B99D, grey-blue

// Fills the defaults of a new branch record, in this order: CDPARPLANEJA
// "1", NRCORNALTE, NRCORNUTIL, NRCORSAFRA, NRCORINICSAF, NRCORENTRSAF. The
// menu colours NRCORCARDESP and NRCORCARDREV stay empty. The record must be
// inserting (the data set's new-record event).
void preencheNovaFilial(ClientDataSet& cdsParamPlaneja);

}  // namespace pp::data
