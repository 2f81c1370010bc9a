// Ending an edit: OK stores one row for one day, or one row for each day of
// a range; Cancel gives the edit up.
#include "planner/FrmAdmActiv.h"

#include "planner/activity_fields.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/hour_box.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kInconsistencias = QStringLiteral(" Existen Inconsistencias de datos para asignar esta Actividad.");
const QString kConflictos =
    QStringLiteral(" Existen conflictos con otras Actividades en la asignacion. Se debra revisar la lista.,");

// The longest range stored at once, Desde and Hasta both counted: a year
// of daily rows (a leap year's too). A longer one is a year typed wrong
// far more often than a plan, and would fill the file with rows that can
// only be deleted one at a time.
constexpr qint64 kMaxDiasRango = 366;

// How many times one day of a range is tried with new seconds before it is
// given up: a clock that does not move (or keeps landing on taken seconds)
// must not hold the insert in an endless round of warnings.
constexpr int kIntentosPorDia = 60;

constexpr int kCritico = 16; // OK button, critical icon

// The values every row of a range takes, read from the editor once before
// the first row is written.
struct ValoresRango {
    QString tipo, hora, descripcion, prioridad, telefono, celular, correo;
    QString vinculo, categoria, apellido;
    bool hecho = false;
    QDate desde, hasta;
};

void escribir(db::Recordset& rs, const char* campo, const db::Variant& valor)
{
    rs.Fields(QString::fromUtf8(campo)).setValue(valor);
}

// The rows of a range go to the file in batches, one sync for many rows;
// a batch is closed before the clash warning waits for the user, so the
// rows already written stay written whatever happens meanwhile. Days whose
// batch could not be closed are reported with the other failed days.
class Lote {
public:
    explicit Lote(db::Database base) : base_(std::move(base)) {}
    ~Lote() { cerrar(nullptr); }
    void abrir()
    {
        try {
            base_.BeginTrans();
            abierto_ = true;
        } catch (...) {
            abierto_ = false; // the rows are written one by one instead
        }
    }
    void escrito(const QDate& dia) { dias_ << dia; }
    void cerrar(QList<QDate>* perdidos)
    {
        if (abierto_) {
            try {
                base_.CommitTrans();
            } catch (...) {
                try {
                    base_.Rollback();
                } catch (...) {
                }
                if (perdidos)
                    *perdidos << dias_;
            }
        }
        abierto_ = false;
        dias_.clear();
    }

private:
    db::Database base_;
    bool abierto_ = false;
    QList<QDate> dias_;
};

db::Variant textoONulo(const QString& texto) { return texto.isEmpty() ? db::Variant::null() : db::Variant(texto); }

db::Variant hora(const QString& texto)
{
    const QTime t = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
    return t.isValid() ? db::Variant(t) : textoONulo(texto);
}

} // namespace

void FrmAdmActivForm::CmdOK_Click()
{
    // Nothing is read from a box whose text it would refuse, however OK
    // was pressed.
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    const ModoEdicion modo = editMode().current();
    // Saving while it runs; a save refused or failed, in whatever way,
    // leaves the edit open in its own mode again.
    EditMode::Step grabando(editMode(), ModoGrabando);
    try {
        // A change always stores the one row it was begun on: the range of
        // the stored row must not turn it into a range insert, whichever
        // control had the focus when OK was pressed.
        if (modo == ModoCambiar) {
            CmbFechaD->setValue(CmbFecha->date());
            CmbFechaH->setValue(CmbFecha->date());
        }
        CmbFecha->setValue(CmbFechaD->date());
        CmbHora_LostFocus();
        GL_Respuesta = 6;
        // A start time that is no time of day (left empty, "25", letters)
        // would store an activity the alarm can never announce.
        if (TxtActiv->toPlainText().size() < 2 || !QTime::fromString(CmbHora->currentText(), QStringLiteral("HH:mm:ss")).isValid()) {
            MostrarErrorBase(20, kInconsistencias);
            return;
        }
        if (rangoDemasiadoLargo())
            return;
        platform::setTag(CmbFechaD, TextoFecha(CmbFechaD->date()));
        platform::setTag(CmbFechaH, TextoFecha(CmbFechaH->date()));
        if (CmbFechaD->date().daysTo(CmbFechaH->date()) > 0)
            GrabarRango();
        else
            escribirUnDia();
    } catch (const db::DbError& e) {
        if (e.number() == db::ErrRecordDeleted) {
            // Deleted elsewhere while it was being changed: said as such,
            // naming it as the delete question does. Cancel ends the edit.
            MostrarErrorBase(qint16(e.number()), nombreDeActividad());
            return;
        }
        MostrarErrorBase(20, e.number() == db::ErrDuplicateKey ? kConflictos : kInconsistencias);
        return;
    } catch (...) {
        MostrarErrorBase(20, kInconsistencias);
        return;
    }
    // Stored: what follows only brings the lists up to date, and the form
    // browses again whatever it gives.
    GL_TablaVacia = 0;
    skipOnError([&] { VerunDia2(); });
    // The text an add was begun with is for that add; a contact's plan
    // goes on linking each new activity of the opening to its contact.
    LK_Actividad.clear();
    m_textoAlAgregar.clear();
    Activar();
}

