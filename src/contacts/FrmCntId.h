#pragma once
// The category dialog: the categories are the database files of the
// category folder. The user browses them and their contacts, makes one the
// current category of the contacts form, creates a category as a copy of
// another (with or without its contacts) and deletes categories ("General"
// never). Selecting a category in the list makes it current at once; the
// contacts form follows when the category is activated. Closed without
// activating, the dialog puts back the category current when it opened.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
class DBGrid;
class FileList;
}

class FrmCntIdForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form READ formulario WRITE setFormulario)

public:
    FrmCntIdForm();

    // The contacts form: its category label, its LK_Contacto and its data
    // source DtAgenda.
    QPointer<QObject> LK_Form;
    QObject* formulario() const { return LK_Form; }
    void setFormulario(QObject* f) { LK_Form = f; }

    // The contact under the contacts form's grid cursor, in the category
    // that form shows, goes to the category selected in the list as a new
    // contact with that category's next identifier; a surname and first name
    // the category already holds are refused. Mover then deletes it where it
    // was. Nothing in the program calls them yet.
    Q_INVOKABLE void Copiar();
    Q_INVOKABLE void Mover();

    // Handlers, public so the dialog can be driven as a user does.
    void File1_Click();
    void CmdActivar_Click();
    void CmdCopiarId_Click();
    void CmdKill_Click();
    void DBGrid0_DblClick();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Activar();
    void File1_KeyDown(int keyCode, int shift);
    void DBGrid0_KeyDown(int keyCode, int shift);
    void HabilitarComandos(bool si);
    void FijarTitulo(const QString& categoria);
    // The contacts form's data source, bound again to the category now
    // current, when it is closed or shows another. Never while the form
    // holds a contact being added or changed: that edit is bound to it.
    void ReenlazarContactos(bool siempre);
    // Before a command that rebinds, refreshes or writes over what the
    // contacts form works on: true when the form holds no open edit, or the
    // person gave it up at the one question. No keeps everything: the
    // dialog closes as its close box closes it, and the contacts form
    // comes to the front with its edit.
    bool ContactosLibres();
    // Before a command that takes the contact the form shows: with an edit
    // open there, the dialog closes and the form comes to the front as it
    // stands (true); the command is not carried out.
    bool ContactosEditando();
    // Whether the category activating would make current can be worked in
    // (its name fits in a link); told in a box when not.
    bool CategoriaActivable();
    // Creating: the checks on the new name and the copy itself.
    bool NombreNuevoAceptable(const QString& nuevo, const QString& origen);
    bool CopiarCategoria(const QString& origen, const QString& nuevo, const QString& destino);
    void VaciarContactos(const QString& nuevo);
    void CopiaNoCompletada(const QString& origen, const QString& nuevo);
    void RechazarBorrado();
    void AvisarArchivosEnOperacion();
    // Copying and moving (FrmCntId_contactos.cpp): the copy made, or an
    // empty text when there is none (the user was told why).
    QString CopiarContactoElegido();
    QString rutaSeleccionada() const;
    platform::Form* contactos() const;
    platform::DataControl* datosContactos() const;
    QString categoriaMostrada() const;

    // The category current when the dialog opened, put back when it closes
    // without activating and the contacts form shows no category.
    QString categoriaInicial_;
    bool activado_ = false;
    // The notice the status line shows of the selected category (a name
    // too long, or several files).
    QString avisoArchivos_;

    QPointer<QLabel> LblAplica;
    QPointer<platform::FileList> File1;
    QPointer<QLineEdit> TxtPath;
    QPointer<QPushButton> CmdActivar;
    QPointer<QPushButton> CmdCopiarId;
    QPointer<QPushButton> CmdKill;
    QPointer<QLabel> LblCntCnt;
    QPointer<platform::DataControl> DtAgendaO;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<QLabel> LblOperacion;
};

TALVEN_DEFAULT_FORM(FrmCntId, FrmCntIdForm)
