#include "communications/FrmIconWeb.h"

#include "communications/FrmSysWeb.h"
#include "frame/ModCerrar.h"
#include "frame/ModMenus.h"
#include "platform/db/dberror.h"
#include "platform/forms/focus.h"
#include "shared/FrmLibTablas.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace {

const QString kSitio = QStringLiteral("http://www.");

// Addresses are kept and opened without their leading "www.".
QString sinWww(const QString& direccion)
{
    return direccion.startsWith(QLatin1String("www.")) ? direccion.mid(4) : direccion;
}

} // namespace

FrmIconWebForm::FrmIconWebForm() : Form(QStringLiteral("FrmIconWeb"))
{
    setKind(Kind::MdiChild);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Web - "));
    setDesignSize(9120, 7860);
}

void FrmIconWebForm::Form_Load()
{
    // Each step is guarded separately, so a failed move does not stop the database from being
    // opened.
    skipOnError([&] { Move(200, 400); });
    // The handle may belong to a category left since; take one of the
    // current category's.
    skipOnError([] {
        GL_DBCategoria = db::Database();
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsTFavoritos, QStringLiteral("TFavoritos"));
    });
    setCaption(QStringLiteral("Web - ") + QStringLiteral("Internet Personalizado"));
    OcultarMnuEdicion();
    OcultarMnuUtilidades();
    OcultarMnuHerramientas();
}

void FrmIconWebForm::Form_Activate()
{
    // Back from the picture chooser (or from any other window) in the
    // middle of editing a tile: the tile is left as the user had it.
    if (!IsLoaded() || editandoMosaico())
        return;
    Reiniciar();
}

bool FrmIconWebForm::editandoMosaico() const
{
    // A tile is disabled only while another tile is selected, so any disabled tile means editing
    // is in progress.
    for (int n = 1; n <= kMosaicos; ++n)
        if (ImgWeb[n] && !ImgWeb[n]->isEnabled())
            return true;
    return false;
}

void FrmIconWebForm::Reiniciar()
{
    // The address combo is refilled from the recordset before the tiles, so both show the same
    // rows.
    skipOnError([&] { LlenarLista(CmbFavoritos, GL_RsTFavoritos, 0, true); });
    CargarFavoritos();
    // The first address becomes the edit text; with no favourites the text is cleared.
    CmbFavoritos->setEditText(CmbFavoritos->count() > 0 ? CmbFavoritos->itemText(0) : QString());
    // TxtIndice goes back to 1, so seleccionado reports tile 1 until another tile is clicked.
    TxtIndice->setText(QStringLiteral("1"));
    CmdFijar->setText(QStringLiteral("Fijar Nvo.Icono"));
    for (QPushButton* b : {CmdSelecc.data(), CmdFijar.data(), CmdQuitar.data()})
        b->setEnabled(false);
    // Salir becomes the cancel button again, since editing moves the default button to Seleccionar
    // or Fijar.
    setCancelButton(CmdSalir);
    for (int n = 1; n <= kMosaicos; ++n) {
        ImgWeb[n]->setEnabled(true);
        TxtURL[n]->setReadOnly(true);
    }
    TxtURL[1]->setFocus();
    TxtURL[1]->selectAll();
    windowIfLoaded()->update();
}

void FrmIconWebForm::CargarFavoritos()
{
    db::Recordset& rs = GL_RsTFavoritos;
    // Without an open recordset the tiles are left as they are rather than emptied.
    if (!rs.isSet())
        return;
    // A tile whose site left the table is empty again.
    for (int n = 1; n <= kMosaicos; ++n)
        vaciarMosaico(n);
    skipOnError([&] { rs.MoveFirst(); });
    // Each record is read in its own guarded step, so one bad record is skipped instead of ending
    // the loop; a failing MoveNext ends it.
    for (bool fin = false; !fin;) {
        skipOnError([&] {
            const QString imagen = rs.Fields(2).Value().toString();
            // Field 2 is the picture path. A path of two characters or fewer fills no tile.
            if (imagen.size() <= 2)
                return;
            const int n = rs.Fields(1).Value().toInt();
            // Field 1 is the tile position. A value such as 0 or 13 is skipped, so ImgWeb and
            // TxtURL are never indexed past their ends.
            if (n < 1 || n > kMosaicos)
                return;
            // A picture that cannot be read leaves the tile as it was.
            ImgWeb[n]->LoadPicture(imagen);
            TxtURL[n]->setText(rs.Fields(0).Value().toString());
            TxtURL[n]->setCursorPosition(0); // a long address shows its start
        });
        try {
            rs.MoveNext();
            fin = rs.Eof();
        } catch (...) {
            fin = true;
        }
    }
}

