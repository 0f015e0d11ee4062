/*
 * Builds a map from column name to on-screen caption out of a form's parsed resource, and answers
 * an empty string for a column it lacks so that callers can fall back to another name.
 */
#include "visualizacao/legendas.h"

#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "resources/resource_files.h"
#include "resources/unbound_controls.h"

namespace pp {

Legendas::Legendas(const std::string& resourceText)
    : campos_(resource::shownFields(resource::parseResource(resourceText, resources::kParamPlaForm),
                                    resources::paramPlaUnboundControls())) {}

const Legendas& Legendas::daTela() {
  // Built on the first call; C++ makes concurrent first callers wait until it is ready.
  static const Legendas tela(resource::embeddedText(resources::kParamPlaForm));
  return tela;
}

std::string Legendas::campo(const std::string& coluna) const {
  auto it = campos_.find(coluna);
  return it == campos_.end() ? std::string() : it->second.caption;
}

std::string Legendas::lista(const std::string& coluna) const {
  auto it = campos_.find(coluna);
  return it == campos_.end() ? std::string() : it->second.list;
}

}  // namespace pp
