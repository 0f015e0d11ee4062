// The host's base form of maintenance screens: a tool bar of edit commands
// with the matching menu items, a page control and the common data source.
object frmPadraoGrid: TfrmPadraoGrid
  Caption = 'Cadastro'
  ClientWidth = 800
  ClientHeight = 600
  KeyPreview = True
  Menu = mnuPadrao
  object panMenu: TPanel
    Align = alTop
    Height = 40
    BevelOuter = bvNone
    object sbtIncluir: TSpeedButton
      Left = 4
      Top = 4
      Width = 60
      Height = 32
      Caption = 'Incluir'
      Hint = 'Incluir (F2)'
      ShowHint = True
      Flat = True
    end
    object sbtAlterar: TSpeedButton
      Left = 68
      Top = 4
      Width = 60
      Height = 32
      Caption = 'Alterar'
      Hint = 'Alterar (F3)'
      ShowHint = True
      Flat = True
    end
    object sbtExcluir: TSpeedButton
      Left = 132
      Top = 4
      Width = 60
      Height = 32
      Caption = 'Excluir'
      Hint = 'Excluir (F4)'
      ShowHint = True
      Flat = True
    end
    object sbtLocalizar: TSpeedButton
      Left = 196
      Top = 4
      Width = 60
      Height = 32
      Caption = 'Localizar'
      Hint = 'Localizar (F6)'
      ShowHint = True
      Flat = True
    end
    object sbtVerificar: TSpeedButton
      Left = 260
      Top = 4
      Width = 60
      Height = 32
      Caption = 'Verificar'
      Hint = 'Verificar (F5)'
      ShowHint = True
      Flat = True
    end
    object sbtCancelar: TSpeedButton
      Left = 324
      Top = 4
      Width = 60
      Height = 32
      Enabled = False
      Caption = 'Cancelar'
      Hint = 'Cancelar (F9)'
      ShowHint = True
      Flat = True
    end
    object sbtConfirmar: TSpeedButton
      Left = 388
      Top = 4
      Width = 60
      Height = 32
      Enabled = False
      Caption = 'Confirmar'
      Hint = 'Confirmar (F10)'
      ShowHint = True
      Flat = True
    end
    object lblCodTela: TLabel
      Left = 720
      Top = 14
      Width = 72
      Height = 13
      Alignment = taRightJustify
      Font.Style = [fsBold]
    end
  end
  object pgcPadrao: TPageControl
    Align = alClient
    ActivePage = tshPadrao
    object tshPadrao: TTabSheet
      Caption = 'Cadastro'
    end
  end
  object mnuPadrao: TMainMenu
    object mnuRegistro: TMenuItem
      Caption = '&Registro'
      object mnuIncluir: TMenuItem
        Caption = '&Incluir'
        ShortCut = 'F2'
      end
      object mnuAlterar: TMenuItem
        Caption = '&Alterar'
        ShortCut = 'F3'
      end
      object mnuExcluir: TMenuItem
        Caption = '&Excluir'
        ShortCut = 'F4'
      end
      object mnuLocalizar: TMenuItem
        Caption = '&Localizar'
        ShortCut = 'F6'
      end
      object mnuVerificar: TMenuItem
        Caption = '&Verificar'
        ShortCut = 'F5'
      end
      object mnuSeparador: TMenuItem
        Caption = '-'
      end
      object mnuCancelar: TMenuItem
        Caption = '&Cancelar'
        Enabled = False
        ShortCut = 'F9'
      end
      object mnuConfirmar: TMenuItem
        Caption = 'C&onfirmar'
        Enabled = False
        ShortCut = 'F10'
      end
    end
  end
  object dtsPadrao: TDataSource
  end
  object msgPadrao: TMessages
  end
  object msgMensagensPadroes: TMessages
    Messages = 'msgMensagensPadroes.msg'
  end
end
