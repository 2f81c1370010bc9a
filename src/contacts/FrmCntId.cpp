#include "contacts/FrmCntId.h"

#include "contacts/ModCategorias.h"
#include "frame/categoria_nueva.h"
#include "frame/ModCerrar.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace {

const QString kListaOrdenada = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
const QString kTituloCrear = QStringLiteral("Error al Crear una Nueva Categoría.....");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

FrmCntIdForm::FrmCntIdForm() : Form(QStringLiteral("FrmCntId"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Seleccionar/Organizar Categorias"));
    setDesignSize(8040, 6480);
    setKeyPreview(true);
}

void FrmCntIdForm::createControls(QWidget* w)
{
    using platform::tw;
    const ListaCategorias lista = CrearListaCategorias(w, QStringLiteral("Seleccione una Categoria"));
    LblAplica = lista.titulo;
    File1 = lista.lista;
    TxtPath = lista.ruta;

    LblCntCnt = new QLabel(w);
    LblCntCnt->setObjectName(QStringLiteral("LblCntCnt"));
    LblCntCnt->setGeometry(tw(3000, 720, 4920, 285));
    LblCntCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DtAgendaO = new platform::DataControl(w);
    DtAgendaO->setObjectName(QStringLiteral("DtAgendaO"));
    DtAgendaO->hide();
    DBGrid0 = CrearGrillaContactos(w, DtAgendaO, QStringLiteral("Id."));
    DBGrid0->setGeometry(tw(3000, 1020, 4920, 3660));


    CmdActivar = graphicButton(w, QStringLiteral("CmdActivar"), QStringLiteral("&Activar Categ."), QStringLiteral("dialog-ok"));
    CmdActivar->setGeometry(tw(120, 5280, 2000, 495));
    CmdCopiarId = graphicButton(w, QStringLiteral("CmdCopiarId"), QStringLiteral("&Copiar Categ."), QStringLiteral("edit-copy"));
    CmdCopiarId->setGeometry(tw(2260, 5280, 2000, 495));
    CmdKill = graphicButton(w, QStringLiteral("CmdKill"), QStringLiteral("&Borrar Categ."), QStringLiteral("edit-delete"));
    CmdKill->setGeometry(tw(4400, 5280, 2000, 495));

    LblOperacion = new QLabel(w);
    LblOperacion->setObjectName(QStringLiteral("LblOperacion"));
    LblOperacion->setGeometry(tw(120, 5940, 7800, 315));
    LblOperacion->setFrameShape(QFrame::Panel);
    LblOperacion->setFrameShadow(QFrame::Sunken);

    connect(CmdActivar, &QPushButton::clicked, this, [this] { CmdActivar_Click(); });
    connect(CmdCopiarId, &QPushButton::clicked, this, [this] { CmdCopiarId_Click(); });
    connect(CmdKill, &QPushButton::clicked, this, [this] { CmdKill_Click(); });
    // The keyboard chooses as the mouse does.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        if (File1 && !File1->FileName().isEmpty())
            File1_Click();
    });
    connect(File1, &platform::FileList::DblClick, this, [this] { CmdActivar_Click(); });
    connect(File1, &platform::FileList::KeyDown, this, [this](int k, int s) { File1_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { DBGrid0_DblClick(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int col) { OrdenarContactos(DtAgendaO, DBGrid0, col); });
}

void FrmCntIdForm::Form_Load()
{
    activado_ = false;
    categoriaInicial_ = GL_Categoria;
    skipOnError([&] { Move(0, 600); });
    PrepararListaCategorias({LblAplica, File1, TxtPath}, DtAgendaO);
    GL_CategoriaAnterior = GL_Categoria;
    LblOperacion->clear();
    avisoArchivos_.clear();
    Activar();
}

void FrmCntIdForm::Form_Activate() { Activar(); }

// Nothing chosen: the list read again, the commands off, no contacts shown.
void FrmCntIdForm::Activar()
{
    if (!IsLoaded())
        return;
    skipOnError([&] { ListarCategorias(File1); });
    GL_CategoriaAnterior = GL_Categoria;
    LblAplica->setText(GL_Categoria);
    HabilitarComandos(false);
    DBGrid0->hide();
    LblCntCnt->hide();
    File1->setFocus();
}

void FrmCntIdForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(DtAgendaO.data()); });
    if (activado_)
        return;
    // Closed without activating: the contacts form keeps showing the
    // category it showed, and that category is current again.
    GL_Categoria = categoriaMostrada();
    CerrarBaseCategoria();
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    });
    if (platform::Form* f = contactos())
        if (auto* etiqueta = platform::control<QLabel>(*f, QStringLiteral("LblAplica")))
            etiqueta->setText(GL_Categoria);
    ReenlazarContactos(false);
}

