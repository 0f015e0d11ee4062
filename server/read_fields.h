#pragma once
// The fields the read methods declare for the packets the screen takes back
// in a save: the read answers them, and the save accepts only what they
// declare (docs/schema.md, "Saves").
#include <vector>

#include "core/packet.h"

namespace pp::server {

const std::vector<FieldDef>& ndpcalFields();         // GetNDPCAL
const std::vector<FieldDef>& sinaSafraFields();      // GetSinaSafra
const std::vector<FieldDef>& messageFields();        // GetMensAprovCard, GetMsgCardBloq
const std::vector<FieldDef>& avaliacaoVetFields();   // GetAvaliacaoVet
const std::vector<FieldDef>& diretorioFields();      // GetDiretorio
const std::vector<FieldDef>& authKindFields();       // getGrupoOper, an authorisation kind
const std::vector<FieldDef>& permissionFields();     // getGrupoOper, kind "GRUP"
const std::vector<FieldDef>& consumoFields();        // GetConsumo
const std::vector<FieldDef>& servPratEquivFields();  // GetServPratEquiv
const std::vector<FieldDef>& cardDescFields();       // GetcardDesc
const std::vector<FieldDef>& costLimitFields();      // GetParamPlaneja, element 3
const std::vector<FieldDef>& costBasisFields();      // GetParamPlaneja, element 4
const std::vector<FieldDef>& utilRetiMereFields();   // GetUtilRetiMere, element 0
const std::vector<FieldDef>& unidMedFiliFields();    // GetUnidMedFili
const std::vector<FieldDef>& metaTargetFields();     // GetMetaRISL, element 0
const std::vector<FieldDef>& metaGroupFields();      // GetMetaRISL, elements 1 and 2
const std::vector<FieldDef>& metaWeightFields();     // GetMetaRISL, element 3
const std::vector<FieldDef>& prodNAltFields();       // getProdNAlt, element 0
const std::vector<FieldDef>& increaseFields();       // getProdNAlt, element 1
const std::vector<FieldDef>& grupOperConfFields();   // GetGrupOperConf

}  // namespace pp::server
