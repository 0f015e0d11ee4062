/*
 * Gives each embedded form (.dfm) and message file (.msg) one spelling, as inline constexpr C
 * strings that every including source shares. The main parameter form has two message files,
 * general and nutrition, while kVisualizacaoForm has no message constant beside it.
 */
#pragma once
// File names under which the screen's resources are embedded.
namespace pp::resources {

inline constexpr const char* kParamPlaForm = "frmParamPla.dfm";
inline constexpr const char* kExpParamForm = "frmExpParam.dfm";
inline constexpr const char* kParamPlaMessages = "msgPadrao_pla01900.msg";
inline constexpr const char* kParamPlaNutritionMessages = "msgCalcNutr_pla01900.msg";
inline constexpr const char* kExpParamMessages = "msgPadrao_pla01901.msg";
inline constexpr const char* kHistoricoForm = "frmHistorico.dfm";
inline constexpr const char* kHistoricoMessages = "msgPadrao_pla01902.msg";
inline constexpr const char* kVisualizacaoForm = "frmVisualizacao.dfm";
inline constexpr const char* kComparaFiliaisForm = "frmComparaFiliais.dfm";
inline constexpr const char* kComparaFiliaisMessages = "msgPadrao_pla01903.msg";

}  // namespace pp::resources
