// Saving and cancelling a contact being added or changed, the numbering of
// a new contact, the birthday written into the anniversaries, and the
// locality and country lists refilled for each edit.
#include "contacts/FrmAdmCnt.h"

#include "anniversaries/anniversary_dates.h"
#include "contacts/ModPrc.h"
#include "contacts/numeracion.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kListaCompleta = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE");

// An identifier found taken is tried with the next number this often at
// most before the save gives up.
constexpr int kReintentosIdentificador = 1000;

QString hoyTexto() { return platform::today().toString(QStringLiteral("dd/MM/yyyy")); }

void aMayusculas(QLineEdit* caja)
{
    if (caja)
        caja->setText(caja->text().toUpper());
}

} // namespace

QString FrmAdmCntForm::textoCumple() const
{
    return CmbCumple->isNull() ? QString() : CmbCumple->date().toString(Qt::ISODate);
}

// ---- numbering ----------------------------------------------------------------------

// The next contact number: one more than the number of the highest
// identifier, or the first after it that no link of a deleted contact
// names. The list is left in identifier order, on its last contact,
// until the next activation or a cancel. False (after telling the user)
// when the five digits are used up.
bool FrmAdmCntForm::GenerarIdContacto()
{
    skipOnError([&] {
        DtAgenda->setRecordSource(QStringLiteral("Select * From DContactos Order by AGE_IDENT"));
        DtAgenda->Refresh();
    });
    GL_NumeroContacto = 0;
    // Read from the table even for the first contact of an empty list: a
    // filter that matched nothing is no empty table, and its first number
    // would only clash.
    skipOnError([&] {
        db::Recordset& rs = DtAgenda->Recordset();
        if (rs.RecordCount() == 0)
            return;
        rs.MoveLast();
        bool ok = false;
        const qint32 numero = rs.Fields(QStringLiteral("AGE_IDENT")).Value().toString().mid(2, 5).toInt(&ok);
        if (ok)
            GL_NumeroContacto = numero;
    });
    // Past every identifier the deleted contacts' links still name.
    GL_NumeroContacto = NumeroLibreContacto(categoria(), GL_NumeroContacto + 1);
    if (GL_NumeroContacto > kUltimoNumeroContacto) {
        AvisarSinIdentificadores(categoria());
        return false;
    }
    return true;
}

// The first free number from `desde` on becomes the new contact's, shown
// in its identifier box. False (after telling the user) when the five
// digits are used up: the edit goes on as it was.
bool FrmAdmCntForm::TomarNumeroLibre(qint32 desde)
{
    const qint32 libre = NumeroLibreContacto(categoria(), desde);
    if (libre > kUltimoNumeroContacto) {
        AvisarSinIdentificadores(categoria());
        return false;
    }
    if (libre != GL_NumeroContacto || TxtIdent->text() != IdentificadorContacto(libre)) {
        GL_NumeroContacto = libre;
        TxtIdent->setText(IdentificadorContacto(libre));
    }
    return true;
}

// ---- the locality and country lists ---------------------------------------------------

void FrmAdmCntForm::CargarCombosLugares()
{
    const std::pair<QComboBox*, db::Recordset*> listas[] = {
        {CmbPartido[0], &GL_RsTLocalidades},
        {CmbPais[0], &GL_RsTPaises},
        {CmbPartido[1], &GL_RsTLocalidades},
        {CmbPais[1], &GL_RsTPaises},
    };
    for (const auto& [combo, rs] : listas) {
        const QString texto = combo->currentText();
        platform::setTag(combo, texto);
        LlenarLista(combo, *rs, 0, true);
        combo->setEditText(texto);
    }
}

// ---- save --------------------------------------------------------------------------------