void FrmCntIdForm::Form_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == platform::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

// ---- helpers --------------------------------------------------------------------------

platform::Form* FrmCntIdForm::contactos() const { return qobject_cast<platform::Form*>(LK_Form.data()); }

platform::DataControl* FrmCntIdForm::datosContactos() const
{
    platform::Form* f = contactos();
    return f && f->IsLoaded() ? platform::control<platform::DataControl>(*f, QStringLiteral("DtAgenda")) : nullptr;
}

// The category whose contacts the contacts form shows, which closing
// without activating makes current again (the dialog never rebinds the
// form but to activate, and never deletes the file it shows); the category
// current at opening while the form shows none.
QString FrmCntIdForm::categoriaMostrada() const
{
    if (platform::DataControl* datos = datosContactos()) {
        const QString categoria = NombreCategoria(QFileInfo(datos->DatabaseName()).fileName());
        if (!categoria.isEmpty() && !ArchivoDeCategoria(categoria).isEmpty())
            return categoria;
    }
    return categoriaInicial_;
}

void FrmCntIdForm::HabilitarComandos(bool si)
{
    CmdActivar->setEnabled(si);
    CmdCopiarId->setEnabled(si);
    CmdKill->setEnabled(si);
}

// The dialog's title and the contacts form's category label; a contact
// being added or changed there keeps its own category in the label.
void FrmCntIdForm::FijarTitulo(const QString& categoria)
{
    LblAplica->setText(categoria);
    if (platform::Form* f = contactos(); f && f->IsLoaded() && !EdicionAbiertaEn(f))
        if (auto* etiqueta = platform::control<QLabel>(*f, QStringLiteral("LblAplica")))
            etiqueta->setText(categoria);
}

QString FrmCntIdForm::rutaSeleccionada() const
{
    return File1->Path() + QStringLiteral("/") + File1->FileName();
}

void FrmCntIdForm::ReenlazarContactos(bool siempre)
{
    platform::DataControl* datos = datosContactos();
    if (!datos || EdicionAbiertaEn(contactos()))
        return;
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        if (siempre || !MismoArchivo(datos->DatabaseName(), GL_RutaBase) || !datos->Database().isOpen())
            MostrarContactos(datos, kListaOrdenada);
    });
}

bool FrmCntIdForm::ContactosLibres()
{
    platform::Form* f = contactos();
    if (!EdicionAbiertaEn(f) || DescartarEdicionAbierta(f))
        return true;
    return !ContactosEditando();
}

bool FrmCntIdForm::ContactosEditando()
{
    platform::Form* f = contactos();
    if (!EdicionAbiertaEn(f))
        return false;
    const QPointer<platform::Form> formulario(f);
    Unload();
    if (formulario)
        MostrarSiEditando(formulario);
    return true;
}

// ---- selecting and activating ---------------------------------------------------------

void FrmCntIdForm::File1_Click()
{
    LblCntCnt->show();
    DBGrid0->show();
    HabilitarComandos(true);
    const QString archivo = File1->FileName();
    if (!archivo.isEmpty()) {
        const QString categoria = NombreCategoria(archivo);
        FijarTitulo(categoria);
        GL_Categoria = categoria;
        GL_CategoriaAnterior = categoria;
    }
    TxtPath->setText(rutaSeleccionada());
    if (!ReabrirCategoria()) {
        SinContactos(DtAgendaO);
        LblCntCnt->clear();
        AvisarCategoriaNoEncontrada(GL_Categoria);
        return;
    }
    skipOnError([&] {
        MostrarContactos(DtAgendaO, kListaOrdenada);
        LblCntCnt->setText(QString::number(DtAgendaO->Recordset().RecordCount()) + QStringLiteral(" Contactos"));
    });
    AvisarArchivosEnOperacion();
}

