/*
 * Handles the mail body in the mail form's rich-text editor: loading it from a file, saving it,
 * printing it, and changing the font and colour of the selection. Every file dialog goes through
 * comDial_, which prepararDialogoCuerpo loads with the text and rich-text filter and a folder
 * under the program folder. Each caller then sets its own cancel behaviour, flags and file name.
 * Saving records the saved text as the editor's tag and clears modificado_, which a click in the
 * editor sets again. The font and colour handlers write the dialog's choices into the selection
 * and into the form's format controls.
 */
#include "communications/FrmSysMail.h"

#include "platform/services/messagebox.h"
#include "platform/services/printer.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/richtextbox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Pairs of description and pattern separated by "|"; FilterIndex 1 picks the first pair, text
// files.
const QString kFiltroCuerpo = QStringLiteral(
    "Archivos de texto (*.txt)|*.txt|Archivos con formato (*.rtf)|*.rtf|Todos los Archivos (*.*)|*.*");

// A folder under the program folder, ending in "/".
QString carpetaDe(const QString& nombre) { return CarpetaPrograma() + nombre + QLatin1Char('/'); }

} // namespace

// Also stores the filter in the global GL_Filtro, and clears any title left on comDial_, such as
// the one the attachment dialog sets.
void FrmSysMailForm::prepararDialogoCuerpo(const QString& carpeta)
{
    GL_Filtro = kFiltroCuerpo;
    comDial_.Filter = GL_Filtro;
    comDial_.FilterIndex = 1;
    comDial_.InitDir = carpetaDe(carpeta);
    comDial_.DialogTitle.clear();
}

void FrmSysMailForm::AbrirCuerpo()
{
    modo_.set(ModoAgregar);
    estado(QStringLiteral("Abriendo Archivo....."));
    prepararDialogoCuerpo(QStringLiteral("e-mail"));
    // With CancelError set, a cancelled open makes ShowOpen return false; the throw below sends
    // that case to the same catch as a failed load, and both end in Activar.
    comDial_.CancelError = true;
    comDial_.Flags = 0;
    comDial_.FileName.clear();
    try {
        if (!comDial_.ShowOpen())
            throw 0;
        // The editor and attachment list are cleared only after a file is chosen, so a cancel
        // leaves the current body in place.
        RTFMail->setEnabled(true);
        RTFMail->clear();
        TxtAttach->clear();
        WS_ArchivoCuerpo = comDial_.FileName;
        // The test on the name's end is case-sensitive: "a.htm" hides the editor and returns
        // without loading or calling Activar, while "a.HTM" or "a.html" go on to the rich-text
        // load.
        if (WS_ArchivoCuerpo.endsWith(QLatin1String("htm"))) {
            RTFMail->hide();
            return;
        }
        RTFMail->LoadFile(WS_ArchivoCuerpo, platform::RichTextBox::rtfRTF);
        RTFMail->setFocus();
    } catch (...) {
        Activar();
    }
}

void FrmSysMailForm::GrabarCuerpo(const QString& nombre)
{
    estado(QStringLiteral("Grabando el Cuerpo del Mensaje a Archivo....."));
    prepararDialogoCuerpo(QStringLiteral("eMail"));
    comDial_.CancelError = false;
    comDial_.Flags = platform::CommonDialog::OverwritePrompt;
    comDial_.FileName = nombre;
    try {
        if (!comDial_.ShowSave())
            throw 0;
        // Rich text whatever the extension.
        RTFMail->SaveFile(comDial_.FileName, platform::RichTextBox::rtfRTF);
        // The tag holds the text as last saved, the baseline kept beside modificado_.
        modificado_ = false;
        RTFMail->setTag(RTFMail->Text());
        CmdSalir->setFocus();
    } catch (...) {
        Activar();
    }
}

