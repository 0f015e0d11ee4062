#include "export/Cli_pla01901.h"

#include "core/errors.h"
#include "forms/application.h"
#include "forms/db/db_controls.h"
#include "forms/checkbox.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/resource/loader.h"
#include "forms/resource/typed_access.h"
#include "forms/services.h"
#include "host/btn_pesquisa.h"
#include "net/net_connection.h"
#include "resources/resource_files.h"

namespace pp {

TfrmExpParam* frmExpParam = nullptr;

TfrmExpParam::TfrmExpParam(Component* owner) : TfrmRotiGeral(owner) {
  resource::loadResource(*this, resources::kExpParamForm);
  bindComponents();
  FormCreate(*this);
}

TfrmExpParam::~TfrmExpParam() {
  if (frmExpParam == this) frmExpParam = nullptr;
}

void TfrmExpParam::bindComponents() {
  resource::Binder b(*this);
  PP_BIND(b, grbOrigem);
  PP_BIND(b, lblFilialOrigem);
  PP_BIND(b, medCdFilial);
  PP_BIND(b, btnFiliOrigem);
  PP_BIND(b, edtNmFilial);
  PP_BIND(b, grbDestino);
  PP_BIND(b, lblFilialDestino);
  PP_BIND(b, rbtTodosFili);
  PP_BIND(b, rbtListaFili);
  PP_BIND(b, btnFiliDest);
  PP_BIND(b, grbParametros);
  PP_BIND(b, chbPlanejamento);
  PP_BIND(b, chbSafraCard);
  PP_BIND(b, chbMetaRISL);
  PP_BIND(b, chbEfetivos);
  PP_BIND(b, chbMsgCardaDia);
  PP_BIND(b, chbMsgCardaSem);
  PP_BIND(b, chbMsgCardaMes);
  PP_BIND(b, chbReqRetPrat);
  PP_BIND(b, chbConfPrato);
  PP_BIND(b, chbDadosTrans);
  PP_BIND(b, chbCalcConsPla);
  PP_BIND(b, chbElCardapio);
  PP_BIND(b, chbProducaoDistribuicao);
  PP_BIND(b, netExpParam);
  PP_BIND(b, cdsParametros);
  PP_BIND(b, dtsParametros);
  PP_BIND(b, cdsPesqFilial);
  PP_BIND(b, dtsFilial);
  b.check();
}

void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial) {
  CursorGuard hourglass(Cursor::HourGlass);
  Application* app = Application::current();
  if (!app) throw Error("Aplicação não iniciada.");
  frmExpParam = &app->createForm<TfrmExpParam>();
  frmExpParam->medCdFilial->setText(cdFilial);
  frmExpParam->edtNmFilial->setText(nmFilial);
  frmExpParam->setWindowState(WindowState::Normal);
  frmExpParam->showModal();
}

}  // namespace pp
