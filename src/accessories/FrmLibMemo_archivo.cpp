// The memo editor's commands on the whole memo: open, save, clear, print,
// mail, find and revert.
#include "accessories/FrmLibMemo.h"

#include "accessories/ModProced_accesorios.h"
#include "frame/FrmSysLogin.h"
#include "platform/services/messagebox.h"
#include "platform/services/printer.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QFileInfo>
#include <QLineEdit>

void FrmLibMemoForm::prepararDialogo(bool guardar)
{
    GL_Filtro = QStringLiteral("Archivos con formato (*.rtf)|*.rtf|") + QStringLiteral("Archivos de texto (*.txt)|*.txt|")
        + QStringLiteral("Todos los Archivos (*.*)|*.*");
    ComDial.Filter = GL_Filtro;
    ComDial.FilterIndex = 1;
    ComDial.CancelError = true;
    ComDial.DialogTitle.clear();
    ComDial.DefaultExt.clear();
    ComDial.Flags = guardar ? platform::CommonDialog::OverwritePrompt : platform::CommonDialog::FileMustExist;
    TxtPathMemo->setText(GL_ArchivoMemo);
    // The dialog opens where the current memo file lies.
    ComDial.InitDir = ObtenerCarpeta(TxtPathMemo->text());
}

void FrmLibMemoForm::AbrirArchivoMemo()
{
    try {
        prepararDialogo(false);
        if (!ComDial.ShowOpen())
            return;
        GL_ArchivoElegido = ComDial.FileName;
        RTFMemo->LoadFile(GL_ArchivoElegido);
        TxtPathMemo->setText(GL_ArchivoElegido);
        GL_ArchivoMemo = TxtPathMemo->text();
        ponerTitulo();
        GL_PosBusqueda = 1;
        mostrarImagenBuscar(false);
        modificado_ = true;
        tomarInstantanea();
        RTFMemo->setFocus();
    } catch (...) {
        // A file that cannot be read leaves the memo as it was.
    }
}

FrmLibMemoForm::Grabacion FrmLibMemoForm::GuardarArchivoMemo()
{
    QString ruta;
    try {
        prepararDialogo(true);
        // The memo's own file: a name last chosen in a note or picture
        // dialog belongs to another document.
        ComDial.FileName = GL_ArchivoMemo;
        if (!ComDial.ShowSave())
            return Grabacion::Cancelado;
        GL_ArchivoElegido = ComDial.FileName;
        ruta = GL_ArchivoElegido;
        // Rich text whichever type the dialog showed: the format is kept.
        RTFMemo->SaveFile(ruta, platform::RichTextBox::rtfRTF);
        // Only a file written becomes the memo's: a refused write leaves
        // the memo (its caption, its path line, the mail's attachment, the
        // next opening) on the file it last wrote.
        modificado_ = false;
        TxtPathMemo->setText(ruta);
        GL_ArchivoMemo = ruta;
        ponerTitulo();
        GL_PosBusqueda = 1;
        mostrarImagenBuscar(false);
        tomarInstantanea();
        volverAlTexto();
        return Grabacion::Grabado;
    } catch (...) {
        modificado_ = true;
        platform::MsgBox(QStringLiteral("ERROR: No se pudo grabar el Memo en ") + ruta + QStringLiteral(".\r\n")
                             + QStringLiteral("Verifique la carpeta elegida, o grabe el Memo en otro archivo."),
                         16, QStringLiteral("Error al Grabar el Memo...."));
        return Grabacion::Fallido;
    }
}

void FrmLibMemoForm::LimpiarMemo()
{
    // The snapshot stays, so "Deshacer " brings the text back.
    RTFMemo->setText(QString());
    GL_PosBusqueda = 1;
    mostrarImagenBuscar(false);
    modificado_ = true;
    RTFMemo->setFocus();
}

// A document of its own, named after the memo's file: the shared printer
// still bears the name of whatever it printed before.
void FrmLibMemoForm::ImprimirMemo()
{
    skipOnError([&] {
        const QString archivo = QFileInfo(GL_ArchivoMemo).completeBaseName();
        platform::printer().setDocumentName(archivo.isEmpty() ? QStringLiteral("Memo") : QStringLiteral("Memo - ") + archivo);
        RTFMemo->SelPrint(platform::printer());
    });
}

void FrmLibMemoForm::EnviarMemoMail()
{
    // The file as last loaded or saved travels as the attachment, not the
    // unsaved text; the text goes as the body.
    EnviarCorreoDesde(&FrmSysLogin(), QStringLiteral("Memo"), RTFMemo->Text(), TxtPathMemo->text());
}

void FrmLibMemoForm::BuscarEnMemo()
{
    bool hallado = false;
    try {
        hallado = BuscarSiguiente(*RTFMemo, busqueda_);
    } catch (...) {
        hallado = false;
    }
    if (hallado)
        mostrarImagenBuscar(true);
    else
        TerminarBusquedaMemo();
}

void FrmLibMemoForm::TerminarBusquedaMemo()
{
    GL_PosBusqueda = 1;
    mostrarImagenBuscar(false);
    RTFMemo->setFocus();
}

void FrmLibMemoForm::DeshacerMemo()
{
    GL_PosBusqueda = 1;
    mostrarImagenBuscar(false);
    RTFMemo->setText(RTFMemo->Tag());
    skipOnError([&] { RTFMemo->setTextRTF(instantanea_); });
    TBar->setButtonEnabled(9, false);
    RTFMemo->setFocus();
}
