// The record commands the menus call by name and the toolbars call
// directly: adding, changing and copying (the editor and its save are in
// FrmAdmAniv_registro.cpp), deleting one row or the shown rows one by one,
// the six-month grid, the contact link, the sticky note, and the tools.
#include "anniversaries/FrmAdmAniv.h"

#include "anniversaries/anniversary_dates.h"
#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/forms/form.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A window of another subsystem, reached by name; nullptr while it is not
// part of the program.
platform::Form* ventana(const char* nombre) { return formByName(QLatin1String(nombre)); }

void mostrar(const char* nombre)
{
    if (platform::Form* f = ventana(nombre))
        f->Show();
}

} // namespace

// ---- entering the editor ------------------------------------------------------------

void FrmAdmAnivForm::entrarEdicion(ModoEdicion modo, const QString& estado)
{
    mostrarEstado(estado + categoria());
    AbrirEdicion(modo);
    if (platform::Form* mdi = VentanaPrincipal(); mdi && mdi->IsLoaded())
        DeshabilitarMenus(*mdi);
    InhibirTBar(*this);
    InhibirTBarCons(*this);
    InhibirTBarMod(*this);
    FijarModoEdicion(*this);
    Calendar1->setEnabled(false);
    DBGrid0->setEnabled(false);
    CmdOK->setEnabled(true);
    CmdCancel->setEnabled(true);
    CmdSalir->setEnabled(false);
}

// The new row's date boxes from the picker, and the labels that show it.
void FrmAdmAnivForm::prepararNuevo(const QDate& fecha)
{
    CmbFecha->setValue(fecha);
    TxtMes->setText(QString::number(fecha.month()));
    TxtDia->setText(QString::number(fecha.day()));
    TxtAño->setText(QString::number(fecha.year()));
    LblFechaHoy->setText(textoFechaLarga(fecha));
    mostrarFechaCalendario(fecha);
    TxtFecAlta->setText(db::Variant(platform::today()).toString());
}

void FrmAdmAnivForm::fallarComando(int numero)
{
    MostrarErrorBase(qint16(numero), QStringLiteral("este Aniversario "));
    ActivarModulo();
}

void FrmAdmAnivForm::Agregar()
{
    try {
        entrarEdicion(ModoAgregar, QStringLiteral("Agregando Aniversario desde "));
        platform::setTag(CmbFecha, fechaEnTag(fechaPicker()));
        DtAniversario->Refresh();
        DtAniversario->Recordset().AddNew();
        CmdMesAnt->setEnabled(false);
        CmdMesSig->setEnabled(false);
        DBGrid0->setEnabled(false);
        prepararNuevo(fechaDeTag(platform::Tag(CmbFecha)));
        CmbFecha->setFocus();
    } catch (const platform::ClassicError& e) {
        fallarComando(e.number());
    }
}

void FrmAdmAnivForm::Cambiar()
{
    try {
        entrarEdicion(ModoCambiar, QStringLiteral("Modificando este Aniversario desde "));
        // The row being changed stays current: the view is not run again.
        DtAniversario->Recordset().Edit();
        CmdMesAnt->setEnabled(false);
        CmdMesSig->setEnabled(false);
        DBGrid0->setEnabled(false);
        CmbFecha->setFocus();
    } catch (const platform::ClassicError& e) {
        fallarComando(e.number());
    }
}

void FrmAdmAnivForm::Copiar()
{
    try {
        entrarEdicion(ModoAgregar, QStringLiteral("Copiando Aniversario de "));
        platform::setTag(CmbFecha, fechaEnTag(fechaPicker()));
        platform::setTag(TxtAniv, TxtAniv->toPlainText());
        DtAniversario->Refresh();
        DtAniversario->Recordset().AddNew();
        DBGrid0->setEnabled(false);
        // Only the date and the reason carry over: phones, mail and link
        // start empty.
        prepararNuevo(fechaDeTag(platform::Tag(CmbFecha)));
        TxtAniv->setPlainText(platform::Tag(TxtAniv));
        CmbFecha->setFocus();
    } catch (const platform::ClassicError& e) {
        fallarComando(e.number());
    }
}

// ---- deleting -----------------------------------------------------------------------

void FrmAdmAnivForm::Eliminar()
{
    try {
        editMode().set(ModoEliminar);
        mostrarEstado(QStringLiteral("Eliminando Aniversario desde ") + categoria());
        GL_Respuesta = ConfirmarEliminacion(QStringLiteral("<") + TxtAniv->toPlainText().left(20)
                                            + QStringLiteral("....> del ") + textoFechaCorta(fechaPicker()));
        if (GL_Respuesta == 6)
            DtAniversario->Recordset().Delete();
        DtAniversario->Refresh();
        ActivarModulo();
    } catch (const platform::ClassicError& e) {
        fallarComando(e.number());
    }
}

void FrmAdmAnivForm::EliminarTodo()
{
    try {
        editMode().set(ModoEliminar);
        mostrarEstado(QStringLiteral("Eliminacion masiva de los Aniversarios desde ") + categoria());
        CmbBusca->setEnabled(false);
        GL_Respuesta = ConfirmarEliminacion(QStringLiteral(" Las Aniversarios en form masiva ? \n")
                                            + QStringLiteral("Se le preguntara por cada Aniversario si desea Eliminarla..."));
        if (GL_Respuesta == 6)
            eliminarUnoPorUno();
        // Back to the remembered date, and the view from its month on.
        CmbFecha->setValue(fechaDeTag(platform::Tag(CmbFecha)));
        platform::setTag(TxtMes, QString::number(fechaPicker().month()));
        VerDesdeunMes2();
        DtAniversario->Refresh();
        ActivarModulo();
    } catch (const platform::ClassicError& e) {
        fallarComando(e.number());
    }
}