// A category whose name a link cannot hold, or of more than one file, is
// told on the status line while it is selected; what a command wrote there
// (a copy not completed) stays.
void FrmCntIdForm::AvisarArchivosEnOperacion()
{
    QString aviso = AvisoCategoriaLarga(GL_Categoria);
    if (aviso.isEmpty())
        aviso = AvisoCategoriaRepetida(GL_Categoria);
    const QString escrito = LblOperacion->text();
    if (escrito.isEmpty() || escrito == avisoArchivos_) {
        LblOperacion->setText(aviso);
        LblOperacion->setToolTip(aviso);
        avisoArchivos_ = aviso;
    }
}

// The category activating would make current: the one selected, else the
// one chosen last. One whose name a link cannot hold is told and refused:
// the contacts form would show it, and no record could be saved in it.
bool FrmCntIdForm::CategoriaActivable()
{
    const QString archivo = File1 ? File1->FileName() : QString();
    const QString categoria = archivo.isEmpty() ? GL_CategoriaAnterior : NombreCategoria(archivo);
    if (CategoriaCabeEnVinculo(categoria))
        return true;
    AvisarCategoriaLarga(categoria);
    return false;
}

void FrmCntIdForm::CmdActivar_Click()
{
    if (!CategoriaActivable())
        return;
    // Activating rebinds the contacts form to the category chosen: a
    // contact being added or changed there would be lost under it.
    if (!ContactosLibres())
        return;
    const QString archivo = File1 ? File1->FileName() : QString();
    if (!archivo.isEmpty()) {
        const QString categoria = NombreCategoria(archivo);
        FijarTitulo(categoria);
        GL_Categoria = categoria;
        GL_CategoriaAnterior = categoria;
    }
    GL_Categoria = GL_CategoriaAnterior;
    CerrarBaseControl(DtAgendaO.data());
    CerrarBaseCategoria();
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    if (!GL_DBCategoria.isSet()) {
        SinContactos(DtAgendaO);
        LblCntCnt->clear();
        AvisarCategoriaNoEncontrada(GL_Categoria);
        return;
    }
    AvisarCategoriaRepetida(GL_Categoria);
    ReenlazarContactos(true);
    activado_ = true;
    Unload();
}

// The contact under the grid's cursor goes to the contacts form as its
// request, which it takes at its next activation (its return from this
// dialog); an empty category activates without one.
void FrmCntIdForm::DBGrid0_DblClick()
{
    // Refused before the contact is handed over, which the contacts form
    // would take at its next activation, in another category.
    if (!CategoriaActivable())
        return;
    // Asked before the contact is handed over: kept, the edit's form must
    // not later move to a contact of another category.
    if (!ContactosLibres())
        return;
    skipOnError([&] {
        db::Recordset& rs = DtAgendaO->Recordset();
        auto* modulo = qobject_cast<ModuleForm*>(LK_Form.data());
        if (modulo && rs.RecordCount() > 0 && !rs.Eof() && !rs.Bof())
            modulo->Solicitar({{QStringLiteral("LK_Contacto"), rs.Fields(QStringLiteral("AGE_IDENT")).Value().toString()}});
    });
    CmdActivar_Click();
}

void FrmCntIdForm::File1_KeyDown(int keyCode, int shift)
{
    HabilitarComandos(true);
    if (keyCode == platform::vbKeyReturn)
        CmdActivar_Click();
    else if (keyCode == platform::vbKeyA + 2 && (shift & 2))
        CmdCopiarId_Click();
    else if (keyCode == platform::vbKeyDelete)
        CmdKill_Click();
}

void FrmCntIdForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == platform::vbKeyReturn)
        DBGrid0_DblClick();
    else if (keyCode == platform::vbKeyF1 + 2)
        BusquedaRapidaContactos(DtAgendaO, DBGrid0);
}

// ---- creating -----------------------------------------------------------------------------

