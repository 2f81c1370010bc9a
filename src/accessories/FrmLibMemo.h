#pragma once
// The memo editor: a one-window rich-text notepad with a formatting bar. It
// opens on the run's memo file (GL_ArchivoMemo, Memos/Memo.rtf at first) and
// opens and saves other files, always writing rich text; it clears, prints
// and mails the memo, finds words in it, goes back to the text as last
// loaded or saved, and hands the whole text to a new sticky note.
//
// The modified mark decides whether closing offers the save dialog: every
// change and formatting command sets it, a save and every activation of the
// window clear it. A save that cannot write keeps the window open with its
// text; a cancelled save dialog lets it close.
#include "accessories/busqueda_texto.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/services/common_dialog.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/toolbar.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class FrmLibMemoForm : public platform::Form {
    Q_OBJECT
public:
    FrmLibMemoForm();

    // What a save came to.
    enum class Grabacion { Grabado, Cancelado, Fallido };

    // The toolbar's routines (buttons 1, 2, 3, 5, 6, 8, 9 and 11).
    void AbrirArchivoMemo();
    Grabacion GuardarArchivoMemo();
    void LimpiarMemo();
    void ImprimirMemo();
    void EnviarMemoMail();
    void BuscarEnMemo();
    void DeshacerMemo();
    void SalirMemo();

    void TBar_ButtonClick(int boton);
    void CmdPegar_Click();
    void CmdFColor_Click();
    void CmdFont_Click();
    void LblFColor_Click();
    void CmbSize_Click();
    void CmbSize_Change();
    void ChkBold_Click();
    void ChkItalic_Click();
    void ChkUnderline_Click();
    void ChkAlineacion_Click(int alineacion);
    void RTFMemo_Click();

    bool modificado() const { return modificado_; }
    platform::RichTextBox* texto() const { return RTFMemo; }
    platform::Toolbar* barra() const { return TBar; }

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearBarra(QWidget* marco);
    void crearFormato(QWidget* marco);
    void conectar();
    void RTFMemo_Change();
    void TerminarBusquedaMemo();
    void mostrarImagenBuscar(bool buscando);
    void ponerTitulo();
    void tomarInstantanea();
    void prepararDialogo(bool guardar);
    void volverAlTexto();
    void mostrarFormatoSeleccion();
    void fijarColor(const QColor& color);
    QColor colorMuestra() const;

    QPointer<QFrame> Frame1;
    QPointer<platform::Toolbar> TBar;
    QPointer<platform::ImageList> ImgList;
    QPointer<QLabel> LblFColor;
    QPointer<QToolButton> CmdFColor;
    QPointer<QToolButton> CmdFont;
    QPointer<QLineEdit> TxtFontName;
    QPointer<QLabel> Label1;
    QPointer<QComboBox> CmbSize;
    QPointer<QToolButton> ChkBold;
    QPointer<QToolButton> ChkItalic;
    QPointer<QToolButton> ChkUnderline;
    QPointer<QToolButton> ChkLeft;
    QPointer<QToolButton> ChkCenter;
    QPointer<QToolButton> ChkRight;
    QPointer<QToolButton> CmdPegar;
    QPointer<platform::RichTextBox> RTFMemo;
    QPointer<QLineEdit> TxtPathMemo;
    platform::CommonDialog ComDial;

    bool modificado_ = false;
    QString instantanea_;   // the rich text as last loaded, opened or saved
    QString textoVisto_;    // the plain text at the last change, to tell text from format changes
    BusquedaTexto busqueda_;
    int anchoPrevio_ = 0;   // twips
    int altoPrevio_ = 0;
};

TALVEN_DEFAULT_FORM(FrmLibMemo, FrmLibMemoForm)
