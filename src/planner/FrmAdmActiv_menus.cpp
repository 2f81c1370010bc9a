// The planner's buttons and bars, and the commands of the menus that go
// beyond its records: the list of all activities, the contact link, and the
// windows of the other subsystems, each reached by name and passed over
// while that subsystem is missing.
#include "planner/FrmAdmActiv.h"

#include "frame/ModForms.h"
#include "frame/ModTBarClick.h"
#include "frame/frame_hooks.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/FrmLibTablas.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// Connects the planner's toolbars and buttons to its commands and runs the menu commands that
// reach beyond its own records. Toolbar clicks clear the status line, then turn the button index
// into a command name called on this form or into a subsystem name passed to AbrirModulo. Most
// other forms are found by name with formByName; while one is missing, its step is passed over,
// and members are set on it by name before it is shown. Record moves and link edits all act on
// DtActividad's current recordset, which these commands share with the grid.
void FrmAdmActivForm::conectarBotones()
{
    // The index picks a name from the table: button 3 calls "Ver" and button 10 calls "Restaurar".
    // Button 0, buttons 7 and 9 (null entries) and any index of 14 or more do nothing.
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int boton) {
        MostrarEstado(QString());
        static const char* const comandos[] = {nullptr,   "Agregar",  "Cambiar",    "Ver",           "Buscar",
                                               "Eliminar", "EliminarTodo", nullptr,  "Copiar",        nullptr,
                                               "Restaurar", "VerDesdeunDia", "VerunDia", "VerGrafico"};
        if (boton > 0 && boton < int(std::size(comandos)) && comandos[boton])
            platform::callByName(static_cast<QObject*>(this), comandos[boton]);
    });
    connect(TBarMod, &platform::Toolbar::ButtonClick, this, [this](int boton) {
        MostrarEstado(QString());
        static const char* const modulos[] = {"Contactos", "Aniversarios", "Administracion", "Catalogador"};
        // Buttons 1 to 4 map to the table shifted by one, so button 2 opens "Aniversarios"; other
        // indices open nothing.
        if (boton >= 1 && boton <= 4)
            skipOnError([&] { AbrirModulo(QString::fromLatin1(modulos[boton - 1]), this); });
    });
    // Here these two bars only clear the status line.
    for (platform::Toolbar* barra : {TBarCons.data(), TBarAcc.data()})
        connect(barra, &platform::Toolbar::ButtonClick, this, [this] { MostrarEstado(QString()); });
    ConectarTBarComunes(*this);
    connect(TBarTablas, &platform::Toolbar::ButtonClick, this, [this](int boton) { TBarTablas_ButtonClick(boton); });
    fijarPunteros();
    conectarBusqueda();

    // Each move runs inside skipOnError, so a failure on an empty or ended recordset leaves the
    // form as it was.
    connect(CmdPri, &QPushButton::clicked, this, [this] { skipOnError([&] { IrPrimero(*this, DtActividad->Recordset()); }); });
    connect(CmdAnt, &QPushButton::clicked, this, [this] { skipOnError([&] { IrAnterior(*this, DtActividad->Recordset()); }); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { skipOnError([&] { IrSiguiente(*this, DtActividad->Recordset()); }); });
    connect(CmdUlti, &QPushButton::clicked, this, [this] { skipOnError([&] { IrUltimo(*this, DtActividad->Recordset()); }); });

    conectarGrilla();

    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    // The module is marked inactive first, while the form is still loaded.
    connect(CmdSalir, &QPushButton::clicked, this, [this] {
        DesactivarModulo();
        Unload();
    });
    conectarListas();
}

// The bars, the category label and the type picture act on a click: they
// show the program's pointer while the mouse is over them.
void FrmAdmActivForm::fijarPunteros()
{
    // The pointer picture is read once and set on all seven widgets.
    const QPixmap puntero = Image1->Picture();
    for (QWidget* w : {static_cast<QWidget*>(TBarMod.data()), static_cast<QWidget*>(TBar.data()),
                       static_cast<QWidget*>(TBarCons.data()), static_cast<QWidget*>(TBarAcc.data()),
                       static_cast<QWidget*>(TBarTablas.data()), static_cast<QWidget*>(LblAplica.data()),
                       static_cast<QWidget*>(ImgTAct.data())})
        platform::setMousePointer(w, platform::vbCustom, puntero);
    // Frame1 gets the filter but not the custom pointer.
    for (QWidget* w : {static_cast<QWidget*>(LblAplica.data()), static_cast<QWidget*>(ImgTAct.data()),
                       static_cast<QWidget*>(Frame1.data())})
        w->installEventFilter(this);
}