// Returns true when the dialog is cancelled or the save succeeds. It returns false, after an error
// message, only when SaveFile throws. The dialog opens on the file the body was loaded from.
bool FrmSysMailForm::GrabarCuerpoAlSalir()
{
    estado(QStringLiteral("Grabando el Cuerpo del Mensaje a Archivo....."));
    prepararDialogoCuerpo(QStringLiteral("eMail"));
    comDial_.CancelError = false;
    comDial_.Flags = platform::CommonDialog::OverwritePrompt;
    comDial_.FileName = WS_ArchivoCuerpo;
    if (!comDial_.ShowSave())
        return true; // the user chose not to keep the body
    try {
        RTFMail->SaveFile(comDial_.FileName, platform::RichTextBox::rtfRTF);
    } catch (...) {
        platform::MsgBox(QStringLiteral("ERROR: No se pudo grabar el Cuerpo del Mensaje en el archivo:\r\n")
                             + comDial_.FileName,
                         0 + 16, QStringLiteral("Grabar Correo"));
        return false;
    }
    modificado_ = false;
    RTFMail->setTag(RTFMail->Text());
    return true;
}

// A document of its own name, whatever the shared printer printed before.
void FrmSysMailForm::ImprimirCuerpo()
{
    skipOnError([&] {
        platform::printer().setDocumentName(QStringLiteral("Cuerpo del Mensaje"));
        RTFMail->SelPrint(platform::printer());
    });
}

void FrmSysMailForm::RTFMail_Click()
{
    modificado_ = true;
    sincronizarFormato();
}

void FrmSysMailForm::sincronizarFormato()
{
    skipOnError([&] {
        ChkBold->setChecked(RTFMail->SelBold());
        ChkItalic->setChecked(RTFMail->SelItalic());
        ChkUnderline->setChecked(RTFMail->SelUnderline());
        // SelFontSize is optional; with no value the size box keeps its text. The signal blocker
        // stops the box's own change handlers from firing while it is set.
        if (const auto tamanio = RTFMail->SelFontSize()) {
            const QSignalBlocker quieto(CmbSize);
            CmbSize->setCurrentText(QString::number(*tamanio));
        }
    });
}

void FrmSysMailForm::CmdFont_Click()
{
    skipOnError([&] {
        bool ok = false;
        // A typed size is applied first, and only if it parses as a positive number: "12" gives 12
        // points, while "abc" or "0" leave the selection as it was.
        const double puntos = CmbSize->currentText().toDouble(&ok);
        if (ok && puntos > 0)
            RTFMail->setSelFontSize(puntos);
    });
    skipOnError([&] {
        comDial_.FontName = RTFMail->SelFontName();
        // With no single size on the selection, the dialog opens at 10 points.
        comDial_.FontSize = RTFMail->SelFontSize().value_or(10);
        comDial_.FontBold = RTFMail->SelBold();
        comDial_.FontItalic = RTFMail->SelItalic();
        comDial_.FontUnderline = RTFMail->SelUnderline();
        comDial_.Color = RTFMail->SelColor();
        comDial_.Flags = 259;
        // A cancelled dialog gives back what it was loaded with.
        comDial_.ShowFont();
        // The dialog's values are written back whatever ShowFont returned, then mirrored into the
        // colour label, font name, style boxes and size box.
        RTFMail->setSelFontName(comDial_.FontName);
        RTFMail->setSelBold(comDial_.FontBold);
        RTFMail->setSelItalic(comDial_.FontItalic);
        RTFMail->setSelUnderline(comDial_.FontUnderline);
        RTFMail->setSelFontSize(comDial_.FontSize);
        RTFMail->setSelColor(comDial_.Color);
        LblFColor->setStyleSheet(QStringLiteral("background: %1").arg(comDial_.Color.name()));
        TxtFontName->setText(comDial_.FontName);
        ChkBold->setChecked(comDial_.FontBold);
        ChkItalic->setChecked(comDial_.FontItalic);
        ChkUnderline->setChecked(comDial_.FontUnderline);
        const QSignalBlocker quieto(CmbSize);
        CmbSize->setCurrentText(QString::number(comDial_.FontSize));
    });
    RTFMail->setFocus();
}

void FrmSysMailForm::CmdFColor_Click()
{
    skipOnError([&] {
        comDial_.Color = RTFMail->SelColor();
        comDial_.Flags = 3;
        // Only a confirmed colour is applied; the focus returns to the editor either way.
        if (comDial_.ShowColor()) {
            RTFMail->setSelColor(comDial_.Color);
            LblFColor->setStyleSheet(QStringLiteral("background: %1").arg(comDial_.Color.name()));
        }
    });
    RTFMail->setFocus();
}
