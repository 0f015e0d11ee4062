// Comparison of branches: how the chosen branches are set, parameter by
// parameter, beside their default branch or a branch chosen as reference.
inherited frmComparaFiliais: TfrmComparaFiliais
  Caption = 'Comparar Filiais'
  ClientWidth = 980
  ClientHeight = 620
  FormStyle = fsMDIChild
  BorderStyle = bsSizeable
  Position = poDefault
  inherited panMenu: TPanel
    inherited sbtConfirma: TSpeedButton
      Caption = 'Comparar'
      Hint = 'Comparar (F10)'
    end
    object sbtExportaCSV: TSpeedButton
      Left = 6
      Top = 80
      Width = 64
      Height = 32
      Caption = 'Exportar CSV'
      Hint = 'Exportar a grade para um arquivo CSV'
      ShowHint = True
      Flat = True
      Enabled = False
    end
  end
  inherited lblCodTela: TLabel
    Caption = 'PLA01903'
  end
  object panSelecao: TPanel
    Align = alTop
    Height = 176
    BevelOuter = bvNone
    object grbFiliais: TGroupBox
      Left = 8
      Top = 4
      Width = 300
      Height = 98
      Caption = 'Filiais'
      object rbtListaFili: TRadioButton
        Left = 10
        Top = 20
        Width = 60
        Height = 17
        Caption = 'Lista'
        Checked = True
        TabStop = True
      end
      object edtListaFili: TEdit
        Left = 76
        Top = 18
        Width = 186
        Height = 21
      end
      object btnFiliais: TBtnPesquisa
        Left = 266
        Top = 18
        Width = 21
        Height = 21
        Hint = 'Pesquisar'
        ShowHint = True
        Title = 'Filial'
        DataSource = dtsPesqFilial
      end
      object rbtPadraoFili: TRadioButton
        Left = 10
        Top = 46
        Width = 140
        Height = 17
        Caption = 'Filiais desta padrão'
      end
      object medCdPadrao: TMaskEdit
        Left = 156
        Top = 44
        Width = 44
        Height = 21
        EditMask = '>aaaa;0; '
        MaxLength = 4
        Enabled = False
      end
      object btnFiliPadrao: TBtnPesquisa
        Left = 202
        Top = 44
        Width = 21
        Height = 21
        Hint = 'Pesquisar'
        ShowHint = True
        Title = 'Filial'
        DataSource = dtsPesqFilial
        Enabled = False
      end
      object rbtTodasFili: TRadioButton
        Left = 10
        Top = 72
        Width = 140
        Height = 17
        Caption = 'Todas'
      end
    end
    object grbReferencia: TGroupBox
      Left = 8
      Top = 106
      Width = 300
      Height = 66
      Caption = 'Referência'
      object rbtRefPadrao: TRadioButton
        Left = 10
        Top = 18
        Width = 220
        Height = 17
        Caption = 'A filial padrão de cada uma'
        Checked = True
        TabStop = True
      end
      object rbtRefFilial: TRadioButton
        Left = 10
        Top = 40
        Width = 60
        Height = 17
        Caption = 'Filial'
      end
      object medCdReferencia: TMaskEdit
        Left = 76
        Top = 38
        Width = 44
        Height = 21
        EditMask = '>aaaa;0; '
        MaxLength = 4
        Enabled = False
      end
      object btnFiliRef: TBtnPesquisa
        Left = 122
        Top = 38
        Width = 21
        Height = 21
        Hint = 'Pesquisar'
        ShowHint = True
        Title = 'Filial'
        DataSource = dtsPesqFilial
        Enabled = False
      end
    end
    object grbParametros: TGroupBox
      Left = 316
      Top = 4
      Width = 610
      Height = 118
      Caption = 'Parâmetros'
    object chbPlanejamento: TDBCheckBox
      Left = 10
      Top = 18
      Width = 196
      Height = 19
      Caption = 'Planejamento'
      DataField = 'PLANEJAMENTO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbSafraCard: TDBCheckBox
      Left = 210
      Top = 18
      Width = 196
      Height = 19
      Caption = 'Safra e Cardápio'
      DataField = 'SAFRACARD'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMetaRISL: TDBCheckBox
      Left = 410
      Top = 18
      Width = 196
      Height = 19
      Caption = 'Metas Resto Ingesta e Sobra Limpa'
      DataField = 'METARISL'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbEfetivos: TDBCheckBox
      Left = 10
      Top = 37
      Width = 196
      Height = 19
      Caption = 'Efetivos'
      DataField = 'EFETIVOS'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaDia: TDBCheckBox
      Left = 210
      Top = 37
      Width = 196
      Height = 19
      Caption = 'Mens. Cardápio Diário'
      DataField = 'MSGCARDADIA'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaSem: TDBCheckBox
      Left = 410
      Top = 37
      Width = 196
      Height = 19
      Caption = 'Mens. Cardápio Semanal'
      DataField = 'MSGCARDASEM'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaMes: TDBCheckBox
      Left = 10
      Top = 56
      Width = 196
      Height = 19
      Caption = 'Mens. Cardápio Mensal'
      DataField = 'MSGCARDAMES'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbReqRetPrat: TDBCheckBox
      Left = 210
      Top = 56
      Width = 196
      Height = 19
      Caption = 'Requisição/Retirada por Prato'
      DataField = 'REQRETPRAT'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbConfPrato: TDBCheckBox
      Left = 410
      Top = 56
      Width = 196
      Height = 19
      Caption = 'Configuração do Prato'
      DataField = 'CONFPRATO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbDadosTrans: TDBCheckBox
      Left = 10
      Top = 75
      Width = 196
      Height = 19
      Caption = 'Dados para Transporte'
      DataField = 'DADOSTRANS'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbCalcConsPla: TDBCheckBox
      Left = 210
      Top = 75
      Width = 196
      Height = 19
      Caption = 'Cálculo do Consumo Planejado'
      DataField = 'CALCCONSPLAN'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbElCardapio: TDBCheckBox
      Left = 410
      Top = 75
      Width = 196
      Height = 19
      Caption = 'Elaboração do Cardápio'
      DataField = 'ELCARDAPIO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbProducaoDistribuicao: TDBCheckBox
      Left = 10
      Top = 94
      Width = 196
      Height = 19
      Caption = 'Produção e Distribuição'
      DataField = 'PRODUCAODISTRIBUICAO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    end
    object chkSomenteDif: TCheckBox
      Left = 316
      Top = 126
      Width = 160
      Height = 17
      Caption = 'Somente diferenças'
    end
    object lblFiltro: TLabel
      Left = 316
      Top = 151
      Width = 110
      Height = 17
      Caption = 'Filtrar por filial'
      FocusControl = edtFiltro
    end
    object edtFiltro: TEdit
      Left = 430
      Top = 149
      Width = 80
      Height = 21
      MaxLength = 4
    end
    object lblResumo: TLabel
      Left = 520
      Top = 151
      Width = 400
      Height = 17
      Caption = ''
    end
  end
  object dbgComparacao: TDBGrid
    Align = alClient
    DataSource = dtsComparacao
    ReadOnly = True
    FrozenColumns = 2
    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection]
  end
  inherited msgPadrao: TMessages
    Messages = 'msgPadrao_pla01903.msg'
  end
  object netComparaFiliais: TNetConnection
    ServerName = 'PLA01900.rdmParamPla'
    ThrowException = False
  end
  object cdsParametros: TClientDataSet
    object cdsParametrosPLANEJAMENTO: TStringField
      FieldName = 'PLANEJAMENTO'
      Size = 1
    end
    object cdsParametrosSAFRACARD: TStringField
      FieldName = 'SAFRACARD'
      Size = 1
    end
    object cdsParametrosMETARISL: TStringField
      FieldName = 'METARISL'
      Size = 1
    end
    object cdsParametrosEFETIVOS: TStringField
      FieldName = 'EFETIVOS'
      Size = 1
    end
    object cdsParametrosMSGCARDADIA: TStringField
      FieldName = 'MSGCARDADIA'
      Size = 1
    end
    object cdsParametrosMSGCARDASEM: TStringField
      FieldName = 'MSGCARDASEM'
      Size = 1
    end
    object cdsParametrosMSGCARDAMES: TStringField
      FieldName = 'MSGCARDAMES'
      Size = 1
    end
    object cdsParametrosREQRETPRAT: TStringField
      FieldName = 'REQRETPRAT'
      Size = 1
    end
    object cdsParametrosCONFPRATO: TStringField
      FieldName = 'CONFPRATO'
      Size = 1
    end
    object cdsParametrosDADOSTRANS: TStringField
      FieldName = 'DADOSTRANS'
      Size = 1
    end
    object cdsParametrosCALCCONSPLAN: TStringField
      FieldName = 'CALCCONSPLAN'
      Size = 1
    end
    object cdsParametrosELCARDAPIO: TStringField
      FieldName = 'ELCARDAPIO'
      Size = 1
    end
    object cdsParametrosPRODUCAODISTRIBUICAO: TStringField
      FieldName = 'PRODUCAODISTRIBUICAO'
      Size = 1
    end
  end
  object dtsParametros: TDataSource
    DataSet = cdsParametros
  end
  object cdsPesqFilial: TClientDataSet
    object cdsPesqFilialIDMARCADO: TStringField
      FieldName = 'IDMARCADO'
      FixedChar = True
      Size = 1
      Visible = False
    end
    object cdsPesqFilialCDFILIAL: TStringField
      DisplayLabel = 'Código'
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsPesqFilialNMFILIAL: TStringField
      DisplayLabel = 'Nome'
      FieldName = 'NMFILIAL'
      Size = 30
    end
  end
  object dtsPesqFilial: TDataSource
    DataSet = cdsPesqFilial
  end
  object cdsComparacao: TClientDataSet
  end
  object dtsComparacao: TDataSource
    DataSet = cdsComparacao
  end
end
