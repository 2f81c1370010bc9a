/*
 * Shows one picture stretched over a sizable window, with a Next button kept in its lower right
 * corner. Callers supply the picture through ponerImagen or cargarImagen, and both load the window
 * first. The window talks to the slide show only through GL_EstadoSlide: Next and Enter set it to
 * 1, and any unload sets it to 2. Escape and a double-click on the picture unload the window.
 */
#include "accessories/FrmLibImgVer.h"

#include "accessories/ModProced_imagenes.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>

using platform::tw;

FrmLibImgVerForm::FrmLibImgVerForm() : Form(QStringLiteral("FrmLibImgVer"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setCaption(QStringLiteral("Ver Imagen"));
    setDesignSize(8670, 7470);
    // Key preview lets Form_KeyDown see Enter and Escape before the focused control does.
    setKeyPreview(true);
}

void FrmLibImgVerForm::createControls(QWidget* w)
{
    Image1 = new platform::PictureBox(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setGeometry(tw(0, 0, 8655, 7455));
    Image1->installEventFilter(this);

    CmdSeguir = new QToolButton(w);
    CmdSeguir->setObjectName(QStringLiteral("CmdSeguir"));
    CmdSeguir->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    CmdSeguir->setToolTip(QStringLiteral("Pasa a la siguiente imagen de la lista"));
    CmdSeguir->setCursor(Qt::PointingHandCursor);
    CmdSeguir->setGeometry(tw(8250, 7050, 375, 375));
    // Hidden here; Form_Load shows it only when LK_SlideShow is set.
    CmdSeguir->hide();
    connect(CmdSeguir, &QToolButton::clicked, this, [this] { CmdSeguir_Click(); });
}

void FrmLibImgVerForm::Form_Load()
{
    skipOnError([&] {
        // Puts the window at the main window's lower right corner, 200 twips in from the right and
        // 600 up from the bottom, clamped to 0 when the viewer is larger than the main window.
        if (auto* mdi = qobject_cast<platform::Form*>(LK_MDIForm); mdi && mdi->IsLoaded())
            Move(qMax(0, mdi->Left() + mdi->Width() - Width() - 200), qMax(0, mdi->Top() + mdi->Height() - Height() - 600));
    });
    CmdSeguir->setVisible(LK_SlideShow);
}

void FrmLibImgVerForm::Form_Resize()
{
    QWidget* w = windowIfLoaded();
    if (!w || WindowState() == platform::vbMinimized)
        return;
    // The picture fills the window and the Next button keeps to its lower
    // right corner, whatever size the user gives it.
    Image1->setGeometry(0, 0, w->width(), w->height());
    const int lado = CmdSeguir->width();
    // The button keeps 45 twips from the right and bottom edges. raise keeps it above the picture,
    // which now covers the whole window.
    CmdSeguir->move(w->width() - lado - tw(45), w->height() - lado - tw(45));
    CmdSeguir->raise();
}

void FrmLibImgVerForm::ponerImagen(const QPixmap& imagen)
{
    Load();
    Image1->setPicture(imagen);
}

// Returns false when the file cannot be shown; the window is loaded either way.
bool FrmLibImgVerForm::cargarImagen(const QString& ruta)
{
    Load();
    if (Image1->LoadPicture(ruta))
        return true;
    // The picture before must not stand for this one.
    MostrarImagenIlegible(Image1, ruta);
    return false;
}

void FrmLibImgVerForm::CmdSeguir_Click() { GL_EstadoSlide = 1; }

void FrmLibImgVerForm::Image1_DblClick() { Unload(); }

void FrmLibImgVerForm::Form_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == 27) {
        // keyCode is set to 0 once the key is handled, so it is consumed here.
        keyCode = 0;
        Unload();
    } else if (keyCode == 13) {
        keyCode = 0;
        CmdSeguir_Click();
    }
}

void FrmLibImgVerForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // 2 tells the slide show that the window is gone, however it was closed.
    GL_EstadoSlide = 2;
}

bool FrmLibImgVerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    return Form::eventFilter(watched, event);
}