// The contacts form opens on the current category; the planner stays.
void FrmAdmActivForm::LblAplica_Click()
{
    skipOnError([&] { AbrirModulo(QStringLiteral("Contactos"), this); });
}

// ---- the lookup tables --------------------------------------------------------

void FrmAdmActivForm::TBarTablas_ButtonClick(int boton)
{
    // Button 1 shows the types form without waiting; buttons 2 to 8 each open the editor with a
    // title, a table, its column headings and the matching global recordset; other buttons do
    // nothing.
    switch (boton) {
    case 1:
        // Not modal: the type box's list is refilled by the next add.
        skipOnError([] {
            if (platform::Form* tipos = formByName(QStringLiteral("FrmTipoAct")))
                tipos->Show();
        });
        break;
    case 2:
        editarTabla(QStringLiteral("EMPRESAS Y LUGARES"), QStringLiteral("TEntrevistas"), {QStringLiteral("Nombre")},
                    GL_RsTEntrevistas);
        break;
    case 3:
        editarTabla(QStringLiteral("PROYECTOS"), QStringLiteral("TProyectos"), {QStringLiteral("Descripcion")},
                    GL_RsTProyectos);
        break;
    case 4:
        editarTabla(QStringLiteral("EVENTOS"), QStringLiteral("TEventos"), {QStringLiteral("Descripcion")},
                    GL_RsTEventos);
        break;
    case 5:
        // The channels table is the only one edited with two columns.
        editarTabla(QStringLiteral("CANALES DE TV."), QStringLiteral("TCanales"),
                    {QStringLiteral("# Canal"), QStringLiteral("Nombre")}, GL_RsTCanales);
        break;
    case 6:
        editarTabla(QStringLiteral("GENEROS"), QStringLiteral("TGenero"), {QStringLiteral("Denominacion")},
                    GL_RsTGenero);
        break;
    case 7:
        editarTabla(QStringLiteral("CLASES/CURSOS"), QStringLiteral("TCursos"), {QStringLiteral("Denominacion")},
                    GL_RsTCursos);
        break;
    case 8:
        editarTabla(QStringLiteral("DOCENTES"), QStringLiteral("TDocentes"), {QStringLiteral("Nombre y Apellido")},
                    GL_RsTDocentes);
        break;
    default: break;
    }
}

void FrmAdmActivForm::editarTabla(const QString& titulo, const QString& tabla, const QStringList& columnas,
                                  db::Recordset& rs)
{
    // The editor binds to the database recorded last: another form may have
    // opened a category's since, and these tables live in the main one.
    skipOnError([&] { AbrirBase(LK_DB, LK_DataBase.isEmpty() ? QStringLiteral("DBTalven15") : LK_DataBase); });
    // Each step is skipped on its own error, so the editor is still opened when reopening the base
    // fails.
    skipOnError([&] { EditarTablaAuxiliar(titulo, tabla, columnas, rs); });
}

// The search box starts from the current activity's type, enabled, filled and focused.
void FrmAdmActivForm::ImgTAct_Click()
{
    CmbBusca->setEnabled(true);
    CmbBusca->setEditText(LblTipoActiv->text());
    CmbBusca->setFocus();
}

void FrmAdmActivForm::Restaurar()
{
    skipOnError([] { GL_ModoGrafico = false; });
    PeriodoConsultado = 0;
    // Button 10 is the Restaurar button, shown pressed.
    skipOnError([&] { TBar->setButtonValue(10, true); });
    skipOnError([&] { TxtActividad->hide(); });
    // The commands follow the whole list, which an empty search may have
    // left locked.
    habilitarBarrasRegistro();
    skipOnError([&] {
        // The data is refreshed before the source changes and again after, so the full ordered
        // list is what is loaded.
        DtActividad->Refresh();
        DtActividad->setRecordSource(QStringLiteral("Select * From DActividad Order by ACT_FECHA, ACT_HORAD"));
        DtActividad->Refresh();
    });
    skipOnError([&] {
        // With no rows, the commands that need an activity are locked.
        if (!hayRegistros())
            InhibirSinActividades();
    });
    skipOnError([&] { LblFechaHoy->setText(TextoFechaLarga(CmbFecha->date())); });
    skipOnError([&] { CmbBusca->setEnabled(false); });
    skipOnError([&] { mostrarLista(); });
}

