#pragma once
// The link picker: the user chooses a category and one of its contacts,
// and the picker writes the link (the category and the contact's
// identifier, and for activities and anniversaries the contact's surname,
// phones and e-mail) into the current record of the form that opened it,
// whose data source it finds by that form's name. The current category
// follows the category browsed while the picker is open and is put back
// however it closes.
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

class FrmVincularForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form READ formulario WRITE setFormulario)

public:
    FrmVincularForm();

    // The form whose current record gets the link.
    QPointer<QObject> LK_Form;
    QObject* formulario() const { return LK_Form; }
    void setFormulario(QObject* f) { LK_Form = f; }

    // Handlers, public so the picker can be driven as a user does.
    void File1_Click();
    void DBGrid0_GotFocus();
    void CmdVincular_Click();
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DBGrid0_KeyDown(int keyCode, int shift);
    void EscribirVinculo();
    bool hayContacto();
    QString moduloLlamador() const;
    QString instruccion() const;

    // The category current when the picker opened, put back when it closes.
    QString categoriaAlAbrir_;

    QPointer<QLabel> LblAplica;
    QPointer<platform::FileList> File1;
    QPointer<QLineEdit> TxtPath;
    QPointer<QLabel> Label5;
    QPointer<platform::DataControl> DtAgendaO;
    QPointer<platform::DBGrid> DBGrid0;
    // The grid's view, kept only to recognise its events: while the grid is
    // being destroyed it may still send some, and it is no DBGrid by then.
    QPointer<QObject> vistaGrilla_;
    QPointer<QPushButton> CmdVincular;
    QPointer<QPushButton> CmdSalir;
};

TALVEN_DEFAULT_FORM(FrmVincular, FrmVincularForm)
