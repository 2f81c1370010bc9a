// The viewer's groups of thumbnails, its paging, the slide show and the
// file operations on the current picture.
#include "accessories/FrmLibImgVisor.h"

#include "accessories/FrmLibImgVer.h"
#include "accessories/ModProced_imagenes.h"
#include "accessories/visor_grupos.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using platform::tw;

namespace {

// The design's thumbnail area and the inside of the window it belongs to.
constexpr int kAreaAncho = 6615, kAreaAlto = 5895, kDisenoAncho = 11520, kDisenoAlto = 6735;

} // namespace

// Grows the thumbnail list on demand until slot k exists, then returns that slot. Each new slot is
// a stretched, boxed picture with a read-only name line under it, both children of FrameImgs. Both
// stay hidden until CargarGrupo places and shows them, so asking for slot 5 on a list of 3 creates
// slots 3, 4 and 5.
FrmLibImgVisorForm::Miniatura& FrmLibImgVisorForm::miniatura(int k)
{
    while (m_miniaturas.size() <= k) {
        const int i = m_miniaturas.size();
        Miniatura m;
        m.imagen = new platform::PictureBox(FrameImgs);
        // Names carry the slot's index, so each slot's picture and name line can be told apart by
        // object name.
        m.imagen->setObjectName(platform::elementName(QStringLiteral("Image1"), i));
        m.imagen->setStretch(true);
        m.imagen->setFrameShape(QFrame::Box);
        m.imagen->resize(tw(kAnchoMiniatura), tw(kAltoMiniatura));
        m.imagen->setToolTip(QStringLiteral("<Click> Selecciona la imagen inicio para las vistas ampliadas,"
                                            "<DblClick> Amplia la imagen"));
        m.imagen->setCursor(Qt::PointingHandCursor);
        // Mouse events on the thumbnail go through this form's event filter rather than through
        // signals.
        m.imagen->installEventFilter(this);
        m.imagen->hide();
        m.nombre = new QLineEdit(FrameImgs);
        m.nombre->setObjectName(platform::elementName(QStringLiteral("TxtImgName"), i));
        m.nombre->setFrame(false);
        m.nombre->setReadOnly(true);
        m.nombre->resize(tw(kAnchoMiniatura), tw(285));
        QFont letra(QStringLiteral("Arial"));
        letra.setPointSizeF(6.75);
        m.nombre->setFont(letra);
        m.nombre->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); background: white;"));
        m.nombre->hide();
        m_miniaturas << m;
    }
    return m_miniaturas[k];
}

// Counts the slots on show: CargarGrupo hides every slot first, so only the current group's slots
// are counted.
int FrmLibImgVisorForm::miniaturasVisibles() const
{
    int n = 0;
    for (const Miniatura& m : m_miniaturas)
        if (m.imagen && !m.imagen->isHidden())
            ++n;
    return n;
}

QString FrmLibImgVisorForm::rutaDe(int indice) const { return RutaEnCarpeta(File1->Path(), File1->List(indice)); }

// Size is shown in kilobytes: a 2048-byte file passes 2.0 to FormatearDecimal.
QString FrmLibImgVisorForm::textoArchivo(const QString& ruta) const
{
    const QFileInfo info(ruta);
    return info.fileName() + QStringLiteral(" (") + FormatearDecimal(double(info.size()) / 1024.0)
           + QStringLiteral(" Kb)");
}

// A ListIndex of -1 means nothing is selected, and the path and label keep what they showed.
void FrmLibImgVisorForm::File1_Cambio()
{
    const int i = File1->ListIndex();
    if (i < 0)
        return;
    const QString ruta = rutaDe(i);
    TxtImgPath->setText(ruta);
    LblFile->setText(textoArchivo(ruta));
}

// Index -1 makes the next group start at file 0, and a zero counter leaves the previous-group
// button off.
void FrmLibImgVisorForm::Refrescar()
{
    File1->setListIndex(-1);
    m_contador = 0;
    CargarGrupo();
}

