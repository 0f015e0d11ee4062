// Preview of a change before it is made: what an export or the copy of a
// default branch's save would write, branch by branch and field by field.
inherited frmVisualizacao: TfrmVisualizacao
  Caption = 'Visualizar Alterações'
  ClientWidth = 760
  ClientHeight = 460
  BorderStyle = bsDialog
  Position = poScreenCenter
  inherited panMenu: TPanel
    inherited sbtFechar: TSpeedButton
      Caption = 'Voltar'
      Hint = 'Voltar (Esc)'
    end
  end
  object lblResumo: TLabel
    Left = 8
    Top = 8
    Width = 668
    Height = 17
    Font.Style = [fsBold]
  end
  object lblFiltroFilial: TLabel
    Left = 8
    Top = 34
    Width = 30
    Height = 17
    Caption = 'Filial'
    FocusControl = medFiltroFilial
  end
  object medFiltroFilial: TMaskEdit
    Left = 44
    Top = 32
    Width = 44
    Height = 21
    EditMask = '>aaaa;0; '
    MaxLength = 4
  end
  object sbtFiltra: TSpeedButton
    Left = 94
    Top = 30
    Width = 64
    Height = 25
    Caption = 'Filtrar'
    Hint = 'Somente as alterações desta filial'
    ShowHint = True
  end
  object dbgAlteracoes: TDBGrid
    Left = 8
    Top = 60
    Width = 668
    Height = 360
    Color = clInfoBk
    DataSource = dtsAlteracoes
    ReadOnly = True
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgAlwaysShowSelection]
    Columns = <
      item
        Expanded = False
        FieldName = 'CDFILIAL'
        Title.Caption = 'Filial'
        Width = 50
      end
      item
        Expanded = False
        FieldName = 'DSCAMPO'
        Title.Caption = 'Campo'
        Width = 220
      end
      item
        Expanded = False
        FieldName = 'VRANTERIOR'
        Title.Caption = 'Anterior'
        Width = 190
      end
      item
        Expanded = False
        FieldName = 'VRNOVO'
        Title.Caption = 'Novo'
        Width = 190
      end>
  end
  object sbtAnterior: TSpeedButton
    Left = 8
    Top = 428
    Width = 80
    Height = 25
    Caption = 'Anterior'
  end
  object lblPagina: TLabel
    Left = 96
    Top = 432
    Width = 200
    Height = 17
  end
  object sbtProxima: TSpeedButton
    Left = 304
    Top = 428
    Width = 80
    Height = 25
    Caption = 'Próxima'
  end
  object cdsAlteracoes: TClientDataSet
    object cdsAlteracoesCDFILIAL: TStringField
      DisplayLabel = 'Filial'
      FieldName = 'CDFILIAL'
      Size = 4
    end
    object cdsAlteracoesDSCAMPO: TStringField
      DisplayLabel = 'Campo'
      FieldName = 'DSCAMPO'
      Size = 120
    end
    object cdsAlteracoesVRANTERIOR: TStringField
      DisplayLabel = 'Anterior'
      FieldName = 'VRANTERIOR'
      Size = 2000
    end
    object cdsAlteracoesVRNOVO: TStringField
      DisplayLabel = 'Novo'
      FieldName = 'VRNOVO'
      Size = 2000
    end
  end
  object dtsAlteracoes: TDataSource
    DataSet = cdsAlteracoes
  end
end
