// What the contacts form shows of the current contact: the refresh after
// every move to another contact (links, action icons, index letter, birth
// date, position), the switches between card and edit frames and between
// photo and notes, the A-Z index, and today's summary windows.
#include "contacts/FrmAdmCnt.h"

#include "frame/ModForms.h"
#include "frame/ModTBarVinculados.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

namespace {

const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kGrisClaro(0xE0, 0xE0, 0xE0);

void fondo(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

// The two looks of an index letter: selected (pale yellow on dark blue
// text, sunken) or normal (white on navy, flat, as every letter starts).
void aspectoLetra(QLabel* letra, bool marcada)
{
    QPalette p = letra->palette();
    p.setColor(QPalette::Window, marcada ? QColor(255, 255, 192) : QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, marcada ? QColor(39, 32, 128) : QColor(255, 255, 255));
    letra->setPalette(p);
    letra->setProperty("Apariencia", marcada ? 0 : 1);
    letra->setFrameShadow(marcada ? QFrame::Sunken : QFrame::Plain);
}

} // namespace

// ---- after a move -------------------------------------------------------------------

void FrmAdmCntForm::DtAgenda_Reposition()
{
    if (refrescoSuspendido_ || !IsLoaded())
        return;
    skipOnError([&] {
        HabilitarVinculados(GL_DBPrincipal, QStringLiteral("DBTalven15"), LblAplica->text(), LblIdent->text(), *this);
    });
    skipOnError([&] { CmdUnDo->setEnabled(false); });
    skipOnError([&] { MostrarVinculo(); });
    skipOnError([&] { MostrarIconos(); });
    skipOnError([&] { MostrarLetraIndice(); });
    skipOnError([&] { MostrarCumple(); });
    mostrarPosicion();
}

// Linked to another contact or not: the link label's colour, and the
// captions and states of the link commands in the Edicion menu and in the
// drop-down of the consultations bar.
void FrmAdmCntForm::MostrarVinculo()
{
    skipOnError([&] { platform::setEnabled(menuEdicion(12), true); });
    skipOnError([&] { TBarCons->setButtonMenuEnabled(6, 1, true); });
    const bool vinculado = NombraContacto(LblIdentV->text());
    fondo(LblIdentV, vinculado ? kBlanco : kGrisClaro);
    const QString accion =
        vinculado ? QStringLiteral("ReVincular con otro Contacto") : QStringLiteral("Vincular con otro Contacto");
    skipOnError([&] {
        if (QObject* item = menuEdicion(12))
            item->setProperty("text", accion);
    });
    skipOnError([&] {
        if (QMenu* menu = TBarCons->buttonMenu(6); menu && !menu->actions().isEmpty())
            menu->actions().first()->setText(accion);
    });
    for (int i : {13, 14})
        skipOnError([&] { platform::setEnabled(menuEdicion(i), vinculado); });
    for (int i : {2, 3})
        skipOnError([&] { TBarCons->setButtonMenuEnabled(6, i, vinculado); });
}

void FrmAdmCntForm::MostrarIconos()
{
    for (int k = 0; k < Image4.size(); ++k)
        if (Image4[k] && etiquetaIcono_[k])
            Image4[k]->setVisible(etiquetaIcono_[k]->text().size() > 1);
}

// The letter of the surname's first character, when the index has it; a
// digit, an accent or a small letter leaves the letter selected before.
void FrmAdmCntForm::MostrarLetraIndice()
{
    const QString apellido = LblApellido->text();
    if (apellido.isEmpty())
        return;
    const QString inicial = apellido.left(1);
    for (int i = 0; i < LblIndice.size(); ++i) {
        if (LblIndice[i]->text() == inicial) {
            MarcarLetraIndice(i);
            return;
        }
    }
}

void FrmAdmCntForm::MostrarCumple()
{
    const db::Variant valor = DtAgenda->Recordset().Fields(QStringLiteral("AGE_CUMPLE")).Value();
    bool ok = false;
    const QDate fecha = valor.isNull() ? QDate() : valor.toDate(&ok);
    CmbCumple->setValue(ok && fecha.isValid() ? QVariant(fecha) : QVariant());
}

// ---- card and frames, photo and notes ---------------------------------------------------

void FrmAdmCntForm::MostrarVistaFicha(bool ficha)
{
    PicDatos->setVisible(ficha);
    if (ficha)
        PicDatos->raise();
    for (QGroupBox* marco : FrameDatos)
        marco->setVisible(!ficha);
    CmdMostrar->setVisible(!ficha);
    CmdNoMostrar->setVisible(ficha);
    CmdMostrar->setEnabled(true);
    CmdNoMostrar->setEnabled(true);
}

void FrmAdmCntForm::CmdNoMostrar_Click()
{
    MostrarVistaFicha(false);
    FrameDatos[2]->setEnabled(true);
    DBGrid0->view()->setFocus();
}

void FrmAdmCntForm::CmdMostrar_Click()
{
    MostrarVistaFicha(true);
    DBGrid0->view()->setFocus();
}

void FrmAdmCntForm::CmdMostrarFoto_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(TxtNotas0), static_cast<QWidget*>(LblAnotaciones),
                       static_cast<QWidget*>(CmdUnDo)})
        w->hide();
    LblUltActTitulo->show();
    LblUltAct->show();
    CmdMostrarFoto->hide();
    CmdOcultarFoto->show();
}