void FrmLibImgVisorForm::habilitarComandos(bool hay)
{
    for (QToolButton* b : {CmdCopiar.data(), CmdGuardar.data(), CmdEMail.data(), CmdBorrar.data(), CmdSlide.data()})
        b->setEnabled(hay);
    // Chooser mode has no opener: the paste stays off.
    CmdPegar->setEnabled(false);
}

// Shows the files that fit in the area, starting after File1's current ListIndex. While loading,
// it walks ListIndex onto each file shown, so afterwards ListIndex rests on the group's last file,
// and the Next/Previous handlers work from that and from m_primero. It also fills the preview, the
// progress bar, the count label and the enabled state of the commands.
void FrmLibImgVisorForm::CargarGrupo()
{
    const int total = File1->ListCount();
    GL_RutaImagenes = File1->Path();
    LblFile->clear();
    TxtImgPath->setText(File1->Path());
    PrgrBar->setMin(0);
    if (total == 0) {
        // The caption names no file: the preview keeps none either.
        Image2->Clear();
        PrgrBar->setValue(0);
        habilitarComandos(false);
        LblNFiles->setText(QStringLiteral("Sin Imagenes para mostrar ..."));
    } else {
        PrgrBar->setMax(total);
        PrgrBar->setValue(0);
        habilitarComandos(true);
        LblNFiles->setText(QStringLiteral("Cargando Imagenes ..."));
        // Repaints so that the loading caption shows before the thumbnails are read.
        Refresh();
    }
    // Every slot is hidden, but slot 0 keeps its picture, name and path until the loop below
    // overwrites them.
    for (int k = 0; k < m_miniaturas.size(); ++k) {
        Miniatura& m = m_miniaturas[k];
        m.imagen->hide();
        m.nombre->hide();
        if (k > 0) {
            m.imagen->Clear();
            m.nombre->clear();
            m.ruta.clear();
            m.indice = -1;
        }
    }
    m_primero = File1->ListIndex() + 1;
    // The area grows with the window beyond its design size: a window 1000 twips wider than 11520
    // gives an area 7615 wide.
    const int anchoArea = kAreaAncho + m_ancho - kDisenoAncho, altoArea = kAreaAlto + m_alto - kDisenoAlto;
    const GrupoVisor grupo = CalcularGrupo(anchoArea, altoArea, total, m_primero);
    for (int k = 0; k < grupo.lugares.size(); ++k) {
        const int indice = m_primero + k;
        // The bar and ListIndex move with each file, so both end on the last file placed.
        PrgrBar->setValue(indice);
        File1->setListIndex(indice);
        Miniatura& m = miniatura(k);
        const QPoint lugar = grupo.lugares[k];
        m.imagen->move(tw(lugar.x()), tw(lugar.y()));
        // The name line sits directly under its picture, kAltoMiniatura twips lower.
        m.nombre->move(tw(lugar.x()), tw(lugar.y() + kAltoMiniatura));
        m.imagen->show();
        m.nombre->show();
        m.nombre->setText(File1->List(indice));
        m.indice = indice;
        m.ruta = rutaDe(indice);
        // A file that is no picture keeps an empty thumbnail and its name.
        // The preview follows every file, so that it ends on the one the
        // caption names, saying so when that one cannot be shown.
        if (!m.imagen->LoadPicture(m.ruta))
            m.imagen->Clear();
        MostrarImagenDe(Image2, m.imagen->Picture(), m.ruta);
    }
    // Next starts from whether the group filled its area, and is switched off again below when the
    // group reaches the last file.
    CmdSig->setEnabled(grupo.lleno);
    if (total > 0) {
        // For example, ultimo() 29 with 100 files gives "30 de 100 Imagenes" at 30 %.
        const int cuenta = grupo.ultimo() + 1;
        if (!grupo.lugares.isEmpty())
            TxtImgPath->setText(m_miniaturas[grupo.lugares.size() - 1].ruta);
        if (File1->ListIndex() >= 0)
            LblFile->setText(textoArchivo(rutaDe(File1->ListIndex())));
        LblNFiles->setText(QString::number(cuenta) + QStringLiteral(" de ") + QString::number(total)
                           + QStringLiteral(" Imagenes") + QStringLiteral(" (")
                           + FormatearDecimal(double(cuenta) / total * 100.0) + QStringLiteral(" %)"));
        if (cuenta == PrgrBar->Max()) {
            PrgrBar->setValue(PrgrBar->Max());
            CmdSig->setEnabled(false);
        }
    }
    // Previous is offered only after at least one Next has moved the counter above zero.
    CmdAnt->setEnabled(m_contador >= 1);
    CmdSig->setFocus();
}

