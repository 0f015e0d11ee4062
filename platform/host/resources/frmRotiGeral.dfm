// The host's base form of routine dialogs: a command panel on the right
// with confirm and close, the screen code and a message table.
object frmRotiGeral: TfrmRotiGeral
  Caption = 'Rotina'
  ClientWidth = 434
  ClientHeight = 373
  KeyPreview = True
  BorderStyle = bsDialog
  Position = poScreenCenter
  object panMenu: TPanel
    Align = alRight
    Width = 76
    BevelOuter = bvNone
    object sbtConfirma: TSpeedButton
      Left = 6
      Top = 8
      Width = 64
      Height = 32
      Caption = 'Confirmar'
      Hint = 'Confirmar (F10)'
      ShowHint = True
      Flat = True
    end
    object sbtFechar: TSpeedButton
      Left = 6
      Top = 44
      Width = 64
      Height = 32
      Caption = 'Fechar'
      Hint = 'Fechar (Esc)'
      ShowHint = True
      Flat = True
    end
    object lblCodTela: TLabel
      Left = 6
      Top = 350
      Width = 64
      Height = 13
      Alignment = taCenter
      Font.Style = [fsBold]
    end
  end
  object msgPadrao: TMessages
  end
end