// A name refused by the rule of every new category, or the source's own
// name (as a link names a category: letter case and blanks at the ends
// aside), which would copy the file onto itself or make a second file of
// the same category.
bool FrmCntIdForm::NombreNuevoAceptable(const QString& nuevo, const QString& origen)
{
    if (!NombreCategoriaNuevaValido(nuevo)) {
        AvisarNombreCategoriaInvalido(nuevo);
        return false;
    }
    if (MismaCategoria(nuevo, origen)) {
        platform::MsgBox(QStringLiteral("ERROR: La Nueva Categoría debe tener un nombre distinto de ") + origen, 16,
                         kTituloCrear);
        return false;
    }
    return true;
}

void FrmCntIdForm::CmdCopiarId_Click()
{
    const QString origen = GL_Categoria;
    GL_CategoriaAnterior = origen;
    const QString nuevo = NombreCategoriaNueva(
        platform::InputBox(QStringLiteral("Ingrese la Nueva Categoría : "), QStringLiteral("Categoría ."), origen));
    if (nuevo.isEmpty()) {
        GL_Categoria = origen;
        return;
    }
    if (!NombreNuevoAceptable(nuevo, origen)) {
        CopiaNoCompletada(origen, nuevo);
        return;
    }
    GL_Categoria = nuevo;
    LblOperacion->setText(QStringLiteral("Copiando ") + origen + QStringLiteral(" a otra Categoría (") + nuevo
                          + QStringLiteral("), Espere........"));
    QString destino = ArchivoDeCategoria(nuevo);
    if (!destino.isEmpty()) {
        // Asked also when the category's file is named with blanks at its
        // ends: the copy goes over that file, never beside it as a second.
        GL_Respuesta = qint16(platform::MsgBox(
            QStringLiteral("ATENCION: La Categoria Ingresada Ya Existe, desea Sobreescribirla?...")
                + MismaCategoriaQue(nuevo, destino),
            4 + 16, kTituloCrear));
        if (GL_Respuesta != platform::vbYes) {
            CopiaNoCompletada(origen, nuevo);
            return;
        }
        // Writing over the category the contacts form shows pulls its file
        // from under a contact being added or changed there.
        if (platform::DataControl* datos = datosContactos();
            datos && MismoArchivo(datos->DatabaseName(), destino) && !ContactosLibres())
            return;
    } else {
        destino = ArchivoParaCategoria(nuevo);
    }
    if (!CopiarCategoria(origen, nuevo, destino)) {
        CopiaNoCompletada(origen, nuevo);
        return;
    }
    GL_Respuesta = qint16(platform::MsgBox(
        QStringLiteral("Se ha copiado ") + origen + QStringLiteral(" en ") + nuevo + kCrLf + kCrLf
            + QStringLiteral("Elija <Si> para mantener los datos de ") + nuevo + kCrLf
            + QStringLiteral("Elija <No> para eliminar los datos de ") + nuevo + kCrLf,
        // No empties the new category: Esc must not answer it.
        4 + 32 + platform::MustChoose, QStringLiteral("Copiar a una Nueva Categoría.....")));
    if (GL_Respuesta == platform::vbNo)
        VaciarContactos(nuevo);
    LblOperacion->setText(QStringLiteral("Finalizada la Copia de ") + nuevo + QStringLiteral(" como Nueva Categoría."));
    Activar();
}

