#pragma once
// Sticky notes: small always-on-top windows holding a short rich text, the
// way a paper note is stuck to the screen. Every CrearRecordatorio makes a
// note of its own, numbered in the order of creation; the user types in it,
// saves it as a file under "Memos/", minimises or closes it. Notes are not
// kept: a note closed unsaved is gone.
#include "platform/forms/form.h"
#include "platform/services/common_dialog.h"

#include <QPointer>
#include <QString>

class QPushButton;
class QToolButton;

namespace platform {
class RichTextBox;
}

// Opens a new note showing texto (lines separated by CR LF).
void CrearRecordatorio(const QString& texto);

class FrmTacoForm : public platform::Form {
    Q_OBJECT
public:
    FrmTacoForm();

    // Set by CrearRecordatorio before the note loads.
    QString LK_Texto;
    int LK_NumMemo = 0;

    platform::RichTextBox* texto() const;

    void CmdMini_Click();
    // Saves the note to a file (ImgGuardar); loads a file into it (ImgAbrir,
    // which the note keeps hidden).
    void GuardarArchivoTaco();
    void AbrirArchivoTaco();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void FormatoTaco();
    void prepararDialogo();
    QString archivoPropuesto() const;

    QPointer<platform::RichTextBox> RTFMemo;
    QPointer<QPushButton> CmdMini;
    QPointer<QToolButton> ImgGuardar;
    QPointer<QToolButton> ImgAbrir;
    platform::CommonDialog ComDial;
    // The window's size at the last layout, in twips.
    int anchoPrevio_ = 0;
    int altoPrevio_ = 0;
    // The file this note was last saved to or loaded from; "" while it has
    // none. A note proposes its own file, never another window's.
    QString archivo_;
};