void FrmAdmActivForm::CopiarContacto()
{
    MostrarEstado(QStringLiteral("Copias de Contactos de ") + LblAplica->text() + QStringLiteral(" a otra Categoría"));
    // The copy form is told the contacts form, not the planner, as its owner; Activar runs whether
    // or not the form was found.
    if (platform::Form* categorias = formByName(QStringLiteral("FrmCntId"))) {
        FijarMiembro(categorias, "LK_Form", QVariant::fromValue<QObject*>(formByName(QStringLiteral("FrmAdmCnt"))));
        categorias->Show(platform::vbModal);
    }
    Activar();
}

void FrmAdmActivForm::Vincular()
{
    skipOnError([&] {
        if (platform::Form* picker = formByName(QStringLiteral("FrmVincular"))) {
            // The picker gets the planner as its owner and is modal, so the link is set before
            // Activar runs.
            FijarMiembro(picker, "LK_Form", QVariant::fromValue<QObject*>(this));
            picker->Show(platform::vbModal);
        }
    });
    Activar();
}

void FrmAdmActivForm::DesVincular()
{
    skipOnError([&] {
        // The current record's link is set to null between Edit and Update; with no current record
        // the error is skipped.
        db::Recordset& rs = DtActividad->Recordset();
        rs.Edit();
        rs.Fields(QStringLiteral("ACT_VINCULO")).setValue(db::Variant::null());
        rs.Update();
    });
}

void FrmAdmActivForm::IrAContactos()
{
    // Linked only when the label exists and NombraContacto accepts its text.
    const bool vinculada = LblIdCnt && NombraContacto(LblIdCnt->text());
    QString categoria = GL_Categoria;
    skipOnError([&] {
        // The category comes from the record's ACT_IDAPLICA; otherwise the global category stays.
        if (vinculada && hayRegistros())
            categoria = CategoriaDelVinculo(
                DtActividad->Recordset().Fields(QStringLiteral("ACT_IDAPLICA")).Value().toString());
    });
    // A link into a category that is gone leaves the planner as it is.
    if (vinculada && MostrarContactoVinculado(categoria, LblIdCnt->text(), this) == IdaAlContacto::CategoriaAusente)
        return;
    // The grid is disabled, then the exit button runs its own deactivate and unload.
    skipOnError([&] { DBGrid0->setEnabled(false); });
    skipOnError([&] { CmdSalir->click(); });
}

void FrmAdmActivForm::Recordatorio()
{
    // The text starts with the form's date, a dash and a line break.
    const QString dia = TextoFecha(CmbFecha->date()) + QStringLiteral(" - \r\n");
    // In the list view the current record's hour and activity follow; in the grid view the
    // selected cell's text does. If both are visible, two reminders are made.
    if (DBGrid0->isVisible()) {
        db::Recordset& rs = DtActividad->Recordset();
        callFrameProcedure(QStringLiteral("CrearRecordatorio"),
                           {dia + rs.Fields(QStringLiteral("ACT_HORAD")).Value().toString() + QStringLiteral("\r\n")
                            + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString()});
    }
    if (FlxGrd0->isVisible())
        callFrameProcedure(QStringLiteral("CrearRecordatorio"),
                           {dia + FlxGrd0->TextMatrix(FlxGrd0->RowSel(), FlxGrd0->ColSel())});
}

void FrmAdmActivForm::NrosUtiles()
{
    MostrarEstado(QStringLiteral("Numeros Utiles ") + LblAplica->text());
    if (platform::Form* numeros = formByName(QStringLiteral("FrmNrosUtiles")))
        numeros->Show();
}

void FrmAdmActivForm::AvisosHoy()
{
    if (platform::Form* avisos = formByName(QStringLiteral("FrmAvisarHoy"))) {
        // The reminders form gets the open database, its name and the category shown in the label.
        FijarMiembro(avisos, "LK_DB", QVariant::fromValue(LK_DB));
        FijarMiembro(avisos, "LK_DataBase", LK_DataBase);
        FijarMiembro(avisos, "LK_IdAplica", LblAplica->text());
        avisos->Show();
    }
}

void FrmAdmActivForm::PasarExcel()
{
    ExportarAExcel({DBGrid0, DBGrid1, FlxGrd0, TxtActividad}, DBGrid0);
    Activar();
}

void FrmAdmActivForm::CopiarBases()
{
    MostrarEstado(QStringLiteral("Copias de ") + LblAplica->text());
    MostrarModalSinOtrosForms(this, QStringLiteral("FrmCopiaBase"), [this] { Activar(); });
}

void FrmAdmActivForm::InternetPersonal()
{
    if (platform::Form* sitios = formByName(QStringLiteral("FrmIconWeb")))
        sitios->Show();
}
