#pragma once
// The single-picture window: one picture stretched to fill a sizable
// window. The program-wide instance serves the viewer's slide show, with a
// Next button; the enlargements open instances of their own. Next and
// Enter ask the slide show for the following picture; closing the window in
// any way tells it the show is over.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/picturebox.h"

#include <QPixmap>
#include <QPointer>

class QToolButton;


class FrmLibImgVerForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_MDIForm MEMBER LK_MDIForm)
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(bool LK_SlideShow MEMBER LK_SlideShow)

public:
    FrmLibImgVerForm();

    QObject* LK_MDIForm = nullptr;
    QObject* LK_Form = nullptr;
    // Read when the window loads: the Next button shows only in a slide show.
    bool LK_SlideShow = false;

    void ponerImagen(const QPixmap& imagen);
    bool cargarImagen(const QString& ruta);
    platform::PictureBox* imagen() const { return Image1; }

    void CmdSeguir_Click();
    void Image1_DblClick();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<platform::PictureBox> Image1;
    QPointer<QToolButton> CmdSeguir;
};

TALVEN_DEFAULT_FORM(FrmLibImgVer, FrmLibImgVerForm)