// A range longer than the program stores at once is told with its count
// of days, as the day count shows it, before anything is written; the edit
// stays open, as after the other refusals of OK, to correct the range. The
// focus stays where it was: leaving the type box would write its text over
// the description.
bool FrmAdmActivForm::rangoDemasiadoLargo()
{
    const qint64 dias = CmbFechaD->date().daysTo(CmbFechaH->date()) + 1;
    if (dias <= kMaxDiasRango)
        return false;
    platform::MsgBox(QStringLiteral("ERROR: El rango de %1 Dias supera el maximo de %2 Dias.\r\nCorrija Desde o Hasta.")
                         .arg(dias)
                         .arg(kMaxDiasRango),
                     kCritico, QStringLiteral("Error de Datos.."));
    return true;
}

// The link category shown is what the row stores: the category the row
// was saved in when it has no contact, the contact's category otherwise.
void FrmAdmActivForm::escribirCategoria(const QString& vinculo, const QString& categoriaVinculo)
{
    LblIDAplicaVin->setText(vinculo.isEmpty() ? LblAplica->text() : categoriaVinculo);
}

// The day a change leaves its row on: the one in the box when the person
// changed it here, else the day as stored now, where another window (the
// alarm) may have moved the row while the change was open. An addition's
// day is the box's.
QDate FrmAdmActivForm::diaDelCambio()
{
    db::Recordset& rs = DtActividad->Recordset();
    if (rs.EditMode() != db::Recordset::EditInProgress || DtActividad->DataChanged(CmbFecha))
        return CmbFecha->date();
    const QDate guardado = rs.Fields(QStringLiteral("ACT_FECHA")).StoredValue().toDate();
    return guardado.isValid() ? guardado : CmbFecha->date();
}

QString FrmAdmActivForm::nombreDeActividad() const
{
    return QStringLiteral("<") + TxtActiv->toPlainText().left(20) + QStringLiteral("....> del ")
        + TextoFecha(CmbFecha->date()) + QStringLiteral("; a las ") + CmbHora->currentText();
}

void FrmAdmActivForm::escribirUnDia()
{
    db::Recordset& rs = DtActividad->Recordset();
    const bool cambio = rs.EditMode() == db::Recordset::EditInProgress;
    // The fields worked out from the day follow the day the row ends up on.
    const QDate dia = diaDelCambio();
    LblTipoActiv->setText(CmbTipoAct->currentText());
    escribir(rs, "ACT_TIPOACT", textoONulo(CmbTipoAct->currentText()));
    setActivityDateFields(rs, dia);
    escribirCategoria(LblIdCnt->text(), LblIDAplicaVin->text());
    escribir(rs, "ACT_IDAPLICA", textoONulo(LblIDAplicaVin->text()));
    CmbFechaD->setValue(dia);
    escribir(rs, "ACT_FECDES", db::Variant(dia));
    // A change stores the one row it was begun on: its range is its day.
    if (cambio)
        CmbFechaH->setValue(dia);
    escribir(rs, "ACT_FECHAS", CmbFechaH->isNull() ? db::Variant::null() : db::Variant(CmbFechaH->date()));
    // The other fields go with the bound controls that show them.
    rs.Update();
    skipOnError([] { GL_RsDActividad.Requery(); });
    DtActividad->Refresh();
}