// The rows of the view shown, not of the whole table, each after its own
// question; Cancel stops the walk with what was answered so far.
void FrmAdmAnivForm::eliminarUnoPorUno()
{
    db::Recordset& rs = DtAniversario->Recordset();
    rs.MoveFirst();
    while (!rs.Eof()) {
        GL_Respuesta = ConfirmarEliminacionCancelable(
            QStringLiteral(" ") + rs.Fields(QStringLiteral("ANI_MOTIVO")).Value().toString() + QStringLiteral(" del \n")
            + rs.Fields(QStringLiteral("ANI_DIA")).Value().toString() + QStringLiteral(" de ")
            + rs.Fields(QStringLiteral("ANI_NOMMES")).Value().toString());
        if (GL_Respuesta == 6)
            rs.Delete();
        else if (GL_Respuesta == 2)
            return;
        rs.MoveNext();
    }
}

// ---- views of other subsystems --------------------------------------------------------

void FrmAdmAnivForm::Ver()
{
    mostrarEstado(QStringLiteral("Vista Global de los Aniversarios"));
    platform::Form* grilla = ventana("FrmVerAnivGri");
    if (!grilla)
        return;
    FijarMiembro(grilla, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
    FijarMiembro(grilla, "LK_Form", QVariant::fromValue<QObject*>(this));
    FijarMiembro(grilla, "LK_DataBase", QStringLiteral("DBTalven15"));
    FijarMiembro(grilla, "LK_Mes", numeroDeTexto(TxtMes->text()));
    FijarMiembro(grilla, "LK_DblClick", false);
    grilla->Show();
}

// ---- the contact link -------------------------------------------------------------------

void FrmAdmAnivForm::Vincular()
{
    platform::Form* selector = ventana("FrmVincular");
    if (!selector)
        return;
    FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
    selector->Show(platform::vbModal);
}

void FrmAdmAnivForm::DesVincular()
{
    // The category stays: the row keeps the one it was linked in.
    db::Recordset& rs = DtAniversario->Recordset();
    rs.Edit();
    rs.Fields(QStringLiteral("ANI_VINCULO")).setValue(QString());
    rs.Update();
}

void FrmAdmAnivForm::AbrirContactos()
{
    skipOnError([&] { MostrarModulo(QStringLiteral("Contactos"), this); });
}

void FrmAdmAnivForm::LblAplica_Click() { AbrirContactos(); }

void FrmAdmAnivForm::IrAContactos()
{
    const bool vinculado = LblIdCnt && NombraContacto(LblIdCnt->text());
    QString categoria = GL_Categoria;
    skipOnError([&] {
        if (vinculado && filasVista() > 0)
            categoria = CategoriaDelVinculo(
                DtAniversario->Recordset().Fields(QStringLiteral("ANI_IDAPLICA")).Value().toString());
    });
    // A link into a category that is gone leaves the anniversaries as they are.
    if (vinculado && MostrarContactoVinculado(categoria, LblIdCnt->text(), this) == IdaAlContacto::CategoriaAusente)
        return;
    skipOnError([&] { DBGrid0->setEnabled(false); });
    // With or without a link, the anniversaries close.
    skipOnError([&] { CmdSalir_Click(); });
}

// ---- sticky note ------------------------------------------------------------------------

void FrmAdmAnivForm::Recordatorio()
{
    const QDate origen = fechaPicker();
    GL_Fecha = aniversarioEnAnio(origen.month(), origen.day(), platform::today().year());
    const QString texto = textoFechaCorta(GL_Fecha) + QStringLiteral(" - \n")
        + DtAniversario->Recordset().Fields(QStringLiteral("ANI_MOTIVO")).Value().toString();
    callFrameProcedure(QStringLiteral("CrearRecordatorio"), {texto});
}

// ---- tools --------------------------------------------------------------------------------

void FrmAdmAnivForm::NrosUtiles()
{
    mostrarEstado(QStringLiteral("Numeros Utiles ") + categoria());
    mostrar("FrmNrosUtiles");
}

void FrmAdmAnivForm::AvisosHoy()
{
    platform::Form* avisos = ventana("FrmAvisarHoy");
    if (!avisos)
        return;
    FijarMiembro(avisos, "LK_DB", QVariant::fromValue(LK_DB));
    FijarMiembro(avisos, "LK_DataBase", LK_DataBase);
    FijarMiembro(avisos, "LK_IdAplica", categoria());
    avisos->Show();
}

void FrmAdmAnivForm::PasarExcel()
{
    ExportarAExcel({DBGrid0}, DBGrid0);
    ActivarModulo();
}

void FrmAdmAnivForm::CopiarBases()
{
    mostrarEstado(QStringLiteral("Copias de ") + categoria());
    MostrarModalSinOtrosForms(this, QStringLiteral("FrmCopiaBase"), [this] { ActivarModulo(); });
}

void FrmAdmAnivForm::InternetPersonal() { mostrar("FrmIconWeb"); }
