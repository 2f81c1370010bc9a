/*
 * Backs up and restores two databases, the current category's and the main administration one, by
 * copying each to or from a file the user picks. realizar drives both directions: it asks about
 * the category, walks its records to fill the progress bar, lets the user choose a file and copies
 * through copiar, then does the same for the main database. It ends with terminar, or with
 * interrumpir after a failure. copiar closes the global database handles and turns each result of
 * CopiarBaseVerificada into success or a message through fallar. The members copiado_ and
 * categoriaHecha_ tell decirLoHecho which databases were really copied.
 */
#include "accessories/FrmCopiaBase.h"

#include "accessories/copia_verificada.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModCerrar.h"
#include "frame/ModForms.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using platform::tw;

namespace {

// Offers only files of the backup type, the same filter for saving and opening.
const QString kFiltro = QStringLiteral("Bases de Datos Access p/TALVEN(*.mdb)|*.mdb|");
const QString kPrincipal = QStringLiteral("DBTalven15.mdb");
const QString kCRLF = QStringLiteral("\r\n");

// The live file of a database as the engine finds it (letter case
// resolved), so a restore replaces that file and never adds a second one.
QString archivoVivo(const QString& carpeta, const QString& archivo)
{
    // For example "Dbase" and "DBTalven15.mdb" give that file inside the program folder, under
    // whatever letter case it has on disk.
    return db::resolveCaseInsensitive(QDir(CarpetaPrograma()).filePath(carpeta + QLatin1Char('/') + archivo));
}

// The name a backup is written under and looked for by: the database's
// name with the type the dialogs offer. The save dialog would add that type
// to a bare category name anyway, so the restore proposes the name with it,
// or it would look for a file the copy never wrote.
QString nombreCopia(const QString& nombre)
{
    // The type is matched in any letter case: "Ventas" becomes "Ventas.mdb", while
    // "DBTalven15.mdb" or "X.MDB" stay as they are.
    return nombre.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) ? nombre : nombre + QStringLiteral(".mdb");
}

// What the restore proposes in a folder: the name the copy writes, unless
// only a copy under the bare name lies there, as earlier versions wrote it.
QString origenPropuesto(const QString& carpeta, const QString& nombre)
{
    // With a name that already carries the type, copia equals nombre and the test below fails at
    // once, so the name is proposed unchanged.
    const QString copia = nombreCopia(nombre);
    const QDir dir(carpeta);
    // Example: in the home folder with no "Ventas.mdb" but a file named "Ventas", the bare
    // "Ventas" is proposed.
    if (copia != nombre && !QFileInfo::exists(dir.filePath(copia)) && QFileInfo(dir.filePath(nombre)).isFile())
        return nombre;
    return copia;
}

// Where the chosen file lies, named in the error messages.
QString carpetaDe(const QString& ruta)
{
    // A path that is empty still names a folder in the message: the home folder, where both
    // dialogs start.
    if (ruta.isEmpty())
        return QDir::homePath();
    return QFileInfo(ruta).absolutePath();
}

} // namespace