// What the person means by "solo " is SOLO: the names are stored, shown
// and compared without blanks at the ends.
void FrmAdmCntForm::NormalizarNombres()
{
    TxtApellido->setText(ApellidoNormalizado(TxtApellido->text()));
    aMayusculas(TxtEmpresa);
    TxtNombre->setText(NombreNormalizado(TxtNombre->text()));
    for (int i = 0; i < 2; ++i) {
        aMayusculas(TxtDpto[i]);
        aMayusculas(TxtCodPos[i]);
    }
}

// A contact with neither surname nor first name would be a blank row of
// the list that no search finds: refused, with the focus in the surname
// box and the edit open, nothing stored.
bool FrmAdmCntForm::FaltaApellidoNombre()
{
    if (!TxtApellido->text().trimmed().isEmpty() || !TxtNombre->text().trimmed().isEmpty())
        return false;
    platform::MsgBox(QStringLiteral("ATENCION: Falta el Apellido/Razon Social del Contacto.") + QStringLiteral("\r\n")
                         + QStringLiteral("Un Contacto sin Apellido ni Nombre no se puede guardar: ingrese al menos "
                                          "uno de los dos."),
                     0 + 64, QStringLiteral("Datos Incompletos"));
    skipOnError([&] { TxtApellido->setFocus(Qt::OtherFocusReason); });
    return true;
}

// A second contact of the same surname and first name is refused while
// adding; so is any contact while the check cannot be made.
bool FrmAdmCntForm::DatosRepetidos()
{
    if (editMode().current() != ModoAgregar)
        return false;
    try {
        if (!ExisteContacto(TxtApellido->text(), TxtNombre->text(), QStringLiteral(" DContactos ")))
            return false;
        AvisarDatoRepetido(apellidoNombre());
    } catch (const db::DbError& e) {
        MostrarErrorBase(qint16(e.number()), apellidoNombre());
    }
    return true;
}

// Nobody to write to: no e-mail address and no usable postal address
// takes the contact out of the mailings. The address judged is the one
// being saved, as the boxes hold it: a new contact has no stored copy yet,
// and a changed one is stored with what was typed.
void FrmAdmCntForm::AplicarReglaMailing()
{
    if (TxtEmail[0]->text().size() < 2 && TxtEmail[1]->text().size() < 2
        && !DireccionUtilizable(TxtCalle[0]->text(), CmbPartido[0]->currentText(), CmbProv[0]->currentText(),
                                TxtCodPos[0]->text()))
        ChkMail->setChecked(false);
}

void FrmAdmCntForm::CmdOK_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    const bool agregando = editMode().current() == ModoAgregar;
    db::Recordset& rs = DtAgenda->Recordset();
    for (int intento = 0;; ++intento) {
        GL_CambioCumple = textoCumple() != platform::tag(CmbCumple);
        NormalizarNombres();
        GL_Respuesta = -1;
        if (FaltaApellidoNombre() || DatosRepetidos()) {
            GL_Respuesta = 0;
            return; // the edit goes on with everything typed
        }
        GL_Respuesta = 6;
        AplicarReglaMailing();
        // The number was chosen at F2; another program may have linked a
        // record to it since (and deleted its contact), or given it to a
        // contact of its own.
        if (agregando && !TomarNumeroLibre(GL_NumeroContacto))
            return;
        try {
            rs.Fields(QStringLiteral("AGE_CUMPLE"))
                .setValue(CmbCumple->isNull() ? db::Variant::null() : db::Variant(CmbCumple->date()));
            LblFecMod->setText(hoyTexto());
            rs.Update();
            break;
        } catch (const db::DbError& e) {
            // Only a new contact's identifier can be taken (by another
            // writer meanwhile): the next free number is tried.
            if (e.number() != db::ErrDuplicateKey || !agregando) {
                MostrarErrorBase(qint16(e.number()), apellidoNombre());
                return;
            }
            if (intento + 1 >= kReintentosIdentificador) {
                MostrarErrorBase(qint16(e.number()), TxtIdent->text());
                return;
            }
            GL_GrabarSinPreguntar = true;
            if (!TomarNumeroLibre(GL_NumeroContacto + 1))
                return;
        }
    }
    if (agregando)
        skipOnError([&] { rs.MoveLast(); });
    // The birthday goes to the anniversaries only when there is one, and
    // only on Yes: the person's answer holds whatever number the save
    // ended on.
    if (GL_CambioCumple && !CmbCumple->isNull()) {
        const qint16 respuesta = ConfirmarActualizacion(QStringLiteral("Aniversario de:") + apellidoNombre());
        if (respuesta == 6)
            GrabarCumpleaños();
    }
    GL_TablaVacia = 0;
    Refresh();
    Activar();
}

