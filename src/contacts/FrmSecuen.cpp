/*
 * Renumbers the contacts of the current category in surname and first-name order, showing each one
 * as it goes. Form_Load opens the category and its contacts table through the shared globals.
 * Form_Activate opens the category again and binds the hidden data control to the ordered query.
 * CmdAceptar_Click then walks that control's recordset and writes the new identifiers. Closing
 * releases the file the control read.
 */
#include "contacts/FrmSecuen.h"

#include "platform/db/dberror.h"
#include "platform/long_operation.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Every label is 285 high; only the labels the dialog writes to later get an object name.
QLabel* etiqueta(QWidget* padre, const QString& texto, int left, int top, int width, const char* nombre = nullptr)
{
    auto* l = new QLabel(texto, padre);
    if (nombre)
        l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(platform::tw(left, top, width, 285));
    return l;
}

} // namespace

FrmSecuenForm::FrmSecuenForm() : Form(QStringLiteral("FrmSecuen"))
{
    setCaption(QStringLiteral("Identificador de Contactos."));
    setBorder(Border::Fixed);
    setDesignSize(6000, 3300);
}

void FrmSecuenForm::createControls(QWidget* w)
{
    etiqueta(w, QStringLiteral("Categoría:"), 120, 120, 1800);
    LblCategoria = etiqueta(w, QString(), 1920, 120, 3900, "LblCategoria");
    etiqueta(w, QStringLiteral("Identificador Ant.:"), 120, 480, 1800);
    LblAnterior = etiqueta(w, QString(), 1920, 480, 3900, "LblAnterior");
    etiqueta(w, QStringLiteral("Nvo.Identificador:"), 120, 840, 1800);
    LblNuevo = etiqueta(w, QString(), 1920, 840, 3900, "LblNuevo");
    etiqueta(w, QStringLiteral("Apellido y Nombre:"), 120, 1200, 1800);
    LblNombre = etiqueta(w, QString(), 1920, 1200, 3900, "LblNombre");
    PBAvance = new platform::ProgressBar(w);
    PBAvance->setGeometry(platform::tw(120, 1620, 5700, 255));
    LblContadores = etiqueta(w, QString(), 120, 1980, 5700, "LblContadores");

    // Never browsed by the user: only CmdAceptar_Click reads and writes through it.
    DtSecuen = new platform::DataControl(w);
    DtSecuen->setObjectName(QStringLiteral("DtSecuen"));
    DtSecuen->hide();

    CmdAceptar = graphicButton(w, QStringLiteral("CmdAceptar"), QStringLiteral("&Aceptar"), QStringLiteral("dialog-ok"));
    CmdAceptar->setGeometry(platform::tw(2760, 2520, 1455, 495));
    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QStringLiteral("application-exit"));
    CmdSalir->setGeometry(platform::tw(4365, 2520, 1455, 495));
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { Unload(); });
    setCancelButton(CmdSalir);
}

// The renumbering reads only DtSecuen, not the GL_RsDContactos opened here.
void FrmSecuenForm::Form_Load()
{
    skipOnError([&] { Move(200, 800); });
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
}

// Closing lets go of the category file the window read: nothing holds it
// open once the window is gone (a category may be deleted afterwards).
void FrmSecuenForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(DtSecuen.data()); });
}

void FrmSecuenForm::Form_Activate()
{
    // Done on each activation, so the label and the records follow the category that is current
    // now.
    LblCategoria->setText(GL_Categoria);
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        DtSecuen->setPassword(PasswordBases());
        DtSecuen->setDatabaseName(GL_RutaBase);
        DtSecuen->setRecordSource(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE"));
        DtSecuen->Refresh();
    });
}

// Every contact in turn gets the next identifier; one the table refuses
// (another contact holds it still) keeps its own, and is not counted as
// changed.
void FrmSecuenForm::CmdAceptar_Click()
{
    // leidos counts from 1 and is also the new number of the contact being read.
    int leidos = 0;
    int cambiados = 0;
    platform::LongOperation renumeracion;
    skipOnError([&] {
        db::Recordset& rs = DtSecuen->Recordset();
        PBAvance->setMin(0);
        // At least 1, so an empty table still gives the bar a range; the value set later is
        // clamped to this maximum.
        PBAvance->setMax(std::max(1, rs.RecordCount()));
        rs.MoveFirst();
        while (!rs.Eof()) {
            ++leidos;
            const QString anterior = rs.Fields(QStringLiteral("AGE_IDENT")).Value().toString();
            // The seventh contact read gets ID00007, its number padded with zeros to five digits.
            const QString nuevo = QStringLiteral("ID") + QStringLiteral("%1").arg(leidos, 5, 10, QLatin1Char('0'));
            LblAnterior->setText(anterior);
            LblNuevo->setText(nuevo);
            LblNombre->setText(rs.Fields(QStringLiteral("AGE_APELLIDO")).Value().toString() + QStringLiteral(", ")
                               + rs.Fields(QStringLiteral("AGE_NOMBRE")).Value().toString());
            // A contact that already holds its number is neither written nor counted, so a second
            // run over a renumbered table changes nothing.
            if (anterior != nuevo) {
                try {
                    rs.Edit();
                    rs.Fields(QStringLiteral("AGE_IDENT")).setValue(nuevo);
                    rs.Update();
                    ++cambiados;
                } catch (const db::DbError&) {
                    // The refused edit is cancelled so the loop can go on to the next contact with
                    // its identifier unchanged.
                    skipOnError([&] { rs.CancelUpdate(); });
                }
            }
            skipOnError([&] { PBAvance->setValue(std::min(leidos, PBAvance->Max())); });
            LblContadores->setText(QStringLiteral("Leidos: %1").arg(leidos) + QStringLiteral(" ; ")
                                   + QStringLiteral(" Cambiados: %1").arg(cambiados));
            renumeracion.breathe();
            rs.MoveNext();
        }
    });
}
