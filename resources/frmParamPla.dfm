// Planning-parameters screen (PLA01900). Extends the base grid form.
inherited frmParamPla: TfrmParamPla
  Caption = 'Parâmetros de Planejamento'
  ClientWidth = 800
  ClientHeight = 600
  FormStyle = fsMDIChild
  HelpContext = 12301900
  KeyPreview = True
  inherited lblCodTela: TLabel
    Caption = 'PLA01900'
  end
  inherited panMenu: TPanel
    object sbtExpParam: TSpeedButton
      Left = 452
      Top = 4
      Width = 60
      Height = 32
      Enabled = False
      Hint = 'Exportar Parâmetros de Planejamento'
      ShowHint = True
      Caption = 'Exportar'
      Flat = True
    end
    object sbtHistorico: TSpeedButton
      Left = 516
      Top = 4
      Width = 60
      Height = 32
      Hint = 'Histórico de Alterações'
      ShowHint = True
      Caption = 'Histórico'
      Flat = True
    end
    object sbtComparaFiliais: TSpeedButton
      Left = 580
      Top = 4
      Width = 60
      Height = 32
      Hint = 'Comparar Filiais'
      ShowHint = True
      Caption = 'Comparar'
      Flat = True
    end
  end
  inherited pgcPadrao: TPageControl
    ActivePage = tshPadrao
    inherited tshPadrao: TTabSheet
      Caption = 'Geral'
      object pgcPlanejGeral: TPageControl
        Align = alClient
        ActivePage = tshCardapio
        object tshCardapio: TTabSheet
          Caption = 'Cardápio'
          object scbCardapio: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbCodNutri: TGroupBox
              Left = 8
              Top = 8
              Width = 740
              Height = 188
              Caption = 'Códigos referentes a'
              object lblCarboi: TLabel
                Left = 8
                Top = 22
                Width = 124
                Height = 17
                Caption = 'Carboidrato'
              end
              object dbeCdCarboi: TDBEdit
                Left = 136
                Top = 20
                Width = 34
                Height = 21
                DataField = 'CDCARBOHIDRA'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtCarboi: TBtnPesquisa
                Left = 172
                Top = 20
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdCarboi
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtCarboi: TEdit
                Left = 195
                Top = 20
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblAlcool: TLabel
                Left = 8
                Top = 49
                Width = 124
                Height = 17
                Caption = 'Álcool'
              end
              object dbeCdAlcool: TDBEdit
                Left = 136
                Top = 47
                Width = 34
                Height = 21
                DataField = 'CDALCOOL'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtPesqAlcool: TBtnPesquisa
                Left = 172
                Top = 47
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdAlcool
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtAlcool: TEdit
                Left = 195
                Top = 47
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblLipidios: TLabel
                Left = 8
                Top = 76
                Width = 124
                Height = 17
                Caption = 'Lipídios'
              end
              object dbeCdLipidios: TDBEdit
                Left = 136
                Top = 74
                Width = 34
                Height = 21
                DataField = 'CDLIPIDIOS'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtPesqLipid: TBtnPesquisa
                Left = 172
                Top = 74
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdLipidios
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtLipidios: TEdit
                Left = 195
                Top = 74
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblAcidGraxo: TLabel
                Left = 8
                Top = 103
                Width = 124
                Height = 17
                Caption = 'Ácidos Graxos'
              end
              object dbeAcidGraxo: TDBEdit
                Left = 136
                Top = 101
                Width = 34
                Height = 21
                DataField = 'CDACIDGRAXOS'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object btnAcidGraxo: TBtnPesquisa
                Left = 172
                Top = 101
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeAcidGraxo
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtAcidGraxo: TEdit
                Left = 195
                Top = 101
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblCalorias: TLabel
                Left = 8
                Top = 130
                Width = 124
                Height = 17
                Caption = 'Calorias'
              end
              object dbeCalorias: TDBEdit
                Left = 136
                Top = 128
                Width = 34
                Height = 21
                DataField = 'CDCALORIAS'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object btnCalorias: TBtnPesquisa
                Left = 172
                Top = 128
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCalorias
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtCalorias: TEdit
                Left = 195
                Top = 128
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblSodio: TLabel
                Left = 8
                Top = 157
                Width = 124
                Height = 17
                Caption = 'Sodio'
              end
              object dbeSodio: TDBEdit
                Left = 136
                Top = 155
                Width = 34
                Height = 21
                DataField = 'CDSODIO'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object btnSodio: TBtnPesquisa
                Left = 172
                Top = 155
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeSodio
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtSodio: TEdit
                Left = 195
                Top = 155
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblProteinas: TLabel
                Left = 380
                Top = 22
                Width = 116
                Height = 17
                Caption = 'Proteínas'
              end
              object dbeCdProteinas: TDBEdit
                Left = 498
                Top = 20
                Width = 34
                Height = 21
                DataField = 'CDPROTEINA'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtProteinas: TBtnPesquisa
                Left = 534
                Top = 20
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdProteinas
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtProteinas: TEdit
                Left = 557
                Top = 20
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblProtVeg: TLabel
                Left = 380
                Top = 49
                Width = 116
                Height = 17
                Caption = 'Proteína Vegetal'
              end
              object dbeCdProtVeg: TDBEdit
                Left = 498
                Top = 47
                Width = 34
                Height = 21
                DataField = 'CDPROTVEGETA'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtProtVeg: TBtnPesquisa
                Left = 534
                Top = 47
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdProtVeg
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtProtVeg: TEdit
                Left = 557
                Top = 47
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblProtAni: TLabel
                Left = 380
                Top = 76
                Width = 116
                Height = 17
                Caption = 'Proteína Animal'
              end
              object dbeCdProtAni: TDBEdit
                Left = 498
                Top = 74
                Width = 34
                Height = 21
                DataField = 'CDPROTANIMAL'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object sbtProtAni: TBtnPesquisa
                Left = 534
                Top = 74
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdProtAni
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtProtAni: TEdit
                Left = 557
                Top = 74
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblAcucar: TLabel
                Left = 380
                Top = 103
                Width = 116
                Height = 17
                Caption = 'Açúcares'
              end
              object dbeAcucar: TDBEdit
                Left = 498
                Top = 101
                Width = 34
                Height = 21
                DataField = 'CDACUCARES'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object btnAcucar: TBtnPesquisa
                Left = 534
                Top = 101
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeAcucar
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtAcucar: TEdit
                Left = 557
                Top = 101
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblFibras: TLabel
                Left = 380
                Top = 130
                Width = 116
                Height = 17
                Caption = 'Fibras'
              end
              object dbeFibras: TDBEdit
                Left = 498
                Top = 128
                Width = 34
                Height = 21
                DataField = 'CDFIBRAS'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object btnFibras: TBtnPesquisa
                Left = 534
                Top = 128
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeFibras
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtFibras: TEdit
                Left = 557
                Top = 128
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblGordSat: TLabel
                Left = 380
                Top = 157
                Width = 116
                Height = 17
                Caption = 'Gorduras Saturadas'
              end
              object dbeGordSat: TDBEdit
                Left = 498
                Top = 155
                Width = 34
                Height = 21
                DataField = 'CDGORDURASATURADA'
                DataSource = dtsParamGeral
                MaxLength = 3
              end
              object BtnGordSat: TBtnPesquisa
                Left = 534
                Top = 155
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeGordSat
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtGordSat: TEdit
                Left = 557
                Top = 155
                Width = 176
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
            end
            object grbEfetivos: TGroupBox
              Left = 8
              Top = 204
              Width = 740
              Height = 66
              Caption = 'Efetivos'
              object chbBloqEfet: TDBCheckBox
                Left = 12
                Top = 17
                Width = 287
                Height = 19
                Caption = 'Obriga a Informar Efetivos na Medição'
                DataField = 'IDBLOQEFET'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
              object chbConsMin: TDBCheckBox
                Left = 12
                Top = 38
                Width = 448
                Height = 19
                Caption = 'Consiste / Atualiza Total de Efetivos por Cliente na Medição'
                DataField = 'IDCONSMINEFE'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbComens: TGroupBox
              Left = 8
              Top = 276
              Width = 740
              Height = 45
              Caption = 'Comensais'
              object chbComens: TDBCheckBox
                Left = 12
                Top = 17
                Width = 399
                Height = 19
                Caption = 'Permite Lançamento de Comensais em Cardápio sem Prato'
                DataField = 'IDPERCOMENSPRAT'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbImpReceita: TGroupBox
              Left = 8
              Top = 327
              Width = 740
              Height = 45
              Caption = 'Importação de Receita Padrão (Tela PLA01301)'
              object chbConsRecRevisada: TDBCheckBox
                Left = 12
                Top = 17
                Width = 210
                Height = 19
                Caption = 'Considera Receita Revisada'
                DataField = 'IDRECREVICOP'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbInclReceita: TGroupBox
              Left = 8
              Top = 378
              Width = 740
              Height = 66
              Caption = 'Inclusão de Receita no Cardápio'
              object chbPermIncPra: TDBCheckBox
                Left = 12
                Top = 17
                Width = 336
                Height = 19
                Caption = 'Permite Inclusão de Prato com Receita Padrão'
                DataField = 'IDUTRPADCA'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
              object chbOcultRecInatOpeFi: TDBCheckBox
                Left = 12
                Top = 38
                Width = 399
                Height = 19
                Caption = 'Oculta Pratos/Receitas Inativas do Operador de Filial'
                DataField = 'IDOCULTRECINATOPFI'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbBloqAlt: TGroupBox
              Left = 8
              Top = 450
              Width = 740
              Height = 48
              Caption = 'Bloqueio de Alterações no Cardápio'
              object lblBloqAlt: TLabel
                Left = 12
                Top = 20
                Width = 461
                Height = 17
                Caption = 'Dia(s) Bloqueado(s) a partir da Data de Processamento (inclusive)'
                FocusControl = dbeBloqAlt
              end
              object dbeBloqAlt: TDBEdit
                Left = 479
                Top = 18
                Width = 28
                Height = 21
                DataField = 'QTDIABLOQCAR'
                DataSource = dtsParamGeral
                MaxLength = 2
              end
            end
            object grbInclPrato: TGroupBox
              Left = 8
              Top = 504
              Width = 740
              Height = 66
              Caption = 'Inclusão de Pratos na Árvore'
              object chbBloPratLoc: TDBCheckBox
                Left = 12
                Top = 17
                Width = 266
                Height = 19
                Caption = 'Bloqueia Inclusão de Pratos Locais'
                DataField = 'IDBLOPRATLOC'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
              object chbBloPratPadLoc: TDBCheckBox
                Left = 12
                Top = 38
                Width = 413
                Height = 19
                Caption = 'Bloqueia Prato Padrão com o mesmo código de Prato Local'
                DataField = 'IDBLOQPRADUP'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbPesqPrato: TGroupBox
              Left = 8
              Top = 576
              Width = 740
              Height = 45
              Caption = 'Pesquisa de Prato no Cardápio (Dados do Prato)'
              object chbPesqPrat: TDBCheckBox
                Left = 12
                Top = 17
                Width = 175
                Height = 19
                Caption = 'Buscar Prato por Nome'
                DataField = 'IDPESQPRATNOME'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbPesqProd: TGroupBox
              Left = 8
              Top = 627
              Width = 740
              Height = 45
              Caption = 'Pesquisa de Produto em Receita'
              object chbPesqComplProd: TDBCheckBox
                Left = 12
                Top = 17
                Width = 259
                Height = 19
                Caption = 'Visualizar Complemento do Produto'
                DataField = 'IDPESQCOMPPROD'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbCorCard: TGroupBox
              Left = 8
              Top = 678
              Width = 740
              Height = 45
              Caption = 'Coloração de Cardápio (Descentralizado)'
              Enabled = False
              object chbCorCard: TDBCheckBox
                Left = 12
                Top = 17
                Width = 322
                Height = 19
                Caption = 'Manter Cores do Cardápio em Toda Alteração'
                DataField = 'IDMANCORCARDALT'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                Enabled = False
              end
            end
            object grbRevReceita: TGroupBox
              Left = 8
              Top = 729
              Width = 740
              Height = 48
              Caption = 'Considerar Produtos na Revisão de Receita'
              object lblAgrupProd: TLabel
                Left = 12
                Top = 20
                Width = 167
                Height = 17
                Caption = 'Agrupamento de Produtos'
                FocusControl = dbeAgrupProd
              end
              object dbeAgrupProd: TDBEdit
                Left = 184
                Top = 18
                Width = 90
                Height = 21
                DataField = 'CDGRUPPROD'
                DataSource = dtsParamGeral
                MaxLength = 10
              end
              object btnPesqAgrupProd: TBtnPesquisa
                Left = 276
                Top = 18
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeAgrupProd
                Title = 'Agrupamento de Produtos'
                DataSource = dtsAgrupProd
              end
              object edtNmAgrupProd: TEdit
                Left = 299
                Top = 18
                Width = 300
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
            end
            object grbServico: TGroupBox
              Left = 8
              Top = 783
              Width = 740
              Height = 45
              Caption = 'Serviço'
              object chbJustAltComens: TDBCheckBox
                Left = 12
                Top = 17
                Width = 315
                Height = 19
                Caption = 'Justificativa para Alteração de Comensais'
                DataField = 'IDJUSTALTCOMENS'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object lblHistCard: TLabel
              Left = 12
              Top = 836
              Width = 398
              Height = 17
              Caption = 'Considerar Histórico Ajuste de Cardápio no(s) último(s) '
              FocusControl = dbeHistCard
            end
            object dbeHistCard: TDBEdit
              Left = 410
              Top = 834
              Width = 28
              Height = 21
              DataField = 'NRMESHISTCARD'
              DataSource = dtsParamGeral
              MaxLength = 2
            end
            object lblMesHist: TLabel
              Left = 442
              Top = 836
              Width = 48
              Height = 17
              Caption = 'mês(s)'
            end
            object grbAlimEscolar: TGroupBox
              Left = 8
              Top = 863
              Width = 740
              Height = 45
              Caption = 'Alimentação Escolar'
              object chbPermiteCentralPrato: TDBCheckBox
                Left = 12
                Top = 17
                Width = 427
                Height = 19
                Caption = 'Permite selecionar central na revisão de receita do prato'
                DataField = 'IDPERMSELCENTRALPLA'
                DataSource = dtsParamGeral
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
          end
        end
        object tshNDPCAL: TTabSheet
          Caption = 'Cálculo do NDPCAL'
          object dbgFatCalc: TDBGrid
            Align = alClient
            Color = clInfoBk
            DataSource = dtsNDPCal
            Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete]
            Columns = <
              item
                Expanded = False
                FieldName = 'CDARVPROD'
                Title.Caption = 'Produto'
                Width = 150
              end
              item
                Expanded = False
                FieldName = 'NMPRODUTO'
                Title.Caption = 'Nome do Produto'
                Width = 420
                ReadOnly = True
              end
              item
                Expanded = False
                FieldName = 'VRFATCALNDPC'
                Title.Caption = 'Fator de Cálculo'
                Width = 120
              end>
          end
        end
        object tshSinSafra: TTabSheet
          Caption = 'Safra'
          object dbgSinalizadores: TDBGrid
            Align = alClient
            Color = clInfoBk
            DataSource = dtsSinaSafra
            Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit]
            Columns = <
              item
                Expanded = False
                FieldName = 'VRLIMINFSAFR'
                Title.Caption = 'Início da Faixa'
                Width = 100
                Title.Alignment = taRightJustify
              end
              item
                Expanded = False
                FieldName = 'VRLIMSUPSAFR'
                Title.Caption = 'Fim da Faixa'
                Width = 100
                Title.Alignment = taRightJustify
              end
              item
                Expanded = False
                FieldName = 'NMSINASAFRA'
                Title.Caption = 'Descrição'
                Width = 190
              end
              item
                Expanded = False
                FieldName = 'NRCORSINSAFR'
                Title.Caption = 'Cor'
                Width = 100
                ButtonStyle = cbsEllipsis
              end>
          end
        end
        object tshGrupoOperador: TTabSheet
          Caption = 'Grupo de Operadores'
          object pnlGrupoOper: TPanel
            Align = alClient
            BorderWidth = 2
            BevelOuter = bvNone
            object scbGrupoOper: TScrollBox
              Align = alClient
              BorderStyle = bsNone
              object grbGrupOperServ: TGroupBox
                Left = 0
                Top = 0
                Width = 441
                Height = 43
                Caption = 'Autorização de Alterações na Requisição por Serviço'
                Font.Style = [fsBold]
                TabOrder = 0
                object lblGrupOperServ: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeCdGrupOperServ: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGROPERRESE'
                  DataSource = dtsParamGeral
                  ParentFont = False
                  Font.Style = []
                end
                object btpGrupOperServ: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCdGrupOperServ
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmGrupOperServ: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbGrupOperExtr: TGroupBox
                Left = 0
                Top = 43
                Width = 441
                Height = 43
                Caption = 'Autorização de Alterações na Requisição Extra'
                Font.Style = [fsBold]
                TabOrder = 1
                object lblGrupOperExtr: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeCdGrupOperExtr: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGROPERREEX'
                  DataSource = dtsParamGeral
                  ParentFont = False
                  Font.Style = []
                end
                object btpGrupOperExtr: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCdGrupOperExtr
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmGrupOperExtr: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbGrupOperRepa: TGroupBox
                Left = 0
                Top = 86
                Width = 441
                Height = 43
                Caption = 'Autorização de Alterações em Receitas Padrões'
                Font.Style = [fsBold]
                TabOrder = 2
                object lblGrupOperRepa: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeCdGrupOperRepa: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGROPERREPA'
                  DataSource = dtsParamGeral
                  ParentFont = False
                  Font.Style = []
                end
                object btpCdGrupOperRepa: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCdGrupOperRepa
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmGrupOperRepa: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbAltRecLoc: TGroupBox
                Left = 0
                Top = 129
                Width = 441
                Height = 43
                Caption = 'Autorização de Alterações em Receitas Revisadas'
                Font.Style = [fsBold]
                TabOrder = 3
                object lblAltRecLoc: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeAltRecLoc: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsAltRecLoc
                  ParentFont = False
                  Font.Style = []
                end
                object btpAltRecLoc: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeAltRecLoc
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtAltRecLoc: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbGrOpRefCus: TGroupBox
                Left = 0
                Top = 172
                Width = 441
                Height = 43
                Caption = 'Autorização de Gravação da Data de Referência para Custos'
                Font.Style = [fsBold]
                TabOrder = 4
                object lblGrOpRefCus: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeGrOpRefCus: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsAutGrupOp
                  ParentFont = False
                  Font.Style = []
                end
                object btpGrOpRefCus: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeGrOpRefCus
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmGrOpRefCus: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbGrOpRecCus: TGroupBox
                Left = 0
                Top = 215
                Width = 441
                Height = 43
                Caption = 'Autorização de Gravação da Data de Referência para Recálculo de Custos'
                Font.Style = [fsBold]
                TabOrder = 5
                object lblGrOpRecCus: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeGrOpRecCus: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsAutRecCus
                  ParentFont = False
                  Font.Style = []
                end
                object btpGrOpRecCus: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeGrOpRecCus
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtGrOpRecCus: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbAltLibCard: TGroupBox
                Left = 0
                Top = 258
                Width = 441
                Height = 43
                Caption = 'Autorização de liberação de cardápios fora da Meta / Restrição'
                Font.Style = [fsBold]
                TabOrder = 6
                object lblAltLibCard: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeAltLibCard: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsAltLibCard
                  ParentFont = False
                  Font.Style = []
                end
                object btnLibCard: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeAltLibCard
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtAltLibCard: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbCustoPadrao: TGroupBox
                Left = 0
                Top = 301
                Width = 441
                Height = 43
                Caption = 'Alteração do Custo Padrão do Serviço'
                Font.Style = [fsBold]
                TabOrder = 7
                object lblCustoPadrao: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeCustoPadrao: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsCustoPadrao
                  ParentFont = False
                  Font.Style = []
                end
                object btnCustoPadrao: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCustoPadrao
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtCustoPadrao: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbCardDescentr: TGroupBox
                Left = 0
                Top = 344
                Width = 441
                Height = 43
                Caption = 'Liberação e Revisão de Cardápio (Descentralizado) na Matriz'
                Font.Style = [fsBold]
                TabOrder = 8
                Visible = False
                object lblCardDescentr: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeCardDescentr: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsCardDescentr
                  ParentFont = False
                  Font.Style = []
                end
                object btpCardDescentr: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCardDescentr
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtCardDescentr: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbSubsPrato: TGroupBox
                Left = 0
                Top = 387
                Width = 451
                Height = 43
                Caption = 'Autorização de Substituição de Pratos do Cardápio Liberado para Produção '
                Font.Style = [fsBold]
                TabOrder = 10
                object lblSubsPrato: TLabel
                  Left = 8
                  Top = 18
                  Width = 158
                  Height = 17
                  Caption = 'Grupo de Operadores'
                  Font.Style = [fsBold]
                end
                object dbeSubsPrato: TDBEdit
                  Left = 160
                  Top = 16
                  Width = 25
                  Height = 21
                  DataField = 'CDGRUPOPER'
                  DataSource = dtsSubsPrato
                  MaxLength = 2
                  ParentFont = False
                  Font.Style = []
                end
                object btpSubsPrato: TBtnPesquisa
                  Left = 187
                  Top = 16
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeSubsPrato
                  Title = 'Grupo de Operadores'
                  DataSource = dtsGrupOperServ
                  EmptyError = 'Não há grupo de operadores cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtSubsPrato: TEdit
                  Left = 210
                  Top = 16
                  Width = 200
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  ParentFont = False
                  Font.Style = []
                end
              end
              object grbAltCard: TGroupBox
                Left = 446
                Top = 0
                Width = 326
                Height = 391
                Caption = 'Autorização de Alteração de Cardápios'
                Font.Style = [fsBold]
                TabOrder = 9
                object dbgAltCard: TDBGrid
                  Left = 7
                  Top = 15
                  Width = 312
                  Height = 144
                  Color = clInfoBk
                  DataSource = dtsAutAlterCard
                  Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit]
                  Anchors = [akLeft, akTop, akRight, akBottom]
                  Columns = <
                    item
                      Expanded = False
                      FieldName = 'CDGRUPOPER'
                      Title.Caption = 'Código'
                      Width = 60
                    end
                    item
                      Expanded = False
                      FieldName = 'DSGRUPOPER'
                      Title.Caption = 'Descrição'
                      Width = 210
                      ReadOnly = True
                    end
                    item
                      Expanded = False
                      FieldName = 'IDPERMCARD'
                      Visible = False
                    end>
                  ParentFont = False
                  Font.Style = []
                end
                object grbAutAlter: TGroupBox
                  Left = 0
                  Top = 0
                  Width = 322
                  Height = 226
                  Caption = 'Permissão'
                  Align = alBottom
                  object clbAutAlter: TCheckListBox
                    Left = 7
                    Top = 20
                    Width = 308
                    Height = 199
                    ItemHeight = 12
                    Items.Strings = (
                      'Incluir Prato'
                      'Alterar Prato'
                      'Excluir Prato'
                      'Alterar Comensais Estimados do Dia'
                      'Alterar Comensais Estimados do Prato'
                      'Revisar Receita'
                      'Análise de Custos com Revisão de Receitas'
                      'Excluir Cardápio no Período'
                      'Importação Cardápio do Dia'
                      'Copiar Pratos e Comensais'
                      'Configurar Cardápio'
                      'Importar Tipo de Prato'
                      'Atualizar Data de Referência'
                      'Ranking de Pratos'
                      'Atualizar Data de Referência para Recálculo'
                      'Inverter Prato')
                  end
                end
              end
              object grbConfCopia: TGroupBox
                Left = 0
                Top = 432
                Width = 772
                Height = 120
                Caption = 'Confirmação da Cópia da Filial Padrão'
                Font.Style = [fsBold]
                TabOrder = 11
                object clbConfCopia: TCheckListBox
                  Left = 7
                  Top = 18
                  Width = 758
                  Height = 95
                  Hint = 'Os operadores dos grupos marcados confirmam os campos copiados ao gravar uma filial padrão'
                  ShowHint = True
                  ItemHeight = 12
                  ParentFont = False
                  Font.Style = []
                end
              end
            end
          end
        end
        object tshMsgAviso: TTabSheet
          Caption = 'Avisos para Aprovação de Cardápio'
          object pnlMsgAviso: TPanel
            Align = alClient
            BevelOuter = bvNone
            object scbMsgAviso: TScrollBox
              Align = alClient
              BorderStyle = bsNone
              object dbgMsgAviso: TDBGrid
                Align = alClient
                Color = clInfoBk
                DataSource = dtsMensAprovCard
                Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit]
                BorderStyle = bsNone
                Columns = <
                  item
                    Expanded = False
                    FieldName = 'QTDIAMENS'
                    Title.Caption = 'Dias'
                    Width = 60
                  end
                  item
                    Expanded = False
                    FieldName = 'DSMENSAPROVCARD'
                    Title.Caption = 'Mensagem'
                    Width = 630
                  end>
              end
            end
            object pnlMsgCardBloq: TPanel
              Align = alBottom
              Height = 41
              BevelOuter = bvNone
              object lblMsgCardBloq: TLabel
                Left = 8
                Top = 12
                Width = 132
                Height = 17
                Caption = 'Cardápio Bloqueado'
                FocusControl = dbeMsgCardBloq
              end
              object dbeMsgCardBloq: TDBEdit
                Left = 140
                Top = 10
                Width = 548
                Height = 21
                DataField = 'DSMENSAPROVCARD'
                DataSource = dtsMsgCardBloq
                MaxLength = 1000
              end
            end
          end
        end
        object tshAvaliacaoVet: TTabSheet
          Caption = 'Avaliação VET'
          object pnlAvaliacaoVet: TPanel
            Align = alClient
            BevelOuter = bvNone
            object scbAvaliacaoVet: TScrollBox
              Align = alClient
              BorderStyle = bsNone
              object dbgAvaliacaoVet: TDBGrid
                Align = alClient
                Color = clInfoBk
                DataSource = dtsAvaliacaoVet
                Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit]
                BorderStyle = bsNone
                Columns = <
                  item
                    Expanded = False
                    FieldName = 'CDGRUPSERV'
                    Title.Caption = 'Grupo de Serviço'
                    Width = 156
                    ButtonStyle = cbsEllipsis
                  end
                  item
                    Expanded = False
                    FieldName = 'DSCAL'
                    Title.Caption = 'Descrição (CAL)'
                    Width = 330
                  end
                  item
                    Expanded = False
                    FieldName = 'VRPERCENTCHO'
                    Title.Caption = 'CHO (%)'
                    Width = 110
                  end
                  item
                    Expanded = False
                    FieldName = 'VRPERCENTPTN'
                    Title.Caption = 'PTN (%)'
                    Width = 110
                  end
                  item
                    Expanded = False
                    FieldName = 'VRPERCENTLIP'
                    Title.Caption = 'LIP (%)'
                    Width = 110
                  end>
              end
            end
          end
        end
      end
    end
    object tshFilial: TTabSheet
      Caption = 'Filial'
      object panFiltro: TPanel
        Align = alTop
        Height = 41
        BevelOuter = bvNone
        TabOrder = 0
        object lblFilial: TLabel
          Left = 8
          Top = 12
          Width = 48
          Height = 17
          Caption = 'Filial'
          FocusControl = medCdFilial
        end
        object medCdFilial: TMaskEdit
          Left = 48
          Top = 10
          Width = 44
          Height = 21
          Color = clInfoBk
          EditMask = '>aaaa;0; '
          MaxLength = 4
          TabOrder = 0
        end
        object sbtFilial: TBtnPesquisa
          Left = 94
          Top = 10
          Width = 21
          Height = 21
          Hint = 'Pesquisar'
          ShowHint = True
          Associate = medCdFilial
          Title = 'Filial'
          DataSource = dtsFilial
          PictType = ptPrato
          TabOrder = 1
        end
        object edtNmFilial: TEdit
          Left = 117
          Top = 10
          Width = 300
          Height = 21
          Color = clBtnFace
          Enabled = False
          TabStop = False
          Tag = 99
        end
      end
      object panFilialPadrao: TPanel
        Align = alTop
        Height = 31
        BevelOuter = bvNone
        Visible = False
        object lblFilialPadrao: TLabel
          Left = 8
          Top = 7
          Width = 440
          Height = 17
        end
        object sbtVisualizaCopia: TSpeedButton
          Left = 456
          Top = 3
          Width = 110
          Height = 25
          Caption = 'Visualizar cópia'
          Hint = 'Visualizar o que será copiado para as filiais dependentes'
          ShowHint = True
        end
      end
      object pgcPlanejFili: TPageControl
        Align = alClient
        ActivePage = tshPlanejamento
        TabOrder = 1
        object tshPlanejamento: TTabSheet
          Caption = 'Planejamento'
          object scbPlanejamento: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbRequisicoes: TGroupBox
              Left = 8
              Top = 8
              Width = 740
              Height = 70
              Caption = 'Retirada do Estoque'
              object lblTpRetiPadr: TLabel
                Left = 12
                Top = 20
                Width = 174
                Height = 17
                Caption = 'Tipo de Retirada Default'
                FocusControl = cbbTpRetiPadr
              end
              object cbbTpRetiPadr: TComboBox
                Left = 180
                Top = 18
                Width = 280
                Height = 21
                Style = csDropDownList
              end
              object dckIdCarDifReti: TDBCheckBox
                Left = 12
                Top = 44
                Width = 406
                Height = 19
                Caption = 'Permite Data de Cardápio Diferente da Data de Retirada'
                DataField = 'IDCARDIFRETI'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object grbNutriRel: TGroupBox
              Left = 8
              Top = 84
              Width = 740
              Height = 132
              Caption = 'Nutrientes dos Relatórios'
              object lblNutriente1: TLabel
                Left = 12
                Top = 22
                Width = 90
                Height = 17
                Caption = '1º Nutriente'
                FocusControl = dbeCdNutriente1
              end
              object dbeCdNutriente1: TDBEdit
                Left = 100
                Top = 20
                Width = 34
                Height = 21
                DataField = 'CDNUTRRELAT1'
                DataSource = dtsParamPlaneja
                MaxLength = 3
              end
              object sbtPesqNutri1: TBtnPesquisa
                Left = 136
                Top = 20
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdNutriente1
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtNmNutriente1: TEdit
                Left = 159
                Top = 20
                Width = 260
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblNutriente2: TLabel
                Left = 12
                Top = 49
                Width = 90
                Height = 17
                Caption = '2º Nutriente'
                FocusControl = dbeCdNutriente2
              end
              object dbeCdNutriente2: TDBEdit
                Left = 100
                Top = 47
                Width = 34
                Height = 21
                DataField = 'CDNUTRRELAT2'
                DataSource = dtsParamPlaneja
                MaxLength = 3
              end
              object sbyPesqNutri2: TBtnPesquisa
                Left = 136
                Top = 47
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdNutriente2
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtNmNutriente2: TEdit
                Left = 159
                Top = 47
                Width = 260
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblNutriente3: TLabel
                Left = 12
                Top = 76
                Width = 90
                Height = 17
                Caption = '3º Nutriente'
                FocusControl = dbeCdNutriente3
              end
              object dbeCdNutriente3: TDBEdit
                Left = 100
                Top = 74
                Width = 34
                Height = 21
                DataField = 'CDNUTRRELAT3'
                DataSource = dtsParamPlaneja
                MaxLength = 3
              end
              object BtnPesqNutri3: TBtnPesquisa
                Left = 136
                Top = 74
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdNutriente3
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtNmNutriente3: TEdit
                Left = 159
                Top = 74
                Width = 260
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
              object lblNutriente4: TLabel
                Left = 12
                Top = 103
                Width = 90
                Height = 17
                Caption = '4º Nutriente'
                FocusControl = dbeCdNutriente4
              end
              object dbeCdNutriente4: TDBEdit
                Left = 100
                Top = 101
                Width = 34
                Height = 21
                DataField = 'CDNUTRRELAT4'
                DataSource = dtsParamPlaneja
                MaxLength = 3
              end
              object BtnPesqNutri4: TBtnPesquisa
                Left = 136
                Top = 101
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeCdNutriente4
                Title = 'Nutriente'
                DataSource = dtsNutriente
              end
              object edtNmNutriente4: TEdit
                Left = 159
                Top = 101
                Width = 260
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
            end
            object lblComensais: TLabel
              Left = 12
              Top = 226
              Width = 195
              Height = 17
              Caption = 'Cálculo de Custo Per Capita'
              FocusControl = cbbComensais
            end
            object cbbComensais: TComboBox
              Left = 200
              Top = 224
              Width = 200
              Height = 21
              Style = csDropDownList
              Items.Strings = (
                'Total de Comensais'
                'Comensais do Cliente')
            end
            object dckZeroCusto: TDBCheckBox
              Left = 12
              Top = 252
              Width = 322
              Height = 19
              Caption = 'Consiste Produto com Preço Zero na Receita'
              DataField = 'IDBLPRCUSZER'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckBloqCar: TDBCheckBox
              Left = 12
              Top = 274
              Width = 259
              Height = 19
              Caption = 'Bloqueia Cardápio em Dia Não Útil'
              DataField = 'IDCARDIAUTIL'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckGrupPratCard: TDBCheckBox
              Left = 12
              Top = 296
              Width = 301
              Height = 19
              Caption = 'Pesquisa por Grupo de Prato no Cardápio'
              DataField = 'IDCONSGRPRAT'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckCusPadCar: TDBCheckBox
              Left = 12
              Top = 318
              Width = 343
              Height = 19
              Caption = 'Verifica Custo Padrão na Montagem do Cardápio'
              DataField = 'IDCUSPADCAR'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckCompCust: TDBCheckBox
              Left = 12
              Top = 340
              Width = 322
              Height = 19
              Caption = 'Visualiza Custos no Fechamento do Cardápio'
              DataField = 'IDACOMPCUSTO'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckSomaComest: TDBCheckBox
              Left = 12
              Top = 362
              Width = 364
              Height = 19
              Caption = 'Verifica Soma dos Comensais dos Pratos Não Opção'
              DataField = 'IDSOMACOMEST'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object grbCalcNecesCmp: TGroupBox
              Left = 8
              Top = 389
              Width = 740
              Height = 100
              Caption = 'Cálculo Necessidade de Compras'
              object dckVerifCustCalc: TDBCheckBox
                Left = 12
                Top = 17
                Width = 175
                Height = 19
                Caption = 'Verifica Custo Padrão'
                DataField = 'IDCALPADCMP'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
              object lblTipoCustoCmp: TLabel
                Left = 12
                Top = 44
                Width = 97
                Height = 17
                Caption = 'Tipo de Custo'
                Enabled = False
                FocusControl = cbbTipoCustoCmp
              end
              object cbbTipoCustoCmp: TComboBox
                Left = 180
                Top = 42
                Width = 300
                Height = 21
                Style = csDropDownList
                Enabled = False
              end
              object lblIndiceCust: TLabel
                Left = 12
                Top = 71
                Width = 160
                Height = 17
                Caption = 'Índice do Custo Padrão'
                Enabled = False
                FocusControl = dbeIndiceCust
              end
              object dbeIndiceCust: TDBEdit
                Left = 180
                Top = 69
                Width = 90
                Height = 21
                DataField = 'VRINDCALCMP'
                DataSource = dtsParamPlaneja
                Enabled = False
              end
            end
            object dckProdRetiMereBaseInve: TDBCheckBox
              Left = 12
              Top = 494
              Width = 455
              Height = 19
              Caption = 'Incluir Produto na Retirada do Merenda com Base no Inventário'
              DataField = 'IDPRINVENRETI'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
              Enabled = False
            end
            object dckUtilRetiMereBaseInve: TDBCheckBox
              Left = 12
              Top = 516
              Width = 378
              Height = 19
              Caption = 'Utiliza Retirada do Merenda com Base no Inventário'
              DataField = 'IDUTRETBASEINVE'
              DataSource = dtsUtilRetiMere
              ValueChecked = 'S'
              ValueUnchecked = 'N'
              Enabled = False
            end
            object nbkServico: TNotebook
              Left = 8
              Top = 543
              Width = 740
              Height = 150
              PageIndex = 0
              object pagDefault: TPage
                Caption = 'Default'
                object grbConsumo: TGroupBox
                  Left = 0
                  Top = 0
                  Width = 300
                  Height = 150
                  Caption = 'Verificar Consumo Fixo/Per Capita'
                  Align = alLeft
                  object dbgConsumo: TDBGrid
                    Align = alClient
                    Color = clInfoBk
                    DataSource = dtsConsumo
                    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
                    Columns = <
                      item
                        Expanded = False
                        FieldName = 'IDCONSSERVCA'
                        Width = 23
                        Alignment = taCenter
                        Title.Caption = '4'
                        Title.Font.Name = 'Monotype Sorts'
                        Title.Font.Style = [fsBold]
                        Title.Alignment = taCenter
                      end
                      item
                        Expanded = False
                        FieldName = 'NMSERVICO'
                        Title.Caption = 'Serviço'
                        Width = 224
                      end>
                  end
                end
              end
              object pagRetiAuto: TPage
                Caption = 'RetiAuto'
              end
            end
            object grbServRetirada: TGroupBox
              Left = 8
              Top = 699
              Width = 740
              Height = 48
              Caption = 'Serviço para Retirada Automática'
              object lblServReti: TLabel
                Left = 12
                Top = 20
                Width = 55
                Height = 17
                Caption = 'Serviço'
                FocusControl = dbeServReti
              end
              object dbeServReti: TDBEdit
                Left = 70
                Top = 18
                Width = 50
                Height = 21
                DataField = 'CDSERVRETPME'
                DataSource = dtsParamPlaneja
                MaxLength = 5
              end
              object btnServReti: TBtnPesquisa
                Left = 122
                Top = 18
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeServReti
                Title = 'Serviço'
                DataSource = dtsServico
                EmptyError = 'Não há serviço cadastrado.'
              end
              object edtServReti: TEdit
                Left = 145
                Top = 18
                Width = 300
                Height = 21
                Color = clBtnFace
                Enabled = False
                TabStop = False
              end
            end
            object dckCopiaServ: TDBCheckBox
              Left = 12
              Top = 752
              Width = 420
              Height = 19
              Caption = 'Copia serviço incluído na central para filiais agregadas'
              DataField = 'IDSERVINCFILAGR'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
              Enabled = False
            end
            object dckBloqNecCompServNaAprov: TDBCheckBox
              Left = 12
              Top = 774
              Width = 679
              Height = 19
              Caption = 'Bloqueia Necessidade de Compras (Previsão de Consumo) para Serviços Não Aprovados pela Matriz'
              DataField = 'IDBLOQNECCOMP'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckEnvMailLib: TDBCheckBox
              Left = 12
              Top = 796
              Width = 357
              Height = 19
              Caption = 'Enviar Email na Liberação/Aprovação do Cardápio'
              DataField = 'IDENVMAILCARD'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object grbRestrContrato: TGroupBox
              Left = 8
              Top = 823
              Width = 740
              Height = 64
              Caption = 'Restrições Contratuais'
              object dckRestrAprov: TDBCheckBox
                Left = 12
                Top = 17
                Width = 420
                Height = 19
                Caption = 'Verifica Restrições Contratuais na Aprovação do Cardápio'
                DataField = 'IDRESTRAPROVCARD'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
              object dckRestrCard: TDBCheckBox
                Left = 12
                Top = 38
                Width = 329
                Height = 19
                Caption = 'Verifica Restrições Contratuais no Cardápio'
                DataField = 'IDRESTRCARD'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
              end
            end
            object imgCheck: TImage
              Left = 740
              Top = 8
              Width = 16
              Height = 16
              Visible = False
              Picture.Data = {
                424DF60000000000000076000000280000001000000010000000010004000000
                000080000000130B0000130B0000100000001000000000000000000080000080
                00000080800080000000800080008080000080808000C0C0C0000000FF0000FF
                000000FFFF00FF000000FF00FF00FFFF0000FFFFFF0033333333333333333333
                3333333333333377777777777733337FFFFFFFFFF733337FFF0FFFFFF733337F
                F000FFFFF733337F00000FFFF733337F00F000FFF733337F0FFF000FF733337F
                FFFFF000F733337FFFFFFF00F733337FFFFFFFF0F733337FFFFFFFFFF7333377
                77777777773333333333333333333333333333333333}
            end
            object imgUncheck: TImage
              Left = 720
              Top = 8
              Width = 16
              Height = 16
              Visible = False
              Picture.Data = {
                424DF60000000000000076000000280000001000000010000000010004000000
                000080000000130B0000130B0000100000001000000000000000000080000080
                00000080800080000000800080008080000080808000C0C0C0000000FF0000FF
                000000FFFF00FF000000FF00FF00FFFF0000FFFFFF0033333333333333333333
                3333333333333377777777777733337FFFFFFFFFF733337FFFFFFFFFF733337F
                FFFFFFFFF733337FFFFFFFFFF733337FFFFFFFFFF733337FFFFFFFFFF733337F
                FFFFFFFFF733337FFFFFFFFFF733337FFFFFFFFFF733337FFFFFFFFFF7333377
                77777777773333333333333333333333333333333333}
            end
          end
        end
        object tshSafra: TTabSheet
          Caption = 'Safra e Cardápio'
          object scbSafra: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbCorSafra: TGroupBox
              Left = 8
              Top = 8
              Width = 254
              Height = 100
              Caption = 'Cores da Safra'
              object pnlSafra: TPanel
                Left = 12
                Top = 18
                Width = 230
                Height = 22
                Caption = 'Safra'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
              object pnlInicFinSafra: TPanel
                Left = 12
                Top = 44
                Width = 230
                Height = 22
                Caption = 'Início e Fim de Safra'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
              object pnlEntreSafra: TPanel
                Left = 12
                Top = 70
                Width = 230
                Height = 22
                Caption = 'Entre Safra'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
            end
            object grbCorLinhaCar: TGroupBox
              Left = 270
              Top = 8
              Width = 254
              Height = 122
              Caption = 'Cores do Cardápio'
              object pnlCorNAlte: TPanel
                Left = 12
                Top = 17
                Width = 230
                Height = 21
                Caption = 'Bloqueados para Alteração'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
              object pnlCorFeriado: TPanel
                Left = 12
                Top = 41
                Width = 230
                Height = 21
                Caption = 'Feriados ou Dias Não Úteis'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
              object pnlCorCardEsp: TPanel
                Left = 12
                Top = 65
                Width = 230
                Height = 21
                Caption = 'Cardápio Alterado na Filial'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
              object pnlCorCardRev: TPanel
                Left = 12
                Top = 89
                Width = 230
                Height = 21
                Caption = 'Cardápio Revisado na Matriz'
                BevelInner = bvRaised
                Cursor = crHandPoint
                ParentColor = False
              end
            end
            object grbConsProd: TGroupBox
              Left = 8
              Top = 138
              Width = 516
              Height = 48
              Caption = 'Considerar na Aprovação do Cardápio pela Filial'
              object chbMatPrima: TCheckBox
                Left = 12
                Top = 19
                Width = 119
                Height = 19
                Caption = 'Matéria Prima'
              end
              object chbConsFixo: TCheckBox
                Left = 150
                Top = 19
                Width = 112
                Height = 19
                Caption = 'Consumo Fixo'
              end
              object chbConsPerCa: TCheckBox
                Left = 290
                Top = 19
                Width = 154
                Height = 19
                Caption = 'Consumo Per Capita'
              end
            end
            object chbAltComCardAlt: TDBCheckBox
              Left = 12
              Top = 191
              Width = 357
              Height = 19
              Caption = 'Permitir Alterar Comensais em Cardápio Aprovado'
              DataField = 'IDALTCOMCARD'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object grbCustoMaxMin: TGroupBox
              Left = 8
              Top = 216
              Width = 516
              Height = 104
              Caption = 'Custo Planejado do Cardápio X Custo Padrão'
              object lblCustCardMin: TLabel
                Left = 12
                Top = 20
                Width = 48
                Height = 17
                Caption = 'Mínimo'
                FocusControl = dbeCustCardMin
              end
              object dbeCustCardMin: TDBEdit
                Left = 70
                Top = 18
                Width = 70
                Height = 21
                DataField = 'VRPEMINDIFPLAPA'
                DataSource = dtsCustMaxMinCard
              end
              object lblPercMin: TLabel
                Left = 144
                Top = 20
                Width = 13
                Height = 17
                Caption = '%'
              end
              object lblCustCardMax: TLabel
                Left = 180
                Top = 20
                Width = 48
                Height = 17
                Caption = 'Máximo'
                FocusControl = dbeCustCardMax
              end
              object dbeCustCardMax: TDBEdit
                Left = 240
                Top = 18
                Width = 70
                Height = 21
                DataField = 'VRPEMAXDIFPLAPA'
                DataSource = dtsCustMaxMinCard
              end
              object lblPercMax: TLabel
                Left = 314
                Top = 20
                Width = 13
                Height = 17
                Caption = '%'
              end
              object lblTipoCustoCard: TLabel
                Left = 12
                Top = 48
                Width = 97
                Height = 17
                Caption = 'Tipo de Custo'
                FocusControl = cbbTipoCustoCard
              end
              object cbbTipoCustoCard: TComboBox
                Left = 110
                Top = 46
                Width = 300
                Height = 21
                Style = csDropDownList
              end
              object chbBlqFechCard: TCheckBox
                Left = 12
                Top = 75
                Width = 150
                Height = 19
                Caption = 'Bloquear fechamento do'
              end
              object lblBloqFechCard: TLabel
                Left = 163
                Top = 79
                Width = 167
                Height = 17
                Caption = 'cardápio fora do padrão'
              end
            end
            object grbCardDescent: TGroupBox
              Left = 532
              Top = 8
              Width = 236
              Height = 314
              Caption = 'Serviços que dependem de liberação do cardápio'
              Visible = False
              object scbCardDescent: TScrollBox
                Align = alClient
                BorderStyle = bsNone
                object dbgCardDescent: TDBGrid
                  Align = alClient
                  Color = clInfoBk
                  DataSource = dtsLibCard
                  Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
                  Columns = <
                    item
                      Expanded = False
                      FieldName = 'IDCARDDESCENTR'
                      Width = 18
                      Title.Caption = '4'
                      Title.Font.Name = 'Monotype Sorts'
                      Title.Font.Style = [fsBold]
                    end
                    item
                      Expanded = False
                      FieldName = 'CDSERVFILI'
                      Title.Caption = 'Código'
                      Width = 50
                      ReadOnly = True
                    end
                    item
                      Expanded = False
                      FieldName = 'NMSERVICO'
                      Title.Caption = 'Nome'
                      Width = 230
                      ReadOnly = True
                    end>
                end
              end
            end
          end
        end
        object tshRISL: TTabSheet
          Caption = 'Metas Resto Ingesta e Sobra Limpa'
          object scbMetas: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object pnlMetas: TPanel
              Left = 0
              Top = 0
              Width = 781
              Height = 175
              Align = alTop
              BevelOuter = bvNone
              object grbMetaMensal: TGroupBox
                Left = 0
                Top = 0
                Width = 781
                Height = 175
                Caption = 'Meta Mensal'
                Font.Style = [fsBold]
                Align = alClient
                object dbgMetas: TDBGrid
                  Align = alClient
                  Color = clInfoBk
                  DataSource = dtsMetaRISL
                  Options = [dgEditing, dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete]
                  Columns = <
                    item
                      Expanded = False
                      FieldName = 'DTREFMETRISL'
                      Title.Caption = 'Mês'
                      Width = 100
                    end
                    item
                      Expanded = False
                      FieldName = 'VRPEMETAREIN'
                      Title.Caption = 'Resto Ingesta'
                      Width = 120
                      Title.Alignment = taRightJustify
                    end
                    item
                      Expanded = False
                      FieldName = 'VRPEMETASOLI'
                      Title.Caption = 'Sobra Limpa'
                      Width = 120
                      Title.Alignment = taRightJustify
                    end>
                  ParentFont = False
                  Font.Style = []
                end
              end
            end
            object pnlPesoPorcRISL: TPanel
              Left = 0
              Top = 175
              Width = 781
              Height = 171
              Align = alTop
              BevelOuter = bvNone
              object grbRestoIngesta: TGroupBox
                Left = 0
                Top = 0
                Width = 388
                Height = 171
                Caption = 'Resto Ingesta'
                Font.Style = [fsBold]
                object lblPesoPorcRI: TLabel
                  Left = 10
                  Top = 22
                  Width = 83
                  Height = 17
                  Caption = 'Peso Porção'
                  FocusControl = dbePesoPorcRI
                  ParentFont = False
                  Font.Style = []
                end
                object dbePesoPorcRI: TDBEdit
                  Left = 10
                  Top = 40
                  Width = 97
                  Height = 21
                  DataField = 'VRPESOPORCREIN'
                  DataSource = dtsPesoMetaRISL
                  ParentFont = False
                  Font.Style = []
                end
                object lblPesoMetaRI: TLabel
                  Left = 10
                  Top = 68
                  Width = 55
                  Height = 17
                  Caption = 'Meta KG'
                  FocusControl = dbePesoMetaRI
                  ParentFont = False
                  Font.Style = []
                end
                object dbePesoMetaRI: TDBEdit
                  Left = 10
                  Top = 86
                  Width = 97
                  Height = 21
                  DataField = 'VRMETAPESOREIN'
                  DataSource = dtsPesoMetaRISL
                  ParentFont = False
                  Font.Style = []
                end
                object grbGrTipoPrRi: TGroupBox
                  Left = 120
                  Top = 16
                  Width = 260
                  Height = 148
                  Caption = 'Grupo de Tipo de Prato'
                  object dbgGrTipoPrRi: TDBGrid
                    Align = alClient
                    Color = clInfoBk
                    DataSource = dtsGrTipoPrRI
                    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
                    Columns = <
                      item
                        Expanded = False
                        FieldName = 'IDCUSTOREINSOLI'
                        Width = 18
                        Title.Caption = '4'
                        Title.Font.Name = 'Monotype Sorts'
                        Title.Font.Style = [fsBold]
                      end
                      item
                        Expanded = False
                        FieldName = 'CDGRTIPOPR'
                        Title.Caption = 'Código'
                        Width = 45
                        ReadOnly = True
                      end
                      item
                        Expanded = False
                        FieldName = 'NMGRTIPOPR'
                        Title.Caption = 'Nome'
                        Width = 84
                        ReadOnly = True
                      end>
                  end
                end
              end
              object grbSobraLimpa: TGroupBox
                Left = 392
                Top = 0
                Width = 388
                Height = 171
                Caption = 'Sobra Limpa'
                Font.Style = [fsBold]
                object lblPesoPorcSL: TLabel
                  Left = 10
                  Top = 22
                  Width = 83
                  Height = 17
                  Caption = 'Peso Porção'
                  FocusControl = dbePesoPorcSL
                  ParentFont = False
                  Font.Style = []
                end
                object dbePesoPorcSL: TDBEdit
                  Left = 10
                  Top = 40
                  Width = 97
                  Height = 21
                  DataField = 'VRPESOPORCSOLI'
                  DataSource = dtsPesoMetaRISL
                  ParentFont = False
                  Font.Style = []
                end
                object lblPesoMetaSL: TLabel
                  Left = 10
                  Top = 68
                  Width = 55
                  Height = 17
                  Caption = 'Meta KG'
                  FocusControl = dbePesoMetaSL
                  ParentFont = False
                  Font.Style = []
                end
                object dbePesoMetaSL: TDBEdit
                  Left = 10
                  Top = 86
                  Width = 97
                  Height = 21
                  DataField = 'VRMETAPESOSOLI'
                  DataSource = dtsPesoMetaRISL
                  ParentFont = False
                  Font.Style = []
                end
                object grbGrTipoPrSl: TGroupBox
                  Left = 120
                  Top = 16
                  Width = 260
                  Height = 148
                  Caption = 'Grupo de Tipo de Prato'
                  object dbgGrTipoPrSl: TDBGrid
                    Align = alClient
                    Color = clInfoBk
                    DataSource = dtsGrTipoPrSL
                    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgRowSelect, dgConfirmDelete, dgCancelOnExit]
                    Columns = <
                      item
                        Expanded = False
                        FieldName = 'IDCUSTOREINSOLI'
                        Width = 18
                        Title.Caption = '4'
                        Title.Font.Name = 'Monotype Sorts'
                        Title.Font.Style = [fsBold]
                      end
                      item
                        Expanded = False
                        FieldName = 'CDGRTIPOPR'
                        Title.Caption = 'Código'
                        Width = 46
                        ReadOnly = True
                      end
                      item
                        Expanded = False
                        FieldName = 'NMGRTIPOPR'
                        Title.Caption = 'Nome'
                        Width = 78
                        ReadOnly = True
                      end>
                  end
                end
              end
            end
          end
        end
        object tshDia: TTabSheet
          Caption = 'Mens. Cardápio Diário'
          object dbmCardaDia: TDBMemo
            Align = alClient
            DataField = 'TXMENSCARDIA'
            DataSource = dtsParamPlaneja
            MaxLength = 1000
          end
        end
        object tshSemana: TTabSheet
          Caption = 'Mens. Cardápio Semanal'
          object dbmCardaSem: TDBMemo
            Align = alClient
            DataField = 'TXMENSCARSEM'
            DataSource = dtsParamPlaneja
            MaxLength = 1000
          end
        end
        object tshMes: TTabSheet
          Caption = 'Mens. Cardápio Mensal'
          object dbmCardaMes: TDBMemo
            Align = alClient
            DataField = 'TXMENSCARMES'
            DataSource = dtsParamPlaneja
            MaxLength = 1000
            ScrollBars = ssVertical
          end
        end
        object tshImpoEfet: TTabSheet
          Caption = 'Efetivos'
          object scbImpoEfet: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbLayout: TGroupBox
              Left = 8
              Top = 8
              Width = 740
              Height = 92
              Caption = 'Layout do Arquivo de Importação'
              object lblLayout: TLabel
                Left = 12
                Top = 20
                Width = 48
                Height = 17
                Caption = 'Layout'
                FocusControl = dbeLayout
              end
              object dbeLayout: TDBEdit
                Left = 70
                Top = 18
                Width = 420
                Height = 21
                DataField = 'TXLAYOUTCATR'
                DataSource = dtsParamPlaneja
                MaxLength = 250
                ParentFont = False
                Font.Name = 'Courier New'
              end
              object lblLegenda1: TLabel
                Left = 12
                Top = 46
                Width = 160
                Height = 17
                Caption = '1 - Código do Comensal'
              end
              object lblLegenda2: TLabel
                Left = 192
                Top = 46
                Width = 153
                Height = 17
                Caption = '2 - Código da Catraca'
              end
              object lblLegenda3: TLabel
                Left = 372
                Top = 46
                Width = 55
                Height = 17
                Caption = '3 - Ano'
              end
              object lblLegenda4: TLabel
                Left = 552
                Top = 46
                Width = 55
                Height = 17
                Caption = '4 - Mês'
              end
              object lblLegenda5: TLabel
                Left = 12
                Top = 64
                Width = 55
                Height = 17
                Caption = '5 - Dia'
              end
              object lblLegenda6: TLabel
                Left = 192
                Top = 64
                Width = 62
                Height = 17
                Caption = '6 - Hora'
              end
              object lblLegenda7: TLabel
                Left = 372
                Top = 64
                Width = 76
                Height = 17
                Caption = '7 - Minuto'
              end
            end
            object dckEfetCardia: TDBCheckBox
              Left = 12
              Top = 107
              Width = 364
              Height = 19
              Caption = 'Verifica Comensais Efetivos no Fechamento do Dia'
              DataField = 'IDEFETCARDIA'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckPerEfetRetPla: TDBCheckBox
              Left = 12
              Top = 129
              Width = 399
              Height = 19
              Caption = 'Permitir Lançar Efetivos sem Retirada do Planejamento'
              DataField = 'IDPERLEFESRETPLA'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object dckBlqEfeDiaFech: TDBCheckBox
              Left = 12
              Top = 151
              Width = 371
              Height = 19
              Caption = 'Bloqueia Alteração de Efetivos para Dias Fechados'
              DataField = 'IDBLQEFEDIAFECH'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object lblDiaAntdtProc: TLabel
              Left = 30
              Top = 176
              Width = 279
              Height = 17
              Caption = 'Dias anteriores a data de processamento'
              FocusControl = dbeDiaAntDtProc
            end
            object dbeDiaAntDtProc: TDBEdit
              Left = 313
              Top = 174
              Width = 28
              Height = 21
              DataField = 'NRDIAANTDTPROC'
              DataSource = dtsParamPlaneja
              MaxLength = 2
            end
            object dckPerEfetAposDtProc: TDBCheckBox
              Left = 12
              Top = 201
              Width = 455
              Height = 19
              Caption = 'Permitir Lançar Efetivos em Dias Após a Data de Processamento'
              DataField = 'IDPEREFEPOSDTPR'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
          end
        end
        object tshRequisicao: TTabSheet
          Caption = 'Requisição em TXT'
          object scbRequisicao: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbNmArquivo: TGroupBox
              Left = 8
              Top = 8
              Width = 740
              Height = 112
              Caption = 'Nome do Arquivo de Requisição'
              object lblArqLayout: TLabel
                Left = 12
                Top = 20
                Width = 48
                Height = 17
                Caption = 'Layout'
                FocusControl = dbeArquivo
              end
              object dbeArquivo: TDBEdit
                Left = 70
                Top = 18
                Width = 420
                Height = 21
                DataField = 'TXNMARQUREQU'
                DataSource = dtsParamGeral
                MaxLength = 250
              end
              object lblArqLegenda1: TLabel
                Left = 12
                Top = 46
                Width = 55
                Height = 17
                Caption = '1 - Ano'
              end
              object lblArqLegenda2: TLabel
                Left = 212
                Top = 46
                Width = 55
                Height = 17
                Caption = '2 - Mês'
              end
              object lblArqLegenda3: TLabel
                Left = 412
                Top = 46
                Width = 55
                Height = 17
                Caption = '3 - Dia'
              end
              object lblArqLegenda4: TLabel
                Left = 12
                Top = 64
                Width = 62
                Height = 17
                Caption = '4 - Hora'
              end
              object lblArqLegenda5: TLabel
                Left = 212
                Top = 64
                Width = 76
                Height = 17
                Caption = '5 - Minuto'
              end
              object lblArqLegenda6: TLabel
                Left = 412
                Top = 64
                Width = 174
                Height = 17
                Caption = '6 - Número da Requisição'
              end
              object lblArqObs: TLabel
                Left = 12
                Top = 86
                Width = 566
                Height = 17
                Caption = 'Observação: letras e outros caracteres são permitidos, exceto \ / : * ? " < > |.'
              end
            end
            object grbDiretorio: TGroupBox
              Left = 8
              Top = 128
              Width = 740
              Height = 52
              Caption = 'Diretório do Arquivo de Requisição'
              object medDiretorio: TMaskEdit
                Left = 12
                Top = 20
                Width = 600
                Height = 21
                Color = clInfoBk
                MaxLength = 100
              end
              object btpDiretorio: TBtnPesquisa
                Left = 614
                Top = 20
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
              end
            end
          end
        end
        object tshReqPrat: TTabSheet
          Caption = 'Requisição/Retirada por Prato'
          object scbReqPrat: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object dckRequisicao: TDBCheckBox
              Left = 12
              Top = 7
              Width = 343
              Height = 19
              Caption = 'Obrigar a fazer Requisição/Retirada por Prato'
              DataField = 'IDUTREQUPRAT'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
            object grbConsFixo: TGroupBox
              Left = 8
              Top = 32
              Width = 560
              Height = 80
              Caption = 'Default de Consumo Fixo'
              object lblTPConsFix: TLabel
                Left = 12
                Top = 20
                Width = 97
                Height = 17
                Caption = 'Tipo de Prato'
                FocusControl = dbeTPConsFix
              end
              object dbeTPConsFix: TDBEdit
                Left = 120
                Top = 18
                Width = 80
                Height = 21
                DataField = 'CDTPRCONSFIX'
                DataSource = dtsParamPlaneja
                Enabled = False
              end
              object btpTPConsFix: TBtnPesquisa
                Left = 202
                Top = 18
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeTPConsFix
                Title = 'Tipo de Prato'
                DataSource = dtsTipoPrat
                EmptyError = 'Não há tipo de prato cadastrado.'
                Enabled = False
              end
              object edtTPConsFix: TEdit
                Left = 225
                Top = 18
                Width = 300
                Height = 21
                Color = clWhite
                MaxLength = 15
              end
              object lblPratConsFix: TLabel
                Left = 12
                Top = 48
                Width = 41
                Height = 17
                Caption = 'Prato'
                FocusControl = dbePratConsFix
              end
              object dbePratConsFix: TDBEdit
                Left = 120
                Top = 46
                Width = 80
                Height = 21
                DataField = 'CDPRACONSFIX'
                DataSource = dtsParamPlaneja
                Enabled = False
              end
              object btpPratConsFix: TBtnPesquisa
                Left = 202
                Top = 46
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbePratConsFix
                Title = 'Prato'
                DataSource = dtsPrato
                EmptyError = 'Não há prato cadastrado.'
                Enabled = False
                PictType = ptPrato
                PesqNivCompleto = True
              end
              object edtPratConsFix: TEdit
                Left = 225
                Top = 46
                Width = 300
                Height = 21
                Color = clWhite
                MaxLength = 15
              end
              object panTpCardFix: TPanel
                Left = 0
                Top = 70
                Width = 540
                Height = 32
                BevelOuter = bvNone
                Visible = False
                object lblTipoCardFix: TLabel
                  Left = 12
                  Top = 6
                  Width = 118
                  Height = 17
                  Caption = 'Tipo de Cardápio'
                  FocusControl = dbeTipoCardFix
                end
                object dbeTipoCardFix: TDBEdit
                  Left = 120
                  Top = 4
                  Width = 80
                  Height = 21
                  DataField = 'CDTCACONSFIX'
                  DataSource = dtsParamPlaneja
                  Enabled = False
                end
                object btpTipoCardFix: TBtnPesquisa
                  Left = 202
                  Top = 4
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeTipoCardFix
                  Title = 'Tipo de Cardápio'
                  DataSource = dtsTipoCard
                  EmptyError = 'Não há tipo de cardápio cadastrado.'
                  Enabled = False
                  PictType = ptPrato
                  PesqNivCompleto = True
                end
                object edtTipoCardFix: TEdit
                  Left = 225
                  Top = 4
                  Width = 300
                  Height = 21
                  Color = clWhite
                  MaxLength = 100
                end
              end
            end
            object grbConsPerc: TGroupBox
              Left = 8
              Top = 120
              Width = 560
              Height = 80
              Caption = 'Default de Consumo Per Capita'
              object lblTPConsPerc: TLabel
                Left = 12
                Top = 20
                Width = 97
                Height = 17
                Caption = 'Tipo de Prato'
                FocusControl = dbeTPConsPerc
              end
              object dbeTPConsPerc: TDBEdit
                Left = 120
                Top = 18
                Width = 80
                Height = 21
                DataField = 'CDTPRCONSPER'
                DataSource = dtsParamPlaneja
                Enabled = False
              end
              object btpTPConsPerc: TBtnPesquisa
                Left = 202
                Top = 18
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbeTPConsPerc
                Title = 'Tipo de Prato'
                DataSource = dtsTipoPrat
                EmptyError = 'Não há tipo de prato cadastrado.'
                Enabled = False
              end
              object edtTPConsPerc: TEdit
                Left = 225
                Top = 18
                Width = 300
                Height = 21
                Color = clWhite
                MaxLength = 15
              end
              object lblPratConsPerc: TLabel
                Left = 12
                Top = 48
                Width = 41
                Height = 17
                Caption = 'Prato'
                FocusControl = dbePratConsPerc
              end
              object dbePratConsPerc: TDBEdit
                Left = 120
                Top = 46
                Width = 80
                Height = 21
                DataField = 'CDPRACONSPER'
                DataSource = dtsParamPlaneja
                Enabled = False
              end
              object btpPratConsPerc: TBtnPesquisa
                Left = 202
                Top = 46
                Width = 21
                Height = 21
                Hint = 'Pesquisar'
                ShowHint = True
                Associate = dbePratConsPerc
                Title = 'Prato'
                DataSource = dtsPrato
                EmptyError = 'Não há prato cadastrado.'
                Enabled = False
                PictType = ptPrato
                PesqNivCompleto = True
              end
              object edtPratConsPerc: TEdit
                Left = 225
                Top = 46
                Width = 300
                Height = 21
                Color = clWhite
                MaxLength = 15
              end
              object panTpCardPer: TPanel
                Left = 0
                Top = 70
                Width = 540
                Height = 32
                BevelOuter = bvNone
                Visible = False
                object lblTipoCardPer: TLabel
                  Left = 12
                  Top = 6
                  Width = 118
                  Height = 17
                  Caption = 'Tipo de Cardápio'
                  FocusControl = dbeTipoCardPer
                end
                object dbeTipoCardPer: TDBEdit
                  Left = 120
                  Top = 4
                  Width = 80
                  Height = 21
                  DataField = 'CDTCACONSPER'
                  DataSource = dtsParamPlaneja
                  Enabled = False
                end
                object btpTipoCardPer: TBtnPesquisa
                  Left = 202
                  Top = 4
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeTipoCardPer
                  Title = 'Tipo de Cardápio'
                  DataSource = dtsTipoCard
                  EmptyError = 'Não há tipo de cardápio cadastrado.'
                  Enabled = False
                  PictType = ptPrato
                  PesqNivCompleto = True
                end
                object edtTipoCardPer: TEdit
                  Left = 225
                  Top = 4
                  Width = 300
                  Height = 21
                  Color = clWhite
                  MaxLength = 100
                end
              end
            end
            object rgpRateioRetGer: TDBRadioGroup
              Left = 8
              Top = 210
              Width = 730
              Height = 62
              Caption = 'Rateio da Retirada Geral'
              DataField = 'IDRATEIORETGER'
              DataSource = dtsParamPlaneja
              Items.Strings = (
                'Realizar o Rateio Automático para Qualquer Quantidade Consumida.'
                'Realizar o Rateio Automático Apenas para Quantidades Acima da Quantidade Consumida Planejada.')
              Values.Strings = (
                '0'
                '1')
            end
            object dckSaldoEstRG: TDBCheckBox
              Left = 12
              Top = 281
              Width = 343
              Height = 19
              Caption = 'Visualizar Saldo do Estoque na Retirada Geral'
              DataField = 'IDEXIBESALDOESTRETI'
              DataSource = dtsParamPlaneja
              ValueChecked = 'S'
              ValueUnchecked = 'N'
            end
          end
        end
        object tshConfigPrato: TTabSheet
          Caption = 'Configuração do Prato'
          object scbConfigPrato: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbCamposReceita: TGroupBox
              Left = 8
              Top = 8
              Width = 740
              Height = 90
              Caption = 'Configurar campos que irão aparecer na tela de Receita do Prato'
              Font.Style = [fsBold]
              object dcbApreProd: TDBCheckBox
                Left = 12
                Top = 19
                Width = 189
                Height = 19
                Caption = 'Apresentação do Produto'
                DataField = 'IDAPRERECE'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbGanhoCocc: TDBCheckBox
                Left = 252
                Top = 19
                Width = 189
                Height = 19
                Caption = 'Ganho Cocção do Produto'
                DataField = 'IDGANHOCOCC'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbAprovCocc: TDBCheckBox
                Left = 492
                Top = 19
                Width = 196
                Height = 19
                Caption = 'Aprov. Cocção do Produto'
                DataField = 'IDAPROVCOCC'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbPerdaLimp: TDBCheckBox
                Left = 12
                Top = 41
                Width = 196
                Height = 19
                Caption = 'Perda Limpeza do Produto'
                DataField = 'IDPERDALIMP'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dbcAprovLimp: TDBCheckBox
                Left = 252
                Top = 41
                Width = 203
                Height = 19
                Caption = 'Aprov. Limpeza do Produto'
                DataField = 'IDAPROVLIMP'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbTempPrep: TDBCheckBox
                Left = 492
                Top = 41
                Width = 217
                Height = 19
                Caption = 'Tempo de Preparo do Produto'
                DataField = 'IDTEMPPREP'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbReqParaComple: TDBCheckBox
                Left = 12
                Top = 63
                Width = 189
                Height = 19
                Caption = 'Req. Para / Complemento'
                DataField = 'IDUTREQCOMPENTD'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object DBCheckBox1: TDBCheckBox
                Left = 252
                Top = 63
                Width = 210
                Height = 19
                Caption = 'Dia(s) Limite de Segurança'
                DataField = 'IDUTDIASLIMSEG'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object dcbDegelo: TDBCheckBox
                Left = 492
                Top = 63
                Width = 133
                Height = 19
                Caption = 'Perda de Degelo'
                DataField = 'IDPERDADEGELO'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
            end
            object drgAtuQtReceita: TDBRadioGroup
              Left = 8
              Top = 104
              Width = 360
              Height = 44
              Caption = 'Atualizar Quantidade na Receita'
              Columns = 2
              DataField = 'IDQTLIQUBRUT'
              DataSource = dtsParamPlaneja
              Items.Strings = (
                'Quantidade Líquida'
                'Quantidade Bruta')
              Values.Strings = (
                'L'
                'B')
            end
            object grbRecRevisadas: TGroupBox
              Left = 8
              Top = 156
              Width = 740
              Height = 76
              Caption = 'Receitas Revisadas'
              Font.Style = [fsBold]
              object dckBloAltReLo: TDBCheckBox
                Left = 12
                Top = 19
                Width = 252
                Height = 19
                Caption = 'Bloqueia Alterações nos Produtos'
                DataField = 'IDBLOALTRELO'
                DataSource = dtsParamPlaneja
                ValueChecked = 'S'
                ValueUnchecked = 'N'
                ParentFont = False
                Font.Style = []
              end
              object lblBloqProd: TLabel
                Left = 30
                Top = 40
                Width = 700
                Height = 28
                Caption = 'Exceto alterações nas quantidades ou substituições por produtos opcionais do mesmo grupo.'
                WordWrap = True
                AutoSize = False
                ParentFont = False
                Font.Style = []
              end
            end
          end
        end
        object tshDadosTransp: TTabSheet
          Caption = 'Dados para Transporte'
          object scbDadosTransp: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object lblPeMinCont: TLabel
              Left = 12
              Top = 12
              Width = 254
              Height = 17
              Caption = 'Percentual Mínimo por Container'
              Font.Style = [fsBold]
              FocusControl = dbePeMinCont
            end
            object dbePeMinCont: TDBEdit
              Left = 270
              Top = 10
              Width = 70
              Height = 21
              DataField = 'VRPEMINCONT'
              DataSource = dtsParamPlaneja
            end
            object lblPercent: TLabel
              Left = 344
              Top = 12
              Width = 14
              Height = 17
              Caption = '%'
              Font.Style = [fsBold]
            end
            object grbQtdAmostra: TGroupBox
              Left = 8
              Top = 42
              Width = 480
              Height = 300
              Caption = 'Quantidade Amostra por Unidade'
              Font.Style = [fsBold]
              object dbgUnidMedidaFili: TDBGrid
                Align = alClient
                Color = clInfoBk
                DataSource = dtsUnidMedidaFili
                Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete]
                Columns = <
                  item
                    Expanded = False
                    FieldName = 'SGUNIDADE'
                    Title.Caption = 'Código'
                    Width = 90
                    ReadOnly = True
                  end
                  item
                    Expanded = False
                    FieldName = 'DSUNIDADE'
                    Title.Caption = 'Descrição'
                    Width = 250
                    ReadOnly = True
                  end
                  item
                    Expanded = False
                    FieldName = 'QTAMOSTRAUN'
                    Title.Caption = 'Quantidade'
                    Width = 75
                    Title.Alignment = taRightJustify
                  end>
                TitleFont.Style = [fsBold]
                ParentFont = False
                Font.Style = []
              end
            end
          end
        end
        object tshElCardapio: TTabSheet
          Caption = 'Elaboração do Cardápio'
          object scbElCardapio: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbMontCard: TGroupBox
              Left = 8
              Top = 8
              Width = 300
              Height = 52
              Caption = 'Montagem de Cardápio através de'
              object cbbmontCard: TDBComboBox
                Left = 12
                Top = 20
                Width = 200
                Height = 21
                Style = csDropDownList
                DataField = 'IDPERCCOME'
                DataSource = dtsParamPlaneja
                Items.Strings = (
                  'Comensais'
                  'Consumo (%)')
              end
            end
            object grbTipoCusto: TGroupBox
              Left = 8
              Top = 66
              Width = 460
              Height = 150
              Caption = 'Tipo de Custo'
              object lblPlanejado: TLabel
                Left = 12
                Top = 22
                Width = 69
                Height = 17
                Caption = 'Planejado'
                FocusControl = cbbTipoCust
              end
              object cbbTipoCust: TComboBox
                Left = 90
                Top = 20
                Width = 300
                Height = 21
                Style = csDropDownList
                Color = clInfoBk
              end
              object lblRealizado: TLabel
                Left = 12
                Top = 50
                Width = 69
                Height = 17
                Caption = 'Realizado'
                FocusControl = cbbTipoCustReal
              end
              object cbbTipoCustReal: TComboBox
                Left = 90
                Top = 48
                Width = 300
                Height = 21
                Style = csDropDownList
                Color = clInfoBk
              end
              object chkCusto: TCheckBox
                Left = 12
                Top = 79
                Width = 210
                Height = 19
                Caption = 'Exibir custos com base na:'
              end
              object rbtRefer: TRadioButton
                Left = 30
                Top = 102
                Width = 200
                Height = 17
                Caption = 'Data de Referência'
                Checked = True
                Enabled = False
                TabStop = True
              end
              object rbtReferCard: TRadioButton
                Left = 30
                Top = 122
                Width = 200
                Height = 17
                Caption = 'Data do Cardápio'
                Enabled = False
              end
            end
            object grbServPratEquiv: TGroupBox
              Left = 8
              Top = 222
              Width = 460
              Height = 200
              Caption = 'Serviços que utilizam lista de prato equivalente'
              object dbgServPratEqv: TDBGrid
                Align = alClient
                Color = clInfoBk
                DataSource = dtsServPratEquiv
                Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgConfirmDelete]
                Columns = <
                  item
                    Expanded = False
                    FieldName = 'IDUTPRATRELAC'
                    Width = 23
                    Alignment = taCenter
                    Title.Caption = '4'
                    Title.Font.Name = 'Monotype Sorts'
                    Title.Font.Style = [fsBold]
                  end
                  item
                    Expanded = False
                    FieldName = 'CDSERVFILI'
                    Title.Caption = 'Código'
                    Width = 60
                  end
                  item
                    Expanded = False
                    FieldName = 'NMSERVICO'
                    Title.Caption = 'Serviço'
                    Width = 260
                  end>
              end
            end
          end
        end
        object tshCalcConsPlan: TTabSheet
          Caption = 'Cálculo do Consumo Planejado'
          object scbCalcConsPlan: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object lblPorcAcres: TLabel
              Left = 12
              Top = 12
              Width = 174
              Height = 17
              Caption = 'Porcentagem de Acréscimo'
              FocusControl = dbePorcAcres
            end
            object dbePorcAcres: TDBEdit
              Left = 190
              Top = 10
              Width = 90
              Height = 21
              DataField = 'VRPERCENTACRES'
              DataSource = dtsPercAcres
            end
            object grbProdNAlter: TGroupBox
              Left = 8
              Top = 40
              Width = 500
              Height = 300
              Caption = 'Produtos Que Não Sofrerão Alteração'
              object dbgProdNAlter: TDBGrid
                Align = alClient
                Color = clInfoBk
                DataSource = dtsProdNAlt
                Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
                BorderStyle = bsNone
                Columns = <
                  item
                    Expanded = False
                    FieldName = 'IDPRODNAREQPREV'
                    Width = 19
                    Title.Caption = '4'
                    Title.Font.Name = 'Wingdings'
                    Title.Font.Style = [fsBold]
                  end
                  item
                    Expanded = False
                    FieldName = 'CDARVPROD'
                    Title.Caption = 'Código'
                    Width = 111
                  end
                  item
                    Expanded = False
                    FieldName = 'NMPRODUTO'
                    Title.Caption = 'Nome'
                    Width = 329
                  end>
              end
            end
          end
        end
        object tshProducaoDistribucao: TTabSheet
          Caption = 'Produção e Distribuição'
          object scbProducaoDistribucao: TScrollBox
            Align = alClient
            BorderStyle = bsNone
            object grbValidProdAcab: TGroupBox
              Left = 8
              Top = 8
              Width = 460
              Height = 50
              Caption = 'Data de Validade Padrão de Produto Acabado'
              Font.Style = [fsBold]
              object speDias: TSpinEdit
                Left = 12
                Top = 18
                Width = 56
                Height = 22
                MaxLength = 3
                MaxValue = 999
                MinValue = 0
                Value = 0
                ParentFont = False
                Font.Style = []
              end
              object lblDias: TLabel
                Left = 74
                Top = 20
                Width = 216
                Height = 17
                Caption = 'dias após a data de fabricação'
                ParentFont = False
                Font.Style = []
              end
            end
            object grbDistrRefeicao: TGroupBox
              Left = 8
              Top = 64
              Width = 460
              Height = 96
              Caption = 'Distribuição de Refeição'
              Font.Style = [fsBold]
              object grbTipoOper: TGroupBox
                Left = 8
                Top = 16
                Width = 444
                Height = 72
                Caption = 'Tipo de Operação'
                object lblSaiTipoOper: TLabel
                  Left = 12
                  Top = 20
                  Width = 41
                  Height = 17
                  Caption = 'Saída'
                  FocusControl = dbeCdSaiTipoOper
                  ParentFont = False
                  Font.Style = []
                end
                object dbeCdSaiTipoOper: TDBEdit
                  Left = 70
                  Top = 18
                  Width = 30
                  Height = 21
                  DataField = 'CDTPDISTRSAID'
                  DataSource = dtsParamPlaneja
                  MaxLength = 2
                  ParentFont = False
                  Font.Style = []
                end
                object btnPesqSaiTipoOper: TBtnPesquisa
                  Left = 102
                  Top = 18
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCdSaiTipoOper
                  Title = 'Tipo de Operação'
                  DataSource = dtsTipoOper
                  EmptyError = 'Não há tipo de operação cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmSaiTipoOper: TEdit
                  Left = 125
                  Top = 18
                  Width = 250
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  MaxLength = 15
                  ParentFont = False
                  Font.Style = []
                end
                object lblEntTipoOper: TLabel
                  Left = 12
                  Top = 46
                  Width = 55
                  Height = 17
                  Caption = 'Entrada'
                  FocusControl = dbeCdEntTipoOper
                  ParentFont = False
                  Font.Style = []
                end
                object dbeCdEntTipoOper: TDBEdit
                  Left = 70
                  Top = 44
                  Width = 30
                  Height = 21
                  DataField = 'CDTPDISTRENTR'
                  DataSource = dtsParamPlaneja
                  MaxLength = 2
                  ParentFont = False
                  Font.Style = []
                end
                object btnPesqEntTipoOper: TBtnPesquisa
                  Left = 102
                  Top = 44
                  Width = 21
                  Height = 21
                  Hint = 'Pesquisar'
                  ShowHint = True
                  Associate = dbeCdEntTipoOper
                  Title = 'Tipo de Operação'
                  DataSource = dtsTipoOper
                  EmptyError = 'Não há tipo de operação cadastrado.'
                  ParentFont = False
                  Font.Style = []
                end
                object edtNmEntTipoOper: TEdit
                  Left = 125
                  Top = 44
                  Width = 250
                  Height = 21
                  Color = clBtnFace
                  Enabled = False
                  TabStop = False
                  MaxLength = 15
                  ParentFont = False
                  Font.Style = []
                end
              end
            end
            object grbValidCookchill: TGroupBox
              Left = 8
              Top = 166
              Width = 460
              Height = 76
              Caption = 'Data de Validade Padrão de Produto Cookchill'
              Font.Style = [fsBold]
              object speDiasCong: TSpinEdit
                Left = 12
                Top = 18
                Width = 56
                Height = 22
                MaxLength = 3
                MaxValue = 999
                MinValue = 0
                Value = 0
                ParentFont = False
                Font.Style = []
              end
              object lblDiasCong: TLabel
                Left = 74
                Top = 20
                Width = 307
                Height = 17
                Caption = 'dias após a data de fabricação (Congelados)'
                ParentFont = False
                Font.Style = []
              end
              object speDiasResf: TSpinEdit
                Left = 12
                Top = 46
                Width = 56
                Height = 22
                MaxLength = 3
                MaxValue = 999
                MinValue = 0
                Value = 0
                ParentFont = False
                Font.Style = []
              end
              object lblDiasResf: TLabel
                Left = 74
                Top = 48
                Width = 307
                Height = 17
                Caption = 'dias após a data de fabricação (Resfriados)'
                ParentFont = False
                Font.Style = []
              end
            end
          end
        end
      end
    end
  end
  inherited mnuPadrao: TMainMenu
    object mnuGeral: TMenuItem
      Caption = 'Geral'
      object mnuCardapio: TMenuItem
        Caption = 'Cardápio'
        Checked = True
        RadioItem = True
      end
      object mnuCalNDPCAL: TMenuItem
        Caption = 'Cálculo do NDPCAL'
        Checked = False
        RadioItem = True
      end
      object mnuSafra: TMenuItem
        Caption = 'Safra'
        Checked = False
        RadioItem = True
      end
      object mnuGrupoOperador: TMenuItem
        Caption = 'Grupo de Operadores'
        Checked = False
        RadioItem = True
      end
      object mnuAvisos: TMenuItem
        Caption = 'Avisos para Aprovação de Cardápio'
        Checked = False
        RadioItem = True
      end
      object mnuAvaliacaoVet: TMenuItem
        Caption = 'Avaliação VET'
        Checked = False
        RadioItem = True
      end
    end
    object mnuFilial: TMenuItem
      Caption = 'Filial'
      object mnuPlaneja: TMenuItem
        Caption = 'Planejamento'
        Checked = True
        RadioItem = True
      end
      object mnuSafCard: TMenuItem
        Caption = 'Safra e Cardápio'
        Checked = False
        RadioItem = True
      end
      object mnuMetas: TMenuItem
        Caption = 'Metas Resto Ingesta e Sobra Limpa'
        Checked = False
        RadioItem = True
      end
      object mnuMsgDiario: TMenuItem
        Caption = 'Mens. Cardápio Diário'
        Checked = False
        RadioItem = True
      end
      object mnuMsgSemanal: TMenuItem
        Caption = 'Mens. Cardápio Semanal'
        Checked = False
        RadioItem = True
      end
      object mnuMsgMensal: TMenuItem
        Caption = 'Mens. Cardápio Mensal'
        Checked = False
        RadioItem = True
      end
      object mnuImpoEfet: TMenuItem
        Caption = 'Efetivos'
        Checked = False
        RadioItem = True
      end
      object mnuRequisicao: TMenuItem
        Caption = 'Requisição em TXT'
        Checked = False
        RadioItem = True
      end
      object mnuReqPrat: TMenuItem
        Caption = 'Requisição/Retirada por Prato'
        Checked = False
        RadioItem = True
      end
      object mnuConfigPrato: TMenuItem
        Caption = 'Configuração do Prato'
        Checked = False
        RadioItem = True
      end
      object mnuDadosTransp: TMenuItem
        Caption = 'Dados para Transporte'
        Checked = False
        RadioItem = True
      end
      object mnuElaboraCard: TMenuItem
        Caption = 'Elaboração do Cardápio'
        Checked = False
        RadioItem = True
      end
      object mnuCalcConsPlan: TMenuItem
        Caption = 'Cálculo do Consumo Planejado'
        Checked = False
        RadioItem = True
      end
    end
    inherited mnuRegistro: TMenuItem
      object mnuSeparadorExp: TMenuItem
        Caption = '-'
      end
      object mnuExpParam: TMenuItem
        Caption = 'Exportar Parâmetros de Planejamento'
        Enabled = False
      end
      object mnuHistorico: TMenuItem
        Caption = 'Histórico de Alterações'
      end
      object mnuComparaFiliais: TMenuItem
        Caption = 'Comparar Filiais'
      end
    end
  end
  inherited msgPadrao: TMessages
    Messages = 'msgPadrao_pla01900.msg'
  end
  object msgCalcNutr: TMessages
    Messages = 'msgCalcNutr_pla01900.msg'
  end
  object netParamPla: TNetConnection
    ServerName = 'PLA01900.rdmParamPla'
    ThrowException = False
  end
  object netCustProd: TNetConnection
    ServerName = 'Cus.rdmCustProd'
    ThrowException = False
  end
  object netEstoque: TNetConnection
    ServerName = 'Est00000.rdmEstoque'
    ThrowException = False
  end
  object cldPlanejamento: TColorDialog
    Color = 4227072
  end
  object cdsParamPlaneja: TClientDataSet
  end
  object cdsParamGeral: TClientDataSet
  end
  object cdsNDPCal: TClientDataSet
    object cdsNDPCalCDARVPROD: TStringField
      DisplayLabel = 'Produto'
      FieldName = 'CDARVPROD'
      Origin = 'ROZUDAROZ.PRODUTO.CDARVPROD'
      Size = 20
    end
    object cdsNDPCalCDPRODUTO: TStringField
      DisplayLabel = 'Produto'
      FieldName = 'CDPRODUTO'
      Origin = 'NDPCAL.CDPRODUTO'
      Visible = False
      Size = 10
    end
    object cdsNDPCalNMPRODUTO: TStringField
      DisplayLabel = 'Nome do Produto'
      FieldName = 'NMPRODUTO'
      Origin = 'PRODUTO.NMPRODUTO'
      Size = 50
    end
    object cdsNDPCalVRFATCALNDPC: TFloatField
      DisplayLabel = 'Fator de Cálculo'
      FieldName = 'VRFATCALNDPC'
      Origin = 'NDPCAL.VRFATCALNDPC'
      Visible = False
    end
  end
  object cdsSinaSafra: TClientDataSet
    object cdsSinaSafraVRLIMINFSAFR: TFloatField
      DisplayLabel = 'Início da Faixa'
      FieldName = 'VRLIMINFSAFR'
      DisplayFormat = '##0" %"'
      EditFormat = '##0'
    end
    object cdsSinaSafraVRLIMSUPSAFR: TFloatField
      DisplayLabel = 'Fim da Faixa'
      FieldName = 'VRLIMSUPSAFR'
      DisplayFormat = '##0" %"'
      EditFormat = '##0'
    end
    object cdsSinaSafraNMSINASAFRA: TStringField
      DisplayLabel = 'Descrição'
      FieldName = 'NMSINASAFRA'
      Size = 20
    end
    object cdsSinaSafraNRCORSINSAFR: TFloatField
      DisplayLabel = 'Cor'
      FieldName = 'NRCORSINSAFR'
    end
  end
  object cdsSinaSafraAux: TClientDataSet
    object cdsSinaSafraAuxVRLIMINFSAFR: TFloatField
      FieldName = 'VRLIMINFSAFR'
    end
    object cdsSinaSafraAuxVRLIMSUPSAFR: TFloatField
      FieldName = 'VRLIMSUPSAFR'
    end
    object cdsSinaSafraAuxNRCORSINSAFR: TFloatField
      FieldName = 'NRCORSINSAFR'
    end
    object cdsSinaSafraAuxNMSINASAFRA: TStringField
      FieldName = 'NMSINASAFRA'
      Size = 20
    end
  end
  object cdsPesqFaixaSS: TClientDataSet
    object cdsPesqFaixaSSVRLIMINFSAFR: TFloatField
      FieldName = 'VRLIMINFSAFR'
    end
    object cdsPesqFaixaSSVRLIMSUPSAFR: TFloatField
      FieldName = 'VRLIMSUPSAFR'
    end
  end
  object cdsAltRecLoc: TClientDataSet
    object cdsAltRecLocCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsAltRecLocIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsAltRecLocNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsAltRecLocCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsAutGrupOp: TClientDataSet
    object cdsAutGrupOpCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsAutGrupOpIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsAutGrupOpNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsAutGrupOpCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsAutRecCus: TClientDataSet
    object cdsAutRecCusCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsAutRecCusIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsAutRecCusNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsAutRecCusCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsAltLibCard: TClientDataSet
    object cdsAltLibCardCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsAltLibCardIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsAltLibCardNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsAltLibCardCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsCustoPadrao: TClientDataSet
    object cdsCustoPadraoCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsCustoPadraoIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsCustoPadraoNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsCustoPadraoCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsCardDescentr: TClientDataSet
    object cdsCardDescentrCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDGRUPOPER'
      Size = 2
    end
    object cdsCardDescentrIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.IDAUTGRUPOP'
      Size = 4
    end
    object cdsCardDescentrNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
      Origin = 'ROZUDAROZ.AUTGRUPOP.NRAUTGRUPOP'
      Size = 3
    end
    object cdsCardDescentrCDSETOR: TStringField
      FieldName = 'CDSETOR'
      Origin = 'ROZUDAROZ.AUTGRUPOP.CDSETOR'
      Size = 4
    end
  end
  object cdsSubsPrato: TClientDataSet
    object cdsSubsPratoCDGRUPOPER: TStringField
      FieldName = 'CDGRUPOPER'
    end
    object cdsSubsPratoIDAUTGRUPOP: TStringField
      FieldName = 'IDAUTGRUPOP'
    end
    object cdsSubsPratoNRAUTGRUPOP: TStringField
      FieldName = 'NRAUTGRUPOP'
    end
    object cdsSubsPratoCDSETOR: TStringField
      FieldName = 'CDSETOR'
    end
  end
  object cdsAutAlterCard: TClientDataSet
    object cdsAutAlterCardCDGRUPOPER: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDGRUPOPER'
      Size = 2
    end
    object cdsAutAlterCardDSGRUPOPER: TStringField
      DisplayLabel = 'Descrição'
      FieldName = 'DSGRUPOPER'
      Size = 30
    end
    object cdsAutAlterCardIDPERMCARD: TStringField
      FieldName = 'IDPERMCARD'
      Visible = False
      Size = 30
    end
  end
  object cdsVdCdGrupOper: TClientDataSet
    object cdsVdCdGrupOperCDGRUPOPER: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDGRUPOPER'
      Size = 2
    end
    object cdsVdCdGrupOperDSGRUPOPER: TStringField
      DisplayLabel = 'Descrição'
      FieldName = 'DSGRUPOPER'
      Size = 30
    end
    object cdsVdCdGrupOperIDPERMCARD: TStringField
      FieldName = 'IDPERMCARD'
      Visible = False
      Size = 30
    end
  end
  object cdsMensAprovCard: TClientDataSet
    IndexDefs = <
      item
        Name = 'idxQt'
        Fields = 'QTDIAMENS'
        Options = [ixDescending]
      end>
    IndexName = 'idxQt'
    object cdsMensAprovCardQTDIAMENS: TFloatField
      DisplayLabel = 'Dias'
      DisplayWidth = 2
      FieldName = 'QTDIAMENS'
    end
    object cdsMensAprovCardDSMENSAPROVCARD: TStringField
      DisplayLabel = 'Mensagem'
      FieldName = 'DSMENSAPROVCARD'
      Size = 1000
    end
  end
  object cdsVdMensAprov: TClientDataSet
    object cdsVdMensAprovQTDIAMENS: TFloatField
      Tag = 2
      DisplayLabel = 'Dias'
      DisplayWidth = 2
      FieldName = 'QTDIAMENS'
      DisplayFormat = '##0'
      EditFormat = '##0'
      MaxValue = 99
      Precision = 5
    end
    object cdsVdMensAprovDSMENSAPROVCARD: TStringField
      DisplayLabel = 'Mensagem'
      FieldName = 'DSMENSAPROVCARD'
      Size = 1000
    end
  end
  object cdsMsgCardBloq: TClientDataSet
    object cdsMsgCardBloqQTDIAMENS: TFloatField
      Tag = 2
      DisplayWidth = 2
      FieldName = 'QTDIAMENS'
    end
    object cdsMsgCardBloqDSMENSAPROVCARD: TStringField
      FieldName = 'DSMENSAPROVCARD'
      Size = 1000
    end
  end
  object cdsAvaliacaoVet: TClientDataSet
    object cdsAvaliacaoVetCDGRUPSERV: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDGRUPSERV'
      Size = 3
    end
    object cdsAvaliacaoVetNMGRUPSERV: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMGRUPSERV'
      Size = 30
    end
    object cdsAvaliacaoVetDSCAL: TStringField
      DisplayLabel = 'Descrição (CAL)'
      FieldName = 'DSCAL'
      Size = 100
    end
    object cdsAvaliacaoVetVRPERCENTCHO: TFloatField
      DisplayLabel = 'CHO(%)'
      FieldName = 'VRPERCENTCHO'
      DisplayFormat = '#,##0.00'
      EditFormat = '#,##0.00'
    end
    object cdsAvaliacaoVetVRPERCENTPTN: TFloatField
      DisplayLabel = 'PTN(%)'
      FieldName = 'VRPERCENTPTN'
      DisplayFormat = '#,##0.00'
      EditFormat = '#,##0.00'
    end
    object cdsAvaliacaoVetVRPERCENTLIP: TFloatField
      DisplayLabel = 'LIP(%)'
      FieldName = 'VRPERCENTLIP'
      DisplayFormat = '#,##0.00'
      EditFormat = '#,##0.00'
    end
  end
  object cdsGrupServ: TClientDataSet
    object cdsGrupServCDGRUPSERV: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDGRUPSERV'
      Size = 3
    end
    object cdsGrupServNMGRUPSERV: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMGRUPSERV'
      Size = 30
    end
    object cdsGrupServEXISTE_AVAL: TStringField
      FieldName = 'EXISTE_AVAL'
      Visible = False
      Size = 3
    end
  end
  object cdsAgrupProd: TClientDataSet
    object cdsAgrupProdCDGRUPPROD: TStringField
      DisplayLabel = 'Código'
      DisplayWidth = 15
      FieldName = 'CDGRUPPROD'
      Size = 10
    end
    object cdsAgrupProdNMGRUPPROD: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMGRUPPROD'
      Size = 40
    end
  end
  object cdsTipoCusto: TClientDataSet
    object cdsTipoCustoCDTIPOCUSTO: TStringField
      FieldName = 'CDTIPOCUSTO'
      Origin = 'ROZUDAROZ.TIPOCUSTO.CDTIPOCUSTO'
      Size = 2
    end
    object cdsTipoCustoNMTIPOCUSTO: TStringField
      FieldName = 'NMTIPOCUSTO'
      Origin = 'ROZUDAROZ.TIPOCUSTO.NMTIPOCUSTO'
      Size = 50
    end
    object cdsTipoCustoIDMOEDCUSTO: TStringField
      FieldName = 'IDMOEDCUSTO'
      Origin = 'ROZUDAROZ.TIPOCUSTO.IDMOEDCUSTO'
      Size = 1
    end
  end
  object cdsNmIndice: TClientDataSet
    object cdsNmIndiceNMINDICE: TStringField
      FieldName = 'NMINDICE'
      Size = 30
    end
    object cdsNmIndiceIDTIPOCUSTO: TStringField
      FieldName = 'IDTIPOCUSTO'
      Size = 1
    end
  end
  object cdsServico: TClientDataSet
    IndexDefs = <
      item
        Name = 'Index'
        Fields = 'CDSERVFILI'
      end>
    IndexName = 'Index'
    object cdsServicoCDSERVFILI: TStringField
      DisplayLabel = 'Código'
      DisplayWidth = 6
      FieldName = 'CDSERVFILI'
      Size = 5
    end
    object cdsServicoNMSERVICO: TStringField
      DisplayLabel = 'Nome'
      DisplayWidth = 50
      FieldName = 'NMSERVICO'
      Size = 40
    end
    object cdsServicoCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Visible = False
      Size = 4
    end
  end
  object cdsTipoOper: TClientDataSet
    object cdsTipoOperIDENTRSAIDOP: TStringField
      FieldName = 'IDENTRSAIDOP'
      Visible = False
      Size = 1
    end
    object cdsTipoOperCDTIPOOPER: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDTIPOOPER'
      Size = 2
    end
    object cdsTipoOperNMTIPOOPER: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMTIPOOPER'
      Size = 30
    end
  end
  object cdsConsumo: TClientDataSet
    object cdsConsumoIDCONSSERVCA: TStringField
      FieldName = 'IDCONSSERVCA'
      Origin = 'ROZUDAROZ.SERVICO.IDCONSSERVCA'
      ProviderFlags = []
      Size = 1
    end
    object cdsConsumoNMSERVICO: TStringField
      DisplayLabel = 'Serviço'
      DisplayWidth = 35
      FieldName = 'NMSERVICO'
      Origin = 'ROZUDAROZ.SERVICO.NMSERVICO'
      ProviderFlags = []
      Size = 40
    end
    object cdsConsumoCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Origin = 'ROZUDAROZ.SERVICO.CDFILIAL'
      ProviderFlags = []
      Size = 4
    end
    object cdsConsumoCDSERVFILI: TStringField
      FieldName = 'CDSERVFILI'
      Origin = 'ROZUDAROZ.SERVICO.CDSERVFILI'
      ProviderFlags = []
      Size = 5
    end
  end
  object cdsAuxConsumo: TClientDataSet
    object cdsAuxConsumoIDCONSSERVCA: TStringField
      FieldName = 'IDCONSSERVCA'
      Origin = 'ROZUDAROZ.SERVICO.IDCONSSERVCA'
      ProviderFlags = []
      Size = 1
    end
    object cdsAuxConsumoNMSERVICO: TStringField
      DisplayLabel = 'Serviço'
      DisplayWidth = 35
      FieldName = 'NMSERVICO'
      Origin = 'ROZUDAROZ.SERVICO.NMSERVICO'
      ProviderFlags = []
      Size = 40
    end
    object cdsAuxConsumoCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Origin = 'ROZUDAROZ.SERVICO.CDFILIAL'
      ProviderFlags = []
      Size = 4
    end
    object cdsAuxConsumoCDSERVFILI: TStringField
      FieldName = 'CDSERVFILI'
      Origin = 'ROZUDAROZ.SERVICO.CDSERVFILI'
      ProviderFlags = []
      Size = 5
    end
  end
  object cdsLibCard: TClientDataSet
    object cdsLibCardCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsLibCardIDCARDDESCENTR: TStringField
      DisplayLabel = '4'
      FieldName = 'IDCARDDESCENTR'
      Size = 1
    end
    object cdsLibCardCDSERVFILI: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDSERVFILI'
      Size = 5
    end
    object cdsLibCardNMSERVICO: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMSERVICO'
      Size = 40
    end
  end
  object cdsAuxLibCard: TClientDataSet
    object cdsAuxLibCardCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsAuxLibCardIDCARDDESCENTR: TStringField
      DisplayLabel = '4'
      FieldName = 'IDCARDDESCENTR'
      Size = 1
    end
    object cdsAuxLibCardCDSERVFILI: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDSERVFILI'
      Size = 5
    end
    object cdsAuxLibCardNMSERVICO: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMSERVICO'
      Size = 40
    end
  end
  object cdsUtilRetiMere: TClientDataSet
    object cdsUtilRetiMereCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsUtilRetiMereCDFILCENTPME: TStringField
      FieldName = 'CDFILCENTPME'
      Size = 4
    end
    object cdsUtilRetiMereIDFILCENTPME: TStringField
      FieldName = 'IDFILCENTPME'
      Size = 1
    end
    object cdsUtilRetiMereIDUTRETBASEINVE: TStringField
      FieldName = 'IDUTRETBASEINVE'
      Size = 1
    end
  end
  object cdsCentRetiMere: TClientDataSet
    object cdsCentRetiMereIDUTRETBASEINVE: TStringField
      FieldName = 'IDUTRETBASEINVE'
      Size = 1
    end
  end
  object cdsTipoReti: TClientDataSet
    object cdsTipoRetiCDTIPORETI: TStringField
      FieldName = 'CDTIPORETI'
      Size = 2
    end
    object cdsTipoRetiNMTIPORETI: TStringField
      FieldName = 'NMTIPORETI'
      Size = 40
    end
  end
  object cdsCustMaxMinCard: TClientDataSet
    object cdsCustMaxMinCardCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsCustMaxMinCardVRPEMAXDIFPLAPA: TFloatField
      DisplayLabel = 'Máximo'
      FieldName = 'VRPEMAXDIFPLAPA'
      DisplayFormat = '###0.00'
      MaxValue = 100
    end
    object cdsCustMaxMinCardVRPEMINDIFPLAPA: TFloatField
      DisplayLabel = 'Mínimo'
      FieldName = 'VRPEMINDIFPLAPA'
      DisplayFormat = '###0.00'
      MaxValue = 100
    end
    object cdsCustMaxMinCardNMTIPOCUSTO: TStringField
      FieldName = 'NMTIPOCUSTO'
      Size = 50
    end
    object cdsCustMaxMinCardCDTIPOCUSTODESC: TStringField
      FieldName = 'CDTIPOCUSTODESC'
      Size = 2
    end
    object cdsCustMaxMinCardIDBLQFECHCARD: TStringField
      FieldName = 'IDBLQFECHCARD'
      Size = 1
    end
  end
  object cdsTipoCustoDef: TClientDataSet
    object cdsTipoCustoDefCDTIPOCUSTO: TStringField
      FieldName = 'CDTIPOCUSTO'
      Size = 2
    end
    object cdsTipoCustoDefNMTIPOCUSTO: TStringField
      FieldName = 'NMTIPOCUSTO'
      Size = 50
    end
  end
  object cdsMetaRISL: TClientDataSet
    object cdsMetaRISLCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Visible = False
      Size = 4
    end
    object cdsMetaRISLDTREFMETRISL: TDateTimeField
      DisplayLabel = 'Mês'
      FieldName = 'DTREFMETRISL'
      EditMask = '!99/9900;1; '
    end
    object cdsMetaRISLVRPEMETAREIN: TFloatField
      DisplayLabel = 'Resto Ingesta'
      FieldName = 'VRPEMETAREIN'
      DisplayFormat = '##0.00" %"'
      EditFormat = '##0.00'
    end
    object cdsMetaRISLVRPEMETASOLI: TFloatField
      DisplayLabel = 'Sobra Limpa'
      FieldName = 'VRPEMETASOLI'
      DisplayFormat = '##0.00" %"'
      EditFormat = '##0.00'
    end
  end
  object cdsMetaRISLAux: TClientDataSet
    IndexDefs = <
      item
        Name = 'cdsMetaRISLAuxIndex1'
        Fields = 'CDFILIAL;DTREFMETRISL'
      end>
    IndexName = 'cdsMetaRISLAuxIndex1'
    object cdsMetaRISLAuxCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Visible = False
      Size = 4
    end
    object cdsMetaRISLAuxDTREFMETRISL: TDateTimeField
      DisplayLabel = 'Mês'
      FieldName = 'DTREFMETRISL'
      EditMask = '!99/9900;1; '
    end
    object cdsMetaRISLAuxVRPEMETAREIN: TFloatField
      DisplayLabel = 'Resto Ingesta'
      FieldName = 'VRPEMETAREIN'
      DisplayFormat = '##0.00" %"'
      EditFormat = '##0.00'
    end
    object cdsMetaRISLAuxVRPEMETASOLI: TFloatField
      DisplayLabel = 'Sobra Limpa'
      FieldName = 'VRPEMETASOLI'
      DisplayFormat = '##0.00" %"'
      EditFormat = '##0.00'
    end
  end
  object cdsGrTipoPrRI: TClientDataSet
    object cdsGrTipoPrRICDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsGrTipoPrRIIDCUSTOREINSOLI: TStringField
      FieldName = 'IDCUSTOREINSOLI'
      Size = 1
    end
    object cdsGrTipoPrRICDGRTIPOPR: TStringField
      FieldName = 'CDGRTIPOPR'
      Size = 2
    end
    object cdsGrTipoPrRINMGRTIPOPR: TStringField
      FieldName = 'NMGRTIPOPR'
      Size = 20
    end
  end
  object cdsGrTipoPrSL: TClientDataSet
    object cdsGrTipoPrSLCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsGrTipoPrSLIDCUSTOREINSOLI: TStringField
      FieldName = 'IDCUSTOREINSOLI'
      Size = 1
    end
    object cdsGrTipoPrSLCDGRTIPOPR: TStringField
      FieldName = 'CDGRTIPOPR'
      Size = 2
    end
    object cdsGrTipoPrSLNMGRTIPOPR: TStringField
      FieldName = 'NMGRTIPOPR'
      Size = 20
    end
  end
  object cdsPesoMetaRISL: TClientDataSet
    object cdsPesoMetaRISLCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsPesoMetaRISLVRPESOPORCREIN: TFloatField
      DisplayLabel = 'Peso Porção'
      FieldName = 'VRPESOPORCREIN'
    end
    object cdsPesoMetaRISLVRMETAPESOREIN: TFloatField
      DisplayLabel = 'Meta KG'
      FieldName = 'VRMETAPESOREIN'
    end
    object cdsPesoMetaRISLVRPESOPORCSOLI: TFloatField
      DisplayLabel = 'Peso Porção'
      FieldName = 'VRPESOPORCSOLI'
    end
    object cdsPesoMetaRISLVRMETAPESOSOLI: TFloatField
      DisplayLabel = 'Meta'
      FieldName = 'VRMETAPESOSOLI'
    end
  end
  object cdsDiretorio: TClientDataSet
    object cdsDiretorioCDPROGRAMA: TStringField
      FieldName = 'CDPROGRAMA'
      Size = 8
    end
    object cdsDiretorioDSDIRETORIO: TStringField
      FieldName = 'DSDIRETORIO'
      Size = 100
    end
  end
  object cdsServPratEquiv: TClientDataSet
    object cdsServPratEquivIDUTPRATRELAC: TStringField
      FieldName = 'IDUTPRATRELAC'
      Origin = 'ROZUDAROZ.SERVICO.IDUTPRATRELAC'
      ProviderFlags = []
      Size = 1
    end
    object cdsServPratEquivNMSERVICO: TStringField
      DisplayLabel = 'Serviço'
      DisplayWidth = 35
      FieldName = 'NMSERVICO'
      Origin = 'ROZUDAROZ.SERVICO.NMSERVICO'
      ProviderFlags = []
      Size = 40
    end
    object cdsServPratEquivCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Origin = 'ROZUDAROZ.SERVICO.CDFILIAL'
      ProviderFlags = []
      Visible = False
      Size = 4
    end
    object cdsServPratEquivCDSERVFILI: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDSERVFILI'
      Origin = 'ROZUDAROZ.SERVICO.CDSERVFILI'
      ProviderFlags = []
      Size = 5
    end
  end
  object cdsIdComCusPerc: TClientDataSet
    object cdsIdComCusPercCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsIdComCusPercIDCOMCUSPERC: TStringField
      FieldName = 'IDCOMCUSPERC'
      Size = 1
    end
  end
  object cdsProdNAlt: TClientDataSet
    object cdsProdNAltCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Visible = False
      Size = 4
    end
    object cdsProdNAltIDPRODNAREQPREV: TStringField
      FieldName = 'IDPRODNAREQPREV'
      Visible = False
      Size = 1
    end
    object cdsProdNAltCDPRODUTO: TStringField
      FieldName = 'CDPRODUTO'
      Visible = False
      Size = 10
    end
    object cdsProdNAltCDARVPROD: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDARVPROD'
      Size = 20
    end
    object cdsProdNAltNMPRODUTO: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMPRODUTO'
      Size = 50
    end
  end
  object cdsPercAcres: TClientDataSet
    object cdsPercAcresCDFILIAL: TStringField
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsPercAcresVRPERCENTACRES: TFloatField
      DisplayLabel = 'Porcentagem de Acréscimo'
      FieldName = 'VRPERCENTACRES'
      DisplayFormat = '#,##0.00'
      EditFormat = '#,##0.00'
      MaxValue = 1000000
      MinValue = -1000000
    end
  end
  object cdsUnidMedidaFili: TClientDataSet
    object cdsUnidMedidaFiliSGUNIDADE: TStringField
      DisplayLabel = 'Código'
      FieldName = 'SGUNIDADE'
      Size = 10
    end
    object cdsUnidMedidaFiliDSUNIDADE: TStringField
      DisplayLabel = 'Descrição'
      FieldName = 'DSUNIDADE'
      Size = 30
    end
    object cdsUnidMedidaFiliQTAMOSTRAUN: TFloatField
      DisplayLabel = 'Quantidade'
      FieldName = 'QTAMOSTRAUN'
      DisplayFormat = '#,##0.000'
    end
  end
  object cdsParamTabelas: TClientDataSet
    object cdsParamTabelasNMTABPARAMFILI: TStringField
      FieldName = 'NMTABPARAMFILI'
      Size = 30
    end
  end
  object qryNutriente: TADOIBQuery
  end
  object qryGrupOperServ: TADOIBQuery
  end
  object qryFilial: TADOIBQuery
  end
  object qryProduto: TADOIBQuery
  end
  object qryValidProd: TADOIBQuery
  end
  object qryTipoPrat: TADOIBQuery
  end
  object qryPrato: TADOIBQuery
  end
  object qryVdPrato: TADOIBQuery
  end
  object qryAuxPrat: TADOIBQuery
  end
  object qryTipoCard: TADOIBQuery
  end
  object qryCentral: TADOIBQuery
  end
  object qryFilialPadrao: TADOIBQuery
  end
  object cdsGrupOperConf: TClientDataSet
  end
  object dtsParamPlaneja: TDataSource
    DataSet = cdsParamPlaneja
  end
  object dtsParamGeral: TDataSource
    DataSet = cdsParamGeral
  end
  object dtsNDPCal: TDataSource
    DataSet = cdsNDPCal
  end
  object dtsSinaSafra: TDataSource
    DataSet = cdsSinaSafra
  end
  object dtsAltRecLoc: TDataSource
    DataSet = cdsAltRecLoc
  end
  object dtsAutGrupOp: TDataSource
    DataSet = cdsAutGrupOp
  end
  object dtsAutRecCus: TDataSource
    DataSet = cdsAutRecCus
  end
  object dtsAltLibCard: TDataSource
    DataSet = cdsAltLibCard
  end
  object dtsCustoPadrao: TDataSource
    DataSet = cdsCustoPadrao
  end
  object dtsCardDescentr: TDataSource
    DataSet = cdsCardDescentr
  end
  object dtsSubsPrato: TDataSource
    DataSet = cdsSubsPrato
  end
  object dtsAutAlterCard: TDataSource
    DataSet = cdsAutAlterCard
  end
  object dtsMensAprovCard: TDataSource
    DataSet = cdsMensAprovCard
  end
  object dtsMsgCardBloq: TDataSource
    DataSet = cdsMsgCardBloq
  end
  object dtsAvaliacaoVet: TDataSource
    DataSet = cdsAvaliacaoVet
  end
  object dtsGrupServ: TDataSource
    DataSet = cdsGrupServ
  end
  object dtsAgrupProd: TDataSource
    DataSet = cdsAgrupProd
  end
  object dtsServico: TDataSource
    DataSet = cdsServico
  end
  object dtsTipoOper: TDataSource
    DataSet = cdsTipoOper
  end
  object dtsConsumo: TDataSource
    DataSet = cdsConsumo
  end
  object dtsLibCard: TDataSource
    DataSet = cdsLibCard
  end
  object dtsUtilRetiMere: TDataSource
    DataSet = cdsUtilRetiMere
  end
  object dtsCustMaxMinCard: TDataSource
    DataSet = cdsCustMaxMinCard
  end
  object dtsMetaRISL: TDataSource
    DataSet = cdsMetaRISL
  end
  object dtsGrTipoPrRI: TDataSource
    DataSet = cdsGrTipoPrRI
  end
  object dtsGrTipoPrSL: TDataSource
    DataSet = cdsGrTipoPrSL
  end
  object dtsPesoMetaRISL: TDataSource
    DataSet = cdsPesoMetaRISL
  end
  object dtsServPratEquiv: TDataSource
    DataSet = cdsServPratEquiv
  end
  object dtsIdComCusPerc: TDataSource
    DataSet = cdsIdComCusPerc
  end
  object dtsProdNAlt: TDataSource
    DataSet = cdsProdNAlt
  end
  object dtsPercAcres: TDataSource
    DataSet = cdsPercAcres
  end
  object dtsUnidMedidaFili: TDataSource
    DataSet = cdsUnidMedidaFili
  end
  object dtsNutriente: TDataSource
    DataSet = qryNutriente
  end
  object dtsGrupOperServ: TDataSource
    DataSet = qryGrupOperServ
  end
  object dtsFilial: TDataSource
    DataSet = qryFilial
  end
  object dtsProduto: TDataSource
    DataSet = qryProduto
  end
  object dtsTipoPrat: TDataSource
    DataSet = qryTipoPrat
  end
  object dtsPrato: TDataSource
    DataSet = qryPrato
  end
  object dtsTipoCard: TDataSource
    DataSet = qryTipoCard
  end
end