void FrmAdmCntForm::CmdCancel_Click()
{
    skipOnError([&] { DtAgenda->Recordset().CancelUpdate(); });
    skipOnError([&] {
        DtAgenda->setRecordSource(kListaCompleta);
        DtAgenda->Refresh();
    });
    Activar();
}

// ---- the birthday in the anniversaries ---------------------------------------------------

QString FrmAdmCntForm::motivoCumple() const { return QStringLiteral("Cumpleaños de ") + apellidoNombre(); }

// One yearly anniversary per contact name, found by its reason text and
// linked back to the contact. Each field is written on its own; nothing is
// reported.
void FrmAdmCntForm::GrabarCumpleaños()
{
    const QString motivo = motivoCumple();
    const QDate fecha = CmbCumple->date();
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    try {
        GL_RsConsulta = GL_DBPrincipal.openRecordset(QStringLiteral("DAniversario"));
        bool encontrado = false;
        if (GL_RsConsulta.RecordCount() > 0) {
            GL_RsConsulta.FindFirst(QStringLiteral("ANI_MOTIVO = ") + TextoSQL(motivo));
            encontrado = !GL_RsConsulta.NoMatch();
        }
        if (encontrado)
            GL_RsConsulta.Edit();
        else
            GL_RsConsulta.AddNew();
        // The week is worked out from the date as the anniversaries' own
        // save works it out, so that the two never disagree.
        const std::pair<const char*, db::Variant> campos[] = {
            {"ANI_MES", fecha.month()},
            {"ANI_NOMMES", ObtenerNombreMes(qint16(fecha.month()))},
            {"ANI_DIA", fecha.day()},
            {"ANI_AÑO", fecha.year()},
            {"ANI_SEMANA", semanaDelAnio(fecha)},
            {"ANI_MOTIVO", motivo},
            {"ANI_PRIOR", QStringLiteral("0-Normal")},
            {"ANI_TELEFONO", TxtTelef[0]->text()},
            {"ANI_CELULAR", TxtCelu->text()},
            {"ANI_EMAIL", TxtEmail[0]->text()},
            {"ANI_IDAPLICA", categoria()},
            {"ANI_VINCULO", LblIdent->text()},
            {"ANI_FECALT", platform::today()},
            {"ANI_FECMOD", platform::today()},
        };
        for (const auto& [nombre, valor] : campos)
            skipOnError([&] { GL_RsConsulta.Fields(QString::fromUtf8(nombre)).setValue(valor); });
        // The date is one value in five fields: the row ends up with this
        // date and its week, or with the one the anniversaries stored
        // meanwhile and its week, never with a mix of the two. A new row
        // is written whole anyway.
        if (encontrado)
            GL_RsConsulta.WriteTogether({QStringLiteral("ANI_DIA"), QStringLiteral("ANI_MES"), QStringLiteral("ANI_AÑO")},
                                        {QStringLiteral("ANI_NOMMES"), QStringLiteral("ANI_SEMANA")});
        GL_RsConsulta.Update();
        GL_RsConsulta.Requery();
    } catch (...) {
        // A search that failed never touches another row; an update that
        // failed writes nothing.
        skipOnError([] { GL_RsConsulta.CancelUpdate(); });
    }
    CerrarBase(GL_DBPrincipal);
    LiberarConsulta(GL_RsConsulta);
}