// The whole file, copied while no writer is midway and put in place only
// once complete; a file open in some window is not written over.
bool FrmCntIdForm::CopiarCategoria(const QString& origen, const QString& nuevo, const QString& destino)
{
    CerrarBaseControl(DtAgendaO.data());
    if (platform::DataControl* datos = datosContactos(); datos && !EdicionAbiertaEn(contactos()))
        if (datos->Database().isOpen() && MismoArchivo(datos->Database().path(), destino))
            CerrarBaseControl(datos);
    CerrarBaseCategoria();
    QString motivo;
    bool copiado = false;
    const QString fuente = ArchivoDeCategoria(origen);
    if (ArchivoDeCategoriaEnUso(destino))
        motivo = QStringLiteral("La Categoría ") + nuevo + QStringLiteral(" está abierta en otra ventana.");
    else if (QFileInfo::exists(fuente) && !db::Database::open(fuente, PasswordBases()).isSet())
        // A copy of a file that does not open would only be a second
        // category that does not open.
        motivo = QStringLiteral("El archivo de ") + origen + QStringLiteral(" está vacío, dañado o protegido con otra clave.");
    else
        copiado = db::copyDatabaseFile(fuente, destino, &motivo);
    // A category written over is a new file under the old name.
    if (copiado)
        SoltarConexionesGuardadas();
    if (!copiado)
        platform::MsgBox(QStringLiteral("ERROR: No se pudo copiar ") + origen + QStringLiteral(" a ") + nuevo
                             + QStringLiteral(", ") + kCrLf + motivo,
                         16, kTituloCrear);
    return copiado;
}

// Only the contacts of the new copy go; its other tables keep the source's
// rows, and the source is never opened for this.
void FrmCntIdForm::VaciarContactos(const QString& nuevo)
{
    CerrarBaseCategoria();
    try {
        AbrirBase(GL_DBCategoria, nuevo, QStringLiteral("Ids"));
        if (!GL_DBCategoria.isSet())
            throw db::DbError(3024, nuevo);
        GL_DBCategoria.execute(QStringLiteral("Delete From DContactos"));
    } catch (const db::DbError& e) {
        MostrarErrorBase(qint16(e.number()), nuevo);
    }
    CerrarBaseCategoria();
}

// A create that did not happen: the source current again and shown as when
// it was selected; the contacts form's data source as it was.
void FrmCntIdForm::CopiaNoCompletada(const QString& origen, const QString& nuevo)
{
    GL_Categoria = origen;
    GL_CategoriaAnterior = origen;
    LblOperacion->setText(QStringLiteral("No se completo la Copia de ") + nuevo + QStringLiteral(" como Nueva Categoría."));
    if (platform::DataControl* datos = datosContactos();
        datos && !datos->Database().isOpen() && !EdicionAbiertaEn(contactos()))
        skipOnError([&] { datos->Refresh(); });
    if (!File1->FileName().isEmpty())
        File1_Click();
    else
        skipOnError([&] { ReabrirCategoria(); });
}

// ---- deleting -----------------------------------------------------------------------------

void FrmCntIdForm::RechazarBorrado()
{
    platform::MsgBox(QStringLiteral("ERROR:No se puede eliminar <General.mdb> o una categoría que estaba Activa., "), 16,
                     QStringLiteral("Error al Borrar una categoría...."));
}

void FrmCntIdForm::CmdKill_Click()
{
    GL_CategoriaAnterior = GL_Categoria;
    CerrarBaseControl(DtAgendaO.data());
    CerrarBase(GL_DBCategoria);
    LiberarConsulta(GL_RsDContactos);
    const QString archivo = File1->FileName();
    if (archivo.isEmpty())
        return;
    // The file the contacts form shows, or any window holds open, stays.
    const QString ruta = rutaSeleccionada();
    platform::DataControl* datos = datosContactos();
    const bool delFormulario = datos && MismoArchivo(datos->DatabaseName(), ruta);
    if (archivo.toUpper() == QLatin1String("GENERAL.MDB") || delFormulario || ArchivoDeCategoriaEnUso(ruta)) {
        RechazarBorrado();
        File1_Click();
        return;
    }
    TxtPath->setText(ruta);
    GL_Respuesta = ConfirmarEliminacion(NombreCategoria(archivo));
    if (GL_Respuesta == platform::vbYes) {
        if (!BorrarArchivoCategoria(ruta)) {
            RechazarBorrado();
            File1_Click();
            return;
        }
        ListarCategorias(File1);
        CmdActivar->setEnabled(false);
        CmdCopiarId->setEnabled(false);
    }
    // The second entry is shown, or the only one left.
    const int entrada = std::min(1, File1->ListCount() - 1);
    if (entrada < 0) {
        Activar();
        return;
    }
    {
        const QSignalBlocker quieto(File1);
        File1->setListIndex(entrada);
    }
    File1_Click();
}