// Stepping one back makes the next group begin on the file the last group ended with. With files 0
// to 29 shown, ListIndex 29 becomes 28, and m_primero becomes 29.
void FrmLibImgVisorForm::CmdSig_Click()
{
    File1->setListIndex(File1->ListIndex() - 1);
    ++m_contador;
    CargarGrupo();
}

// Moves the start 69 places before the current first file, clamped to the list start. With
// m_primero 100, ListIndex becomes 30 and the group starts at 31; with m_primero 50, it starts at
// 0.
void FrmLibImgVisorForm::CmdAnt_Click()
{
    const int actual = m_primero - 70;
    File1->setListIndex(actual < 0 ? -1 : actual);
    --m_contador;
    CargarGrupo();
}

void FrmLibImgVisorForm::CmdRefresh_Click() { Refrescar(); }

// ---- thumbnails and preview ----------------------------------------------------------------

void FrmLibImgVisorForm::Image1_MouseUp(int k, int button)
{
    // A slot index outside the list is ignored.
    if (k < 0 || k >= m_miniaturas.size())
        return;
    const Miniatura& m = m_miniaturas[k];
    registrar(m.imagen, m.ruta);
    HabilitarItemImagen(8, false);
    HabilitarItemImagen(3, false);
    // Button 1 makes this picture the preview, the selection and the source for a later paste;
    // button 2 opens the context menu on its path.
    if (button == 1) {
        MostrarImagenDe(Image2, m.imagen->Picture(), m.ruta);
        GL_ArchivoOrigen = m.ruta;
        File1->setListIndex(m.indice);
        TxtImgPath->setText(m.ruta);
        LblFile->setText(textoArchivo(m.ruta));
    } else if (button == 2) {
        MostrarMenuImagenesCon(m.ruta);
    }
}

void FrmLibImgVisorForm::Image1_DblClick(int k)
{
    if (k < 0 || k >= m_miniaturas.size())
        return;
    ampliar(m_miniaturas[k].imagen->Picture());
}

// A null picture goes to MostrarImagenAmpliada on this form; any other picture opens a new window
// of its own.
void FrmLibImgVisorForm::ampliar(const QPixmap& imagen)
{
    if (imagen.isNull()) {
        MostrarImagenAmpliada(this, imagen);
        return;
    }
    // Each enlargement is a window of its own, modeless, gone when it closes.
    auto* ventana = new FrmLibImgVerForm;
    ventana->LK_MDIForm = LK_MDIForm;
    ventana->LK_Form = this;
    ventana->LK_SlideShow = false;
    ventana->ponerImagen(imagen);
    ventana->setCaption(QStringLiteral("Ver Imagen: ") + LblFile->text());
    // The window deletes itself once unloaded, so nothing else needs to own it.
    connect(ventana, &platform::Form::unloaded, ventana, &QObject::deleteLater);
    ventana->Show();
}

void FrmLibImgVisorForm::Image2_MouseUp(int button)
{
    // The preview is registered under the path in TxtImgPath, not under a thumbnail's path.
    registrar(Image2, TxtImgPath->text());
    HabilitarItemImagen(8, false);
    if (button == 1)
        ampliar(Image2->Picture());
}

// ---- slide show --------------------------------------------------------------------------

bool FrmLibImgVisorForm::presentandoDiapositivas() const { return m_slide && m_slide->isActive(); }