FrmCopiaBaseForm::FrmCopiaBaseForm() : Form(QStringLiteral("FrmCopiaBase"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Administracion de Bases de Datos p/TALVEN"));
    // The size is given in the units that tw converts, as are all the geometries in
    // createControls.
    setDesignSize(7080, 4185);
}

void FrmCopiaBaseForm::createControls(QWidget* w)
{
    // The two lambdas give each control its object name and a position converted by tw, so the
    // layout below reads as name, left, top, width, height.
    auto etiqueta = [&](const char* nombre, int l, int t, int ancho, int alto) {
        auto* e = new QLabel(w);
        e->setObjectName(QLatin1String(nombre));
        e->setGeometry(tw(l, t, ancho, alto));
        return e;
    };
    auto boton = [&](const char* nombre, const QString& texto, int l, int t, int ancho, int alto) {
        auto* b = new QPushButton(texto, w);
        b->setObjectName(QLatin1String(nombre));
        b->setGeometry(tw(l, t, ancho, alto));
        return b;
    };
    LblAplica = etiqueta("LblAplica", 120, 60, 6840, 555);
    QFont grande = LblAplica->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    LblAplica->setFont(grande);
    LblAplica->setAlignment(Qt::AlignCenter);
    LblAplica->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    ImgIcono = new platform::PictureBox(w);
    ImgIcono->setObjectName(QStringLiteral("ImgIcono"));
    ImgIcono->setGeometry(tw(240, 840, 720, 720));
    ImgIcono->setPicture(QIcon::fromTheme(QStringLiteral("drive-harddisk")).pixmap(48));

    CmdCopiar = boton("CmdCopiar", QStringLiteral("&Copiar"), 1200, 720, 5640, 495);
    CmdRecuperar = boton("CmdRecuperar", QStringLiteral("&Recuperar"), 1200, 1320, 5640, 495);
    LblAccion = etiqueta("LblAccion", 120, 2040, 6840, 285);
    QFont negrita = LblAccion->font();
    negrita.setBold(true);
    LblAccion->setFont(negrita);
    LblPrgrBar = etiqueta("LblPrgrBar", 120, 2400, 6840, 285);
    PrgrBar = new platform::ProgressBar(w);
    PrgrBar->setObjectName(QStringLiteral("PrgrBar"));
    PrgrBar->setGeometry(tw(120, 2760, 6840, 255));
    PrgrBar->setTextVisible(false);
    CmdSalir = boton("CmdSalir", QStringLiteral("&Salir"), 5520, 3240, 1440, 495);

    // Enter runs the restore, and the cancel key runs CmdSalir_Click, which closes both databases
    // before unloading.
    setDefaultButton(CmdRecuperar);
    setCancelButton(CmdSalir);
    connect(CmdCopiar, &QPushButton::clicked, this, [this] { CmdCopiar_Click(); });
    connect(CmdRecuperar, &QPushButton::clicked, this, [this] { CmdRecuperar_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmCopiaBaseForm::Form_Load()
{
    MDITalvenForm& mdi = MDITalven();
    if (!mdi.IsLoaded())
        return;
    // The window is placed at a fixed offset from the main window's corner and is left where it is
    // when the main window is not loaded.
    skipOnError([&] { Move(mdi.Left() + 100, mdi.Top() + 680); });
}

void FrmCopiaBaseForm::Form_Activate()
{
    // An activation that arrives after the window closed (its widgets wait
    // for deletion) must not close everybody else's forms.
    if (!IsLoaded())
        return;
    skipOnError([&] {
        LblAplica->setText(GL_Categoria);
        // A record kept open holds its database: nothing is copied over it.
        if (!DescargarOtrosForms(this)) {
            Unload();
            return;
        }
        // The buttons are enabled again on every activation because terminar disables them once an
        // operation has finished.
        CmdCopiar->setEnabled(true);
        CmdRecuperar->setEnabled(true);
        CmdCopiar->setText(QStringLiteral("Copiar ") + GL_Categoria + QStringLiteral(" a Otro Disco o PC"));
        CmdRecuperar->setText(QStringLiteral("Recuperar ") + GL_Categoria + QStringLiteral(" desde Otro Disco o PC"));
    });
}

void FrmCopiaBaseForm::CmdCopiar_Click() { RealizarCopia(); }
void FrmCopiaBaseForm::CmdRecuperar_Click() { RealizarRecuperacion(); }

void FrmCopiaBaseForm::CmdSalir_Click()
{
    // The module that opened this window opens again afresh once it closes,
    // on the category current then (MostrarModalSinOtrosForms).
    skipOnError([] { CerrarBaseCategoria(); });
    // Both global handles are closed before unloading, so no open database remains for the module
    // that reopens.
    skipOnError([] { CerrarBasePrincipal(); });
    Unload();
}

// ---- steps shared by the copy and the restore ------------------------------------------

bool FrmCopiaBaseForm::preguntar(const QString& texto, const QString& titulo)
{
    // The answer also stays in the global GL_Respuesta; only a Yes returns true.
    GL_Respuesta = qint16(platform::MsgBox(texto, 4 + 32, titulo));
    return GL_Respuesta == platform::vbYes;
}

void FrmCopiaBaseForm::mostrarPaso(const QString& texto)
{
    LblPrgrBar->setText(texto);
    // The repaint makes the new text show before the long copy that follows blocks the window.
    Refresh();
}

void FrmCopiaBaseForm::CuentoRegistros(db::Recordset& LK_RS)
{
    skipOnError([&] {
        // The count is read only after the cursor has been to the last record and back to the
        // first.
        LK_RS.MoveLast();
        LK_RS.MoveFirst();
        const int total = LK_RS.RecordCount();
        PrgrBar->setMin(0);
        PrgrBar->setMax(total);
        while (!LK_RS.Eof()) {
            // AbsolutePosition counts from zero: with 250 records the label runs from "Registro: <
            // 1> ; de <250>" up to 250, and the bar reaches its maximum of 250 on the last record.
            const int posicion = LK_RS.AbsolutePosition() + 1;
            LblPrgrBar->setText(QStringLiteral("Registro: < ") + QString::number(posicion) + QStringLiteral("> ; de <")
                                + QString::number(total) + QStringLiteral(">"));
            PrgrBar->setValue(posicion);
            LK_RS.MoveNext();
        }
    });
}

void FrmCopiaBaseForm::contarCategoria()
{
    // Leaves GL_DBCategoria and GL_RsDContactos open after the count; CopiarCategoria and
    // RecuperarCategoria close the category again before choosing a file.
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    CuentoRegistros(GL_RsDContactos);
}

void FrmCopiaBaseForm::contarPrincipal()
{
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    AbrirConsulta(GL_DBPrincipal, GL_RsDAdmin, QStringLiteral("DAdmin"));
    CuentoRegistros(GL_RsDAdmin);
}

bool FrmCopiaBaseForm::copiar(const QString& origen, const QString& destino, const QStringList& tablas, Operacion op)
{
    const bool recuperando = op == Operacion::Recuperacion;
    // The file the user picked in the dialog is the origin of a restore and the destination of a
    // copy, so every message names that file.
    const QString elegido = recuperando ? origen : destino;
    GL_ArchivoOrigen = origen;
    GL_ArchivoDestino = destino;
    // Every handle is closed first: a connection left open on the live
    // file would go on reading and writing the file it replaced.
    CerrarBaseCategoria();
    CerrarBasePrincipal();
    // A window that refused to close may still write to the live file.
    if (platform::Form* abierta = recuperando ? otraVentanaAbierta() : nullptr) {
        // The window is named by its trimmed caption, or by its object name when the caption is
        // blank.
        const QString nombre = abierta->Caption().trimmed().isEmpty() ? abierta->Name() : abierta->Caption().trimmed();
        fallar(op,
               QStringLiteral("ERROR: No es posible realizar la Recuperación de esta base...") + kCRLF
                   + QStringLiteral("La ventana \"") + nombre
                   + QStringLiteral("\" sigue abierta y no pudo cerrarse; ciérrela y vuelva a intentar.") + kCRLF
                   + QStringLiteral("No se reemplazó nada; la base actual quedó como estaba."),
               carpetaDe(elegido));
        return false;
    }
    switch (CopiarBaseVerificada(origen, destino, tablas)) {
    case FalloCopia::Ninguno:
        // copiado_ is set only here, so a cancelled dialog, which never reaches copiar, leaves it
        // false and realizar records nothing as done.
        copiado_ = true;
        return true;
    case FalloCopia::MismoArchivo:
        fallar(op,
               QStringLiteral("ERROR: El archivo elegido es la misma base que se quiere reemplazar: ") + elegido + kCRLF
                   + QStringLiteral("Elija otro archivo; no se copió nada."),
               carpetaDe(elegido));
        return false;
    case FalloCopia::NoEsBaseValida:
        fallar(op,
               QStringLiteral("ERROR: El archivo ") + elegido + QStringLiteral(" no es una copia válida de esta base.")
                   + kCRLF + QStringLiteral("No se reemplazó nada; la base actual quedó como estaba."),
               carpetaDe(elegido));
        return false;
    // Both of these fall through to fallar with an empty motive, which picks the generic text for
    // the direction, naming the chosen file's folder.
    case FalloCopia::NoSeCopio:
    case FalloCopia::NoSeReemplazo:
        break;
    }
    fallar(op, QString(), carpetaDe(elegido));
    return false;
}

void FrmCopiaBaseForm::fallar(Operacion op, const QString& motivo, const QString& carpeta)
{
    // Resets the hourglass that realizar set before the message appears.
    platform::setScreenMousePointer(platform::vbDefault);
    QString texto = motivo;
    QString titulo;
    if (op == Operacion::Copia) {
        if (texto.isEmpty())
            texto = QStringLiteral("ERROR: No es posible realizar la Copia de esta base ...") + kCRLF
                    + QStringLiteral("No hay un dispositivo valido en (") + carpeta
                    + QStringLiteral("/) o no hay espacio suficiente.., verifique;");
        titulo = QStringLiteral("Error al Copiar la Categoría a otro Dispositivo....");
    } else {
        if (texto.isEmpty())
            texto = QStringLiteral("ERROR: No es posible realizar la Recuperación de esta base...") + kCRLF
                    + QStringLiteral("No se encuentra el archivo o no hay un dispositivo válido en (") + carpeta
                    + QStringLiteral("/)");
        titulo = QStringLiteral("Error al Recuperar una Categoría ....");
    }
    platform::MsgBox(texto, 16, titulo);
    CerrarBaseCategoria();
    CerrarBasePrincipal();
    // Every false return of copiar passes through here, so Salir, disabled by realizar, is usable
    // again before interrumpir runs.
    CmdSalir->setEnabled(true);
    CmdSalir->setFocus();
}

void FrmCopiaBaseForm::terminar(Operacion op, bool principalHecha)
{
    decirLoHecho(op, principalHecha, true);
    platform::setScreenMousePointer(platform::vbDefault);
    CmdCopiar->setEnabled(false);
    CmdRecuperar->setEnabled(false);
    CmdSalir->setEnabled(true);
    CmdSalir->setFocus();
}

void FrmCopiaBaseForm::interrumpir(Operacion op)
{
    // The bar returns to its minimum so that no count is left showing from the step that failed.
    PrgrBar->setValue(PrgrBar->Min());
    decirLoHecho(op, false, false);
}

// A person reads "Finalizada" as a backup made or the data back: it stands
// only where a file was copied, naming the one database done when the
// other was not, and the bold line above says which was left undone. Two
// lines, so that neither is cut off, however long the category's name.
void FrmCopiaBaseForm::decirLoHecho(Operacion op, bool principalHecha, bool completa)
{
    const bool copia = op == Operacion::Copia;
    const QString principal = QStringLiteral("la base de Administración");
    const QString no = copia ? QStringLiteral("No se copió ") : QStringLiteral("No se recuperó ");
    QString accion;
    // When both or neither database were done, accion stays empty and the bold label is cleared.
    if (categoriaHecha_ && !principalHecha)
        accion = no + principal + QStringLiteral("....");
    else if (!categoriaHecha_ && principalHecha)
        accion = no + GL_Categoria + QStringLiteral("....");
    QString paso;
    // Trace: a copy where the category succeeded and the main step failed gives accion "No se
    // copió la base de Administración...." and, because completa is false, "La Copia terminó: se
    // copió " plus the category name.
    if (!categoriaHecha_ && !principalHecha) {
        // A count shown for a step that copied nothing is no progress.
        PrgrBar->setValue(PrgrBar->Min());
        paso = copia ? QStringLiteral("La Copia terminó sin copiar ninguna base........")
                     : QStringLiteral("La Recuperación terminó sin recuperar ninguna base........");
    } else if (!completa) {
        paso = (copia ? QStringLiteral("La Copia terminó: se copió ") : QStringLiteral("La Recuperación terminó: se recuperó "))
               + GL_Categoria + QStringLiteral("........");
    } else {
        // Trace: a complete copy where only the category was done gives "Finalizada la Copia de "
        // plus the category name.
        paso = copia ? QStringLiteral("Finalizada la Copia") : QStringLiteral("Finalizada la Recuperación");
        if (!principalHecha)
            paso += QStringLiteral(" de ") + GL_Categoria;
        else if (!categoriaHecha_)
            paso += QStringLiteral(" de ") + principal;
        paso += QStringLiteral("........");
    }
    LblAccion->setText(accion);
    mostrarPaso(paso);
}

platform::Form* FrmCopiaBaseForm::otraVentanaAbierta() const
{
    // Forms are visited from last to first, skipping this window, the main window, FrmSysLogin and
    // FrmTaco; the first other loaded form is returned.
    for (platform::Form* f : platform::Forms.lastToFirst()) {
        const QString n = f->Name();
        if (f != this && f->IsLoaded() && n != QLatin1String("MDITalven") && n != QLatin1String("FrmSysLogin")
            && n != QLatin1String("FrmTaco"))
            return f;
    }
    return nullptr;
}

// ---- copy --------------------------------------------------------------------------------

void FrmCopiaBaseForm::RealizarCopia() { realizar(Operacion::Copia); }

// The copy and the restore take the same steps, with their own texts: the
// category after its question, then the main database after its own.
void FrmCopiaBaseForm::realizar(Operacion op)
{
    const bool copia = op == Operacion::Copia;
    // categoriaHecha_ is reset here so that decirLoHecho never reports a category copied by an
    // earlier run.
    categoriaHecha_ = false;
    bool principalHecha = false;
    // Salir stays disabled until fallar or terminar enables it again.
    CmdSalir->setEnabled(false);
    CerrarBaseCategoria();
    if (preguntar((copia ? QStringLiteral("ATENCION: Desea realizar la Copia de  ")
                         : QStringLiteral("ATENCION: Desea realizar la Recuperación de  "))
                      + GL_Categoria + QStringLiteral(" ?"),
                  copia ? QStringLiteral("Copiar Contactos") : QStringLiteral("Recuperar Contactos"))) {
        LblAccion->setText(copia ? QStringLiteral("Copiando Contactos....") : QStringLiteral("Recuperando Contactos...."));
        platform::setScreenMousePointer(platform::vbHourglass);
        mostrarPaso((copia ? QStringLiteral("Preparando la Copia de ") : QStringLiteral("Preparando la Recuperación de "))
                    + GL_Categoria + QStringLiteral(", Espere........"));
        contarCategoria();
        copiado_ = false;
        // A dialog cancelled by the user returns true with copiado_ false, so the run goes on to
        // the main database without counting the category as done.
        if (!(copia ? CopiarCategoria() : RecuperarCategoria())) {
            // A failure ends the run here: the main database is not offered, and interrumpir
            // reports whatever the category step did.
            interrumpir(op);
            return;
        }
        categoriaHecha_ = copiado_;
        CerrarBaseCategoria();
    }
    // This question is asked even when the category question was declined.
    if (preguntar(copia ? QStringLiteral("ATENCION: Desea realizar la Copia de la Base de Administración ahora ?")
                        : QStringLiteral("ATENCION: Desea realizar la Recuperación de la base de Administración ahora ?"),
                  copia ? QStringLiteral("Copiar Base de Administracion") : QStringLiteral("Recuperar Base de Administración"))) {
        contarPrincipal();
        copiado_ = false;
        if (!(copia ? CopiarPrincipal() : RecuperarPrincipal())) {
            interrumpir(op);
            return;
        }
        principalHecha = copiado_;
        CerrarBasePrincipal();
    }
    terminar(op, principalHecha);
}

bool FrmCopiaBaseForm::CopiarCategoria()
{
    CerrarBaseCategoria();
    const QString origen = db::resolveCaseInsensitive(GL_RutaBase);
    const QString destino = ElegirDestino(GL_Categoria);
    // An empty path means the dialog was cancelled; true lets realizar go on without calling
    // copiar.
    if (destino.isEmpty())
        return true;
    mostrarPaso(QStringLiteral("Copiando ") + GL_Categoria + QStringLiteral(", Espere........"));
    return copiar(origen, destino, TablasBaseCategoria(), Operacion::Copia);
}

bool FrmCopiaBaseForm::CopiarPrincipal()
{
    CerrarBasePrincipal();
    const QString origen = archivoVivo(QStringLiteral("Dbase"), kPrincipal);
    const QString destino = ElegirDestino(kPrincipal);
    if (destino.isEmpty())
        return true;
    mostrarPaso(QStringLiteral("Copiando Base de Administración , Espere........"));
    return copiar(origen, destino, TablasBasePrincipal(), Operacion::Copia);
}

QString FrmCopiaBaseForm::ElegirDestino(const QString& nombre)
{
    // The dialog belongs to the login window and is shared, so every property is set again on each
    // use.
    platform::CommonDialog& dialogo = FrmSysLogin().ComDial();
    dialogo.Filter = kFiltro;
    dialogo.FilterIndex = 1;
    // Choosing an existing file asks before overwriting it.
    dialogo.Flags = platform::CommonDialog::OverwritePrompt;
    dialogo.DefaultExt.clear();
    // The home folder stands in for the removable drive of old.
    dialogo.InitDir = QDir::homePath();
    // The proposal carries the type, so the file is saved under the same name that origenPropuesto
    // later looks for.
    dialogo.FileName = nombreCopia(nombre);
    dialogo.DialogTitle = QStringLiteral("Copiar: ") + nombre;
    dialogo.CancelError = false;
    // With CancelError false, a cancel only makes ShowSave return false, which the callers read as
    // nothing to copy.
    if (!dialogo.ShowSave())
        return QString();
    return dialogo.FileName;
}

// ---- restore -----------------------------------------------------------------------------

void FrmCopiaBaseForm::RealizarRecuperacion() { realizar(Operacion::Recuperacion); }

bool FrmCopiaBaseForm::RecuperarCategoria()
{
    CerrarBaseCategoria();
    // The live category file is the destination: a restore overwrites it with the chosen backup.
    const QString destino = db::resolveCaseInsensitive(GL_RutaBase);
    const QString origen = ElegirOrigen(GL_Categoria);
    if (origen.isEmpty())
        return true;
    mostrarPaso(QStringLiteral("Recuperando ") + GL_Categoria + QStringLiteral(", Espere........"));
    return copiar(origen, destino, TablasBaseCategoria(), Operacion::Recuperacion);
}

bool FrmCopiaBaseForm::RecuperarPrincipal()
{
    CerrarBasePrincipal();
    const QString destino = archivoVivo(QStringLiteral("Dbase"), kPrincipal);
    const QString origen = ElegirOrigen(kPrincipal);
    if (origen.isEmpty())
        return true;
    mostrarPaso(QStringLiteral("Recuperando base de Administración , Espere........"));
    return copiar(origen, destino, TablasBasePrincipal(), Operacion::Recuperacion);
}

QString FrmCopiaBaseForm::ElegirOrigen(const QString& nombre)
{
    platform::CommonDialog& dialogo = FrmSysLogin().ComDial();
    dialogo.Filter = kFiltro;
    dialogo.FilterIndex = 1;
    // Flags 0 drops the overwrite prompt that ElegirDestino set on the same shared dialog.
    dialogo.Flags = 0;
    // No type is added to what the user picks: a bare name is an earlier
    // version's copy.
    dialogo.DefaultExt.clear();
    dialogo.InitDir = QDir::homePath();
    // InitDir is set before this line because origenPropuesto checks which files exist in that
    // folder.
    dialogo.FileName = origenPropuesto(dialogo.InitDir, nombre);
    dialogo.DialogTitle = QStringLiteral("Recuperar: ") + nombre;
    dialogo.CancelError = false;
    if (!dialogo.ShowOpen())
        return QString();
    return dialogo.FileName;
}
