// Export dialog of the planning parameters (PLA01901).
inherited frmExpParam: TfrmExpParam
  Caption = 'Exportar Parâmetros de Planejamento'
  ClientWidth = 434
  ClientHeight = 426
  BorderStyle = bsDialog
  Position = poScreenCenter
  inherited panMenu: TPanel
    object sbtVisualiza: TSpeedButton
      Left = 6
      Top = 44
      Width = 64
      Height = 32
      Caption = 'Visualizar'
      Hint = 'Visualizar o que será alterado'
      ShowHint = True
      Flat = True
    end
    inherited sbtFechar: TSpeedButton
      Top = 80
    end
  end
  inherited lblCodTela: TLabel
    Caption = 'PLA01901'
  end
  object grbOrigem: TGroupBox
    Left = 8
    Top = 4
    Width = 348
    Height = 48
    Caption = 'Origem'
    object lblFilialOrigem: TLabel
      Left = 10
      Top = 20
      Width = 48
      Height = 17
      Caption = 'Filial'
      FocusControl = medCdFilial
    end
    object medCdFilial: TMaskEdit
      Left = 44
      Top = 18
      Width = 44
      Height = 21
      Enabled = False
      EditMask = '>aaaa;0; '
      MaxLength = 4
    end
    object btnFiliOrigem: TBtnPesquisa
      Left = 90
      Top = 18
      Width = 21
      Height = 21
      Hint = 'Pesquisar'
      ShowHint = True
      Associate = medCdFilial
      Title = 'Filial'
      Enabled = False
    end
    object edtNmFilial: TEdit
      Left = 113
      Top = 18
      Width = 226
      Height = 21
      Enabled = False
      Color = clBtnFace
    end
  end
  object grbDestino: TGroupBox
    Left = 8
    Top = 56
    Width = 348
    Height = 48
    Caption = 'Destino'
    object lblFilialDestino: TLabel
      Left = 10
      Top = 20
      Width = 48
      Height = 17
      Caption = 'Filial'
    end
    object rbtTodosFili: TRadioButton
      Left = 44
      Top = 20
      Width = 70
      Height = 17
      Caption = 'Todos'
      Checked = True
      TabStop = True
    end
    object rbtListaFili: TRadioButton
      Left = 120
      Top = 20
      Width = 70
      Height = 17
      Caption = 'Lista'
    end
    object btnFiliDest: TBtnPesquisa
      Left = 194
      Top = 18
      Width = 21
      Height = 21
      Hint = 'Pesquisar'
      ShowHint = True
      Title = 'Filial'
      DataSource = dtsFilial
      Enabled = False
    end
  end
  object grbParametros: TGroupBox
    Left = 8
    Top = 108
    Width = 348
    Height = 260
    Caption = 'Parâmetros'
    object chbPlanejamento: TDBCheckBox
      Left = 12
      Top = 17
      Width = 324
      Height = 19
      Caption = 'Planejamento'
      DataField = 'PLANEJAMENTO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbSafraCard: TDBCheckBox
      Left = 12
      Top = 35
      Width = 324
      Height = 19
      Caption = 'Safra e Cardápio'
      DataField = 'SAFRACARD'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMetaRISL: TDBCheckBox
      Left = 12
      Top = 53
      Width = 324
      Height = 19
      Caption = 'Metas Resto Ingesta e Sobra Limpa'
      DataField = 'METARISL'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbEfetivos: TDBCheckBox
      Left = 12
      Top = 71
      Width = 324
      Height = 19
      Caption = 'Efetivos'
      DataField = 'EFETIVOS'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaDia: TDBCheckBox
      Left = 12
      Top = 89
      Width = 324
      Height = 19
      Caption = 'Mens. Cardápio Diário'
      DataField = 'MSGCARDADIA'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaSem: TDBCheckBox
      Left = 12
      Top = 107
      Width = 324
      Height = 19
      Caption = 'Mesn. Cardápio Semanal'
      DataField = 'MSGCARDASEM'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbMsgCardaMes: TDBCheckBox
      Left = 12
      Top = 125
      Width = 324
      Height = 19
      Caption = 'Mens. Cardápio Mensal'
      DataField = 'MSGCARDAMES'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbReqRetPrat: TDBCheckBox
      Left = 12
      Top = 143
      Width = 324
      Height = 19
      Caption = 'Requisição/Retirada por Prato'
      DataField = 'REQRETPRAT'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbConfPrato: TDBCheckBox
      Left = 12
      Top = 161
      Width = 324
      Height = 19
      Caption = 'Configuração do Prato'
      DataField = 'CONFPRATO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbDadosTrans: TDBCheckBox
      Left = 12
      Top = 179
      Width = 324
      Height = 19
      Caption = 'Dados para Transporte'
      DataField = 'DADOSTRANS'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbCalcConsPla: TDBCheckBox
      Left = 12
      Top = 197
      Width = 324
      Height = 19
      Caption = 'Cálculo do Consumo Planejado'
      DataField = 'CALCCONSPLAN'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbElCardapio: TDBCheckBox
      Left = 12
      Top = 215
      Width = 324
      Height = 19
      Caption = 'Elaboração do Cardápio'
      DataField = 'ELCARDAPIO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
    object chbProducaoDistribuicao: TDBCheckBox
      Left = 12
      Top = 233
      Width = 324
      Height = 19
      Caption = 'Produção e Distribuição'
      DataField = 'PRODUCAODISTRIBUICAO'
      DataSource = dtsParametros
      ValueChecked = 'S'
      ValueUnchecked = 'N'
    end
  end
  object grbPerfil: TGroupBox
    Left = 8
    Top = 372
    Width = 348
    Height = 50
    Caption = 'Perfil'
    object lblPerfil: TLabel
      Left = 10
      Top = 22
      Width = 30
      Height = 17
      Caption = 'Perfil'
      FocusControl = cmbPerfil
    end
    object cmbPerfil: TComboBox
      Left = 44
      Top = 18
      Width = 150
      Height = 21
      MaxLength = 40
    end
    object sbtSalvaPerfil: TSpeedButton
      Left = 198
      Top = 16
      Width = 72
      Height = 25
      Caption = 'Salvar perfil…'
      Hint = 'Guardar os grupos e o destino escolhidos como um perfil'
      ShowHint = True
    end
    object sbtExcluiPerfil: TSpeedButton
      Left = 272
      Top = 16
      Width = 72
      Height = 25
      Caption = 'Excluir perfil'
      ShowHint = True
    end
  end
  inherited msgPadrao: TMessages
    Messages = 'msgPadrao_pla01901.msg'
  end
  object netExpParam: TNetConnection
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
    object cdsParametrosPRODUCAODISTRIBUICAO: TStringField
      FieldName = 'PRODUCAODISTRIBUICAO'
      FixedChar = True
      Size = 1
    end
    object cdsParametrosELCARDAPIO: TStringField
      FieldName = 'ELCARDAPIO'
      FixedChar = True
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
  object dtsFilial: TDataSource
    DataSet = cdsPesqFilial
  end
  object cdsPerfis: TClientDataSet
  end
  object qryGrupOper: TADOIBQuery
  end
end