// The show starts at File1's selected file, so with no selection it ends at once. The shared
// single-picture window is reused. It is reopened in slide mode unless it is already loaded with
// GL_EstadoSlide at 1, and closed first if it is showing a single picture.
void FrmLibImgVisorForm::CmdSlide_Click()
{
    m_slidePos = File1->ListIndex();
    FrmLibImgVerForm& ver = FrmLibImgVer();
    if (GL_EstadoSlide != 1 || !ver.IsLoaded()) {
        if (ver.IsLoaded() && !ver.LK_SlideShow)
            ver.Unload();
        ver.LK_MDIForm = LK_MDIForm;
        ver.LK_Form = this;
        ver.LK_SlideShow = true;
        ver.Show();
    }
    // Each step waits for the single-picture window's Next or close,
    // looked at from the event loop: the show ends with this window too.
    if (!m_slide) {
        // Created once and kept: it polls every 40 ms for the viewer's answer.
        m_slide = new QTimer(this);
        m_slide->setInterval(40);
        connect(m_slide, &QTimer::timeout, this, [this] { pasoDiapositiva(); });
    }
    mostrarDiapositiva();
}

// A position outside the list stops the show. Otherwise the state is reset to 0, so the timer
// waits until the viewer sets 1 (next) or 2 (close).
void FrmLibImgVisorForm::mostrarDiapositiva()
{
    if (m_slidePos < 0 || m_slidePos >= File1->ListCount()) {
        terminarDiapositivas();
        return;
    }
    GL_EstadoSlide = 0;
    File1->setListIndex(m_slidePos);
    const QString ruta = rutaDe(m_slidePos);
    FrmLibImgVerForm& ver = FrmLibImgVer();
    // A picture that fails to load in either place does not stop the show.
    skipOnError([&] { ver.cargarImagen(ruta); });
    skipOnError([&] {
        if (!Image2->LoadPicture(ruta))
            MostrarImagenIlegible(Image2, ruta);
    });
    ver.setCaption(QStringLiteral("Viendo Imagen: ") + LblFile->text());
    ver.Refresh();
    m_slide->start();
}

// State 0 keeps waiting; 1 advances and wraps, so with 10 files position 9 goes to 0; 2 stops the
// timer.
void FrmLibImgVisorForm::pasoDiapositiva()
{
    if (GL_EstadoSlide == 2) {
        terminarDiapositivas();
    } else if (GL_EstadoSlide == 1) {
        ++m_slidePos;
        if (m_slidePos >= File1->ListCount())
            m_slidePos = 0;
        mostrarDiapositiva();
    }
}

void FrmLibImgVisorForm::terminarDiapositivas()
{
    if (m_slide)
        m_slide->stop();
}

// ---- file operations -----------------------------------------------------------------------

void FrmLibImgVisorForm::CmdBorrar_Click()
{
    // Deletes the file named in TxtImgPath, then reloads the group from the same first file, since
    // m_primero - 1 gives m_primero again.
    BorrarImagen(this, TxtImgPath->text());
    File1->setListIndex(m_primero - 1);
    CargarGrupo();
}

// The destination name is taken from File1's current file; m_mover false makes the paste keep the
// source.
void FrmLibImgVisorForm::CopiarCntxI()
{
    WS_ImgDest = File1->FileName();
    m_mover = false;
    HabilitarItemImagen(3, true);
}

// Same as copying, but m_mover true makes the paste remove the source.
void FrmLibImgVisorForm::MoverCntxI()
{
    WS_ImgDest = File1->FileName();
    m_mover = true;
    HabilitarItemImagen(3, true);
}

void FrmLibImgVisorForm::PegarCntxI()
{
    // A picture pasted onto itself is refused, and a move deletes the
    // source only once the copy is whole.
    if (CopiarArchivoImagen(GL_ArchivoOrigen, GL_ArchivoDestino + WS_ImgDest) && m_mover)
        QFile::remove(GL_ArchivoOrigen);
    // Whether or not the copy worked, the view goes back to the first group.
    Refrescar();
}
