// Change-history window of the planning parameters (PLA01902): the batches
// of changes recorded by the server, their fields, the undo of a batch and a
// branch's parameters as they were.
inherited frmHistorico: TfrmHistorico
  Caption = 'Histórico de Alterações'
  ClientWidth = 800
  ClientHeight = 560
  FormStyle = fsMDIChild
  BorderStyle = bsSizeable
  Position = poDefault
  inherited panMenu: TPanel
    inherited sbtConfirma: TSpeedButton
      Caption = 'Pesquisar'
      Hint = 'Pesquisar (F10)'
    end
    inherited sbtFechar: TSpeedButton
      Top = 152
    end
    object sbtDesfazer: TSpeedButton
      Left = 6
      Top = 80
      Width = 64
      Height = 32
      Enabled = False
      Caption = 'Desfazer'
      Hint = 'Desfazer as alterações do lote'
      ShowHint = True
      Flat = True
    end
    object sbtVerComoEstava: TSpeedButton
      Left = 6
      Top = 116
      Width = 64
      Height = 32
      Enabled = False
      Caption = 'Ver como estava'
      Hint = 'Ver os parâmetros da filial como estavam após o lote'
      ShowHint = True
      Flat = True
    end
    inherited lblCodTela: TLabel
      Top = 536
      Caption = 'PLA01902'
    end
  end
  object grbFiltro: TGroupBox
    Left = 8
    Top = 4
    Width = 708
    Height = 76
    Caption = 'Filtros'
    object lblFilial: TLabel
      Left = 10
      Top = 20
      Width = 40
      Height = 17
      Caption = 'Filial'
      FocusControl = medCdFilial
    end
    object medCdFilial: TMaskEdit
      Left = 90
      Top = 18
      Width = 44
      Height = 21
      EditMask = '>aaaa;0; '
      MaxLength = 4
      TabOrder = 0
    end
    object btnFilial: TBtnPesquisa
      Left = 136
      Top = 18
      Width = 21
      Height = 21
      Hint = 'Pesquisar'
      ShowHint = True
      Associate = medCdFilial
      Title = 'Filial'
      DataSource = dtsFilial
      TabOrder = 1
    end
    object edtNmFilial: TEdit
      Left = 159
      Top = 18
      Width = 220
      Height = 21
      Color = clBtnFace
      Enabled = False
      TabStop = False
    end
    object lblGrupo: TLabel
      Left = 392
      Top = 20
      Width = 70
      Height = 17
      Caption = 'Parâmetros'
      FocusControl = cbbGrupo
    end
    object cbbGrupo: TComboBox
      Left = 466
      Top = 18
      Width = 232
      Height = 21
      Style = csDropDownList
      TabOrder = 2
    end
    object lblOperador: TLabel
      Left = 10
      Top = 48
      Width = 70
      Height = 17
      Caption = 'Operador'
      FocusControl = edtOperador
    end
    object edtOperador: TEdit
      Left = 90
      Top = 46
      Width = 100
      Height = 21
      MaxLength = 10
      CharCase = ecUpperCase
      TabOrder = 3
    end
    object lblDataIni: TLabel
      Left = 392
      Top = 48
      Width = 20
      Height = 17
      Caption = 'De'
      FocusControl = medDataIni
    end
    object medDataIni: TMaskEdit
      Left = 466
      Top = 46
      Width = 80
      Height = 21
      EditMask = '!99/99/9999;1;_'
      MaxLength = 10
      TabOrder = 4
    end
    object lblDataFim: TLabel
      Left = 560
      Top = 48
      Width = 24
      Height = 17
      Caption = 'Até'
      FocusControl = medDataFim
    end
    object medDataFim: TMaskEdit
      Left = 590
      Top = 46
      Width = 80
      Height = 21
      EditMask = '!99/99/9999;1;_'
      MaxLength = 10
      TabOrder = 5
    end
  end
  object pgcHistorico: TPageControl
    Left = 8
    Top = 84
    Width = 708
    Height = 468
    ActivePage = tshLotes
    object tshLotes: TTabSheet
      Caption = 'Alterações'
      object lblLotes: TLabel
        Left = 4
        Top = 4
        Width = 300
        Height = 17
        Caption = 'Lotes de alterações, os mais recentes primeiro'
      end
      object dbgLotes: TDBGrid
        Left = 4
        Top = 22
        Width = 692
        Height = 180
        DataSource = dtsLotes
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
        ReadOnly = True
        Columns = <
          item
            FieldName = 'DTLOTE'
            Title.Caption = 'Quando'
            Width = 130
          end
          item
            FieldName = 'CDOPERADOR'
            Title.Caption = 'Operador'
            Width = 80
          end
          item
            FieldName = 'DSALTERACAO'
            Title.Caption = 'O que'
            Width = 330
          end
          item
            FieldName = 'QTFILIAIS'
            Title.Caption = 'Filiais'
            Width = 60
          end
          item
            FieldName = 'QTALTERACOES'
            Title.Caption = 'Campos'
            Width = 60
          end>
      end
      object sbtLotesAnteriores: TSpeedButton
        Left = 4
        Top = 206
        Width = 80
        Height = 24
        Enabled = False
        Caption = 'Anteriores'
        Hint = 'Lotes mais antigos'
        ShowHint = True
        Flat = True
      end
      object sbtLotesRecentes: TSpeedButton
        Left = 88
        Top = 206
        Width = 80
        Height = 24
        Enabled = False
        Caption = 'Recentes'
        Hint = 'Lotes mais recentes'
        ShowHint = True
        Flat = True
      end
      object lblPaginaLotes: TLabel
        Left = 176
        Top = 210
        Width = 200
        Height = 17
      end
      object lblAlteracoes: TLabel
        Left = 4
        Top = 236
        Width = 300
        Height = 17
        Caption = 'Campos alterados pelo lote'
      end
      object dbgAlteracoes: TDBGrid
        Left = 4
        Top = 254
        Width = 692
        Height = 150
        DataSource = dtsAlteracoes
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
        ReadOnly = True
        Columns = <
          item
            FieldName = 'CDFILIAL'
            Title.Caption = 'Filial'
            Width = 50
          end
          item
            FieldName = 'DSCAMPO'
            Title.Caption = 'Campo'
            Width = 220
          end
          item
            FieldName = 'VLANTIGO'
            Title.Caption = 'Antes'
            Width = 150
          end
          item
            FieldName = 'VLNOVO'
            Title.Caption = 'Depois'
            Width = 150
          end
          item
            FieldName = 'DSCHAVE'
            Title.Caption = 'Registro'
            Width = 100
          end>
      end
      object sbtAlteracoesAnteriores: TSpeedButton
        Left = 4
        Top = 408
        Width = 80
        Height = 24
        Enabled = False
        Caption = 'Anteriores'
        Hint = 'Campos anteriores do lote'
        ShowHint = True
        Flat = True
      end
      object sbtAlteracoesSeguintes: TSpeedButton
        Left = 88
        Top = 408
        Width = 80
        Height = 24
        Enabled = False
        Caption = 'Seguintes'
        Hint = 'Campos seguintes do lote'
        ShowHint = True
        Flat = True
      end
      object lblPaginaAlteracoes: TLabel
        Left = 176
        Top = 412
        Width = 200
        Height = 17
      end
    end
    object tshComoEstava: TTabSheet
      Caption = 'Como estava'
      object lblComoEstava: TLabel
        Left = 4
        Top = 4
        Width = 600
        Height = 17
      end
      object dbgComoEstava: TDBGrid
        Left = 4
        Top = 22
        Width = 692
        Height = 410
        DataSource = dtsComoEstava
        Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
        ReadOnly = True
        Columns = <
          item
            FieldName = 'DSCAMPO'
            Title.Caption = 'Campo'
            Width = 300
          end
          item
            FieldName = 'DSCHAVE'
            Title.Caption = 'Registro'
            Width = 140
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 240
          end>
      end
    end
  end
  inherited msgPadrao: TMessages
    Messages = 'msgPadrao_pla01902.msg'
  end
  object netHistorico: TNetConnection
    ServerName = 'PLA01900.rdmHistorico'
    ThrowException = False
  end
  object cdsLotes: TClientDataSet
  end
  object dtsLotes: TDataSource
    DataSet = cdsLotes
  end
  object cdsAlteracoes: TClientDataSet
  end
  object dtsAlteracoes: TDataSource
    DataSet = cdsAlteracoes
  end
  object cdsComoEstava: TClientDataSet
  end
  object dtsComoEstava: TDataSource
    DataSet = cdsComoEstava
  end
  object qryFilial: TADOIBQuery
  end
  object dtsFilial: TDataSource
    DataSet = qryFilial
  end
end