void FrmIconWebForm::ImgWeb_DblClick(int n)
{
    // Addresses under three characters count as an empty tile and open nothing.
    if (TxtURL[n]->text().size() < 3)
        return;
    TxtURL[n]->setText(sinWww(TxtURL[n]->text()));
    abrirSitio(TxtURL[n]->text());
    // Opening a site ends any tile selection and enables every tile again.
    terminarEdicion();
}

void FrmIconWebForm::ImgIra_Click(int n) { ImgWeb_DblClick(n); }

void FrmIconWebForm::terminarEdicion()
{
    for (int k = 1; k <= kMosaicos; ++k)
        ImgWeb[k]->setEnabled(true);
    for (QPushButton* b : {CmdSelecc.data(), CmdFijar.data(), CmdQuitar.data()})
        b->setEnabled(false);
}

void FrmIconWebForm::CmdCnx_Click()
{
    const QString direccion = sinWww(CmbFavoritos->currentText());
    CmbFavoritos->setEditText(direccion);
    abrirSitio(direccion);
}

void FrmIconWebForm::abrirSitio(const QString& direccion)
{
    // Whatever the stored address begins with, the site is opened on www.
    skipOnError([&] { MostrarSitioWeb(kSitio + direccion); });
}

void FrmIconWebForm::CmdFavoritos_Click()
{
    skipOnError([] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsTFavoritos, QStringLiteral("TFavoritos"));
    });
    {
        // The editor is owned by this block, so it is destroyed only after the modal Show has
        // returned and Unload has run.
        auto editor = std::make_unique<FrmLibTablas>();
        editor->LK_Titulo = QStringLiteral("TABLA DE FAVORITOS");
        editor->LK_Tabla = QStringLiteral("TFavoritos");
        editor->LK_TitCols = {QStringLiteral("Direccion Web"), QStringLiteral("Posicion"),
                              QStringLiteral("Ubicacion de la Imagen")};
        skipOnError([&] { editor->Show(platform::vbModal); });
        skipOnError([&] { editor->Unload(); });
    }
    // The editor may have changed, moved or removed any site: a tile left
    // half edited gives way, and the tiles and the list show the table as
    // it now is.
    cancelarPendiente();
    skipOnError([] {
        if (GL_RsTFavoritos.isSet())
            GL_RsTFavoritos.Requery();
    });
    // The window may have been unloaded while the editor was open; only a loaded one is rebuilt.
    if (IsLoaded())
        Reiniciar();
}

void FrmIconWebForm::CmdSalir_Click()
{
    cancelarPendiente();
    Unload();
}

void FrmIconWebForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // Any AddNew or Edit still pending is cancelled before the category base is closed.
    cancelarPendiente();
    CerrarBaseCategoria();
}

bool FrmIconWebForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button presses, releases and double-clicks are handled here; every other event
    // goes on to the base filter.
    const QEvent::Type tipo = event->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick)
        return Form::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return Form::eventFilter(watched, event);
    // The spreadsheet icon acts on release, like a button, and the event is consumed.
    if (watched == ImgTFavoritos && tipo == QEvent::MouseButtonRelease) {
        CmdFavoritos_Click();
        return true;
    }
    for (int n = 1; n <= kMosaicos; ++n) {
        if (watched == ImgWeb[n]) {
            // A press selects the tile and a double-click opens its site. All three mouse events
            // are consumed, so the picture box itself never receives them.
            if (tipo == QEvent::MouseButtonPress)
                ImgWeb_Click(n);
            else if (tipo == QEvent::MouseButtonDblClick)
                ImgWeb_DblClick(n);
            return true;
        }
        // A release in the address box selects its tile but returns false, so the line edit still
        // places its cursor. ImgWeb_Click leaves a tile that is already being edited alone.
        if (watched == TxtURL[n] && tipo == QEvent::MouseButtonRelease) {
            ImgWeb_Click(n);
            return false;
        }
        if (watched == ImgIra[n] && tipo == QEvent::MouseButtonRelease) {
            ImgIra_Click(n);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