void FrmAdmCntForm::CmdOcultarFoto_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(TxtNotas0), static_cast<QWidget*>(LblAnotaciones),
                       static_cast<QWidget*>(CmdUnDo), static_cast<QWidget*>(LblUltActTitulo),
                       static_cast<QWidget*>(LblUltAct)})
        w->show();
    TxtNotas0->raise();
    CmdOcultarFoto->hide();
    CmdMostrarFoto->show();
}

void FrmAdmCntForm::CmdSwap_Click()
{
    DBGrid1->setVisible(DBGrid1->isHidden());
    DBGrid2->setVisible(DBGrid2->isHidden());
}

void FrmAdmCntForm::TabStrpDatos_Click()
{
    const int i = TabStrpDatos->SelectedItem() - 1;
    if (i >= 0 && i < FrameDatos.size())
        FrameDatos[i]->raise();
}

// The photo follows its path. A file that is gone, or is no picture, shows
// none, as a contact without a photo, and says so where the photo would
// be: the photo of the contact shown before must not pass for this one's.
void FrmAdmCntForm::TxtImgPath_Change()
{
    const QString ruta = TxtImgPath->text();
    if (ruta == rutaFoto_)
        return;
    rutaFoto_ = ruta;
    ImgCnt->Clear();
    if (ruta.isEmpty() || ImgCnt->LoadPicture(ruta))
        return;
    ImgCnt->setWordWrap(true);
    ImgCnt->setAlignment(Qt::AlignCenter);
    ImgCnt->setText(QFileInfo::exists(ruta) ? QStringLiteral("El archivo de la foto no se puede mostrar.")
                                            : QStringLiteral("Falta el archivo de la foto."));
}

// ---- the A-Z index --------------------------------------------------------------------

void FrmAdmCntForm::MarcarLetraIndice(int i)
{
    if (i < 0 || i >= LblIndice.size())
        return;
    aspectoLetra(LblIndice[i], true);
    if (i != letraMarcada_) {
        if (letraMarcada_ >= 0)
            aspectoLetra(LblIndice[letraMarcada_], false);
        letraMarcada_ = i;
    }
}

void FrmAdmCntForm::ResaltarLetraIndice(int i)
{
    if (i < 0 || i >= LblIndice.size())
        return;
    LblIndice[i]->setFrameShape(QFrame::NoFrame);
    if (i != letraResaltada_) {
        if (letraResaltada_ >= 0)
            LblIndice[letraResaltada_]->setFrameShape(QFrame::Box);
        letraResaltada_ = i;
    }
}

// The first contact, in the list's present order, whose surname is at or
// after the letter; the list keeps all its rows.
void FrmAdmCntForm::LblIndice_Click(int i)
{
    MarcarLetraIndice(i);
    skipOnError([&] {
        DtAgenda->Recordset().FindFirst(QStringLiteral("AGE_APELLIDO >= ") + TextoSQL(LblIndice[i]->text()));
    });
}

// ---- today's summary ----------------------------------------------------------------------

// The windows of today's activities, anniversaries and due items, each only
// when there is something of its kind today.
void FrmAdmCntForm::VerResumenDia() { MostrarVentanasDia(platform::today(), ventanaPrincipal()); }