void FrmAdmActivForm::GrabarRango()
{
    ValoresRango v;
    QStringList fallidos;
    int ultimoError = 0;
    skipOnError([&] {
        CmbHora_LostFocus();
        CmbFecha->setValue(CmbFechaD->date());
        GL_Fecha = CmbFechaD->date();
    });
    skipOnError([&] {
        v.tipo = CmbTipoAct->currentText();
        v.hora = CmbHora->currentText();
        v.descripcion = platform::MultiLineText(TxtActiv);
        v.prioridad = TxtPrior->text();
        v.telefono = TxtTelefono->text();
        v.celular = TxtCelular->text();
        v.correo = TxteMail->text();
        v.vinculo = LblIdCnt->text();
        escribirCategoria(v.vinculo, LblIDAplicaVin->text());
        v.categoria = LblIDAplicaVin->text();
        v.apellido = LblApelli->text();
        v.hecho = ChkNoAvisar->isChecked();
        v.desde = CmbFechaD->date();
        v.hasta = QDate::fromString(platform::tag(CmbFechaH), QStringLiteral("dd/MM/yyyy"));
        LblTipoActiv->setText(v.tipo);
    });

    // The rows go through a recordset of their own that no control shows:
    // the editor keeps showing the activity being written, its day and its
    // range as they were set once, and no box is set again for each row
    // (which would cost far more than the row). The new record the command
    // began is given up at the end, as the refresh gives up the one begun
    // after the last day.
    const QDate hoy = platform::today();
    QList<QDate> perdidos;
    db::Database base;
    db::Recordset rs;
    try {
        base = DtActividad->Database();
        rs = base.openRecordset(QStringLiteral("Select * From DActividad Where False"));
    } catch (const std::exception& e) {
        if (auto* d = dynamic_cast<const db::DbError*>(&e))
            ultimoError = d->number();
    }
    Lote lote(base);
    if (rs.isSet())
        lote.abrir();
    while (rs.isSet() && GL_Fecha.isValid() && v.hasta.isValid() && GL_Fecha <= v.hasta) {
        const QDate dia = GL_Fecha;
        try {
            rs.AddNew();
            escribir(rs, "ACT_FECHA", db::Variant(dia));
            setActivityDateFields(rs, dia);
            escribir(rs, "ACT_VINCULO", textoONulo(v.vinculo));
            escribir(rs, "ACT_IDAPLICA", textoONulo(v.categoria));
            escribir(rs, "ACT_APELLI", textoONulo(v.apellido));
            escribir(rs, "ACT_FECDES", db::Variant(v.desde));
            escribir(rs, "ACT_FECHAS", db::Variant(v.hasta));
            escribir(rs, "ACT_HORAD", hora(v.hora));
            escribir(rs, "ACT_HORAH", hora(v.hora));
            escribir(rs, "ACT_TIPOACT", textoONulo(v.tipo));
            escribir(rs, "ACT_ACTIVIDAD", textoONulo(v.descripcion));
            escribir(rs, "ACT_PRIOR", textoONulo(v.prioridad));
            escribir(rs, "ACT_TELEFONO", textoONulo(v.telefono));
            escribir(rs, "ACT_CELULAR", textoONulo(v.celular));
            escribir(rs, "ACT_EMAIL", textoONulo(v.correo));
            escribir(rs, "ACT_NOAVISAR", db::Variant(v.hecho));
            escribir(rs, "ACT_FECALT", db::Variant(hoy));
            escribir(rs, "ACT_FECMOD", db::Variant(hoy));
            for (int intento = 1;; ++intento) {
                try {
                    rs.Update();
                    break;
                } catch (const db::DbError& e) {
                    if (e.number() != db::ErrDuplicateKey || intento >= kIntentosPorDia)
                        throw;
                }
                lote.cerrar(&perdidos);
                platform::MsgBox(QStringLiteral("ATENCION: Existen Actividades para el ") + TextoFecha(dia)
                                     + QStringLiteral(" a las ") + v.hora + QStringLiteral(" estaran superpuestas."),
                                 0 + 48, QStringLiteral("Talven"));
                const QString otraHora = v.hora.left(6) + platform::now().time().toString(QStringLiteral("HH:mm:ss")).right(2);
                CmbHora->setEditText(otraHora);
                escribir(rs, "ACT_HORAD", hora(otraHora));
                lote.abrir();
            }
            lote.escrito(dia);
        } catch (const std::exception& e) {
            // The day is left out; the others are still written.
            fallidos << TextoFecha(dia);
            if (auto* d = dynamic_cast<const db::DbError*>(&e))
                ultimoError = d->number();
            skipOnError([&] { rs.CancelUpdate(); });
        }
        GL_Fecha = GL_Fecha.addDays(1);
    }
    lote.cerrar(&perdidos);
    for (const QDate& d : perdidos)
        fallidos << TextoFecha(d);
    // Nothing written at all: the file could not be reached.
    if (!rs.isSet())
        fallidos << TextoFecha(v.desde) + QStringLiteral(" a ") + TextoFecha(v.hasta);
    skipOnError([&] { DtActividad->Recordset().CancelUpdate(); });
    skipOnError([&] { DtActividad->Refresh(); });
    if (!fallidos.isEmpty())
        MostrarErrorBase(qint16(ultimoError ? ultimoError : 20),
                         QStringLiteral("las Actividades de los dias ") + fallidos.join(QStringLiteral(", ")));
}

void FrmAdmActivForm::CmdCancel_Click()
{
    skipOnError([&] { DtActividad->Recordset().CancelUpdate(); });
    skipOnError([&] { DtActividad->Refresh(); });
    // The text an add was begun with is for that add; a contact's plan
    // goes on linking each new activity of the opening to its contact.
    LK_Actividad.clear();
    m_textoAlAgregar.clear();
    volverALista();
}
