/*
 * Builds and runs the picture chooser: a framed drive list, folder list and image file list on the
 * left, a large stretched preview and a small icon-sized preview on the right, and four command
 * buttons. A drive change moves the folder list. A folder change repoints the file list, clears
 * both previews and writes the folder into the path box. A file click loads the picture into both
 * previews and writes its full path there. Pasting copies the path box into the TxtImgPath box of
 * the form in LK_Form and unloads. While active, the chooser registers itself and Image1 with the
 * main window, keeping the previous registration in m_formularioPrevio and m_controlPrevio so it
 * can be handed back on unload.
 */
#include "accessories/FrmLibImgSel.h"

#include "accessories/ModProced_imagenes.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

using platform::tw;

namespace {

// Semicolon-separated file pattern, given to the file list in Form_Load.
const QString kPatronImagenes = QStringLiteral("*.bmp;*.ico;*.jpg;*.gif");

// Creates a label child of padre at l,t in twips, ancho wide and always 240 twips tall; tw turns
// the twip rectangle into the geometry Qt needs.
QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int ancho)
{
    auto* e = new QLabel(texto, padre);
    e->setGeometry(tw(l, t, ancho, 240));
    return e;
}

// Every chooser button is 735 by 615 twips with a 24-pixel icon. QIcon::fromTheme gives an empty
// icon when the theme lacks the name, which leaves only the tooltip to tell the buttons apart.
QToolButton* botonImagen(QWidget* padre, const char* nombre, const char* icono, const QString& ayuda, int l, int t)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(QIcon::fromTheme(QLatin1String(icono)));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(ayuda);
    b->setGeometry(tw(l, t, 735, 615));
    return b;
}

} // namespace

// Fixed-border top-level window designed at 8955 by 4695 twips; the location frame built in
// createControls takes its left 5415 twips.
FrmLibImgSelForm::FrmLibImgSelForm() : Form(QStringLiteral("FrmLibImgSel"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Selección de Fotos o Imágenes"));
    setDesignSize(8955, 4695);
}

// The frame with the lists is built first, then the previews, then the buttons. Only Image1 gets
// this form as event filter, which is how its double-click and mouse release reach eventFilter;
// Image2 and the icon get none.
void FrmLibImgSelForm::createControls(QWidget* w)
{
    auto* marco = new QGroupBox(QStringLiteral("Ubicacion de la Imagen"), w);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(tw(0, 0, 5415, 4695));
    marco->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { background: rgb(224, 224, 224); color: rgb(0, 0, 128); "
                                        "font-weight: bold; }"));
    crearListas(marco);

    Image1 = new platform::PictureBox(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setToolTip(QStringLiteral("<DblClick> Amplia la imagen"));
    Image1->setGeometry(tw(5520, 120, 3375, 3015));
    Image1->installEventFilter(this);
    auto* vista = etiqueta(w, QStringLiteral("Vista como Icono"), 5520, 3240, 1815);
    vista->setObjectName(QStringLiteral("Label4"));
    vista->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Image2 = new platform::PictureBox(w);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setFrameShape(QFrame::Box);
    Image2->setGeometry(tw(5520, 3480, 1815, 615));
    auto* icono = new platform::PictureBox(w);
    icono->setObjectName(QStringLiteral("ImgIcono"));
    icono->setGeometry(tw(5520, 4200, 1440, 345));
    // ImgIcono is decoration only: a generic theme icon at 22 pixels, never tied to the chosen
    // file.
    icono->setPicture(QIcon::fromTheme(QStringLiteral("image-x-generic")).pixmap(22));
    crearBotones(w);
}

// Creates the lists and the path box inside the frame, then wires them: drive to folder, folder to
// files, and a click, double-click or Enter on the file list to preview or paste.
void FrmLibImgSelForm::crearListas(QWidget* marco)
{
    auto* unidad = etiqueta(marco, QStringLiteral("Unidad:"), 120, 360, 2535);
    unidad->setObjectName(QStringLiteral("Label1"));
    unidad->setAlignment(Qt::AlignCenter);
    unidad->setFrameShape(QFrame::Box);
    Drive1 = new platform::DriveList(marco);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(tw(120, 600, 2535, 315));
    etiqueta(marco, QStringLiteral("Directorio"), 120, 960, 2535)->setObjectName(QStringLiteral("Label2"));
    Dir1 = new platform::DirList(marco);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(tw(120, 1200, 2535, 3015));
    etiqueta(marco, QStringLiteral("Lista de Imagenes"), 2760, 360, 2535)->setObjectName(QStringLiteral("Label3"));
    File1 = new platform::FileList(marco);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(tw(2760, 600, 2535, 3600));
    TxtImgPath = new QLineEdit(marco);
    TxtImgPath->setObjectName(QStringLiteral("TxtImgPath"));
    TxtImgPath->setGeometry(tw(120, 4200, 5175, 405));

    connect(Drive1, &platform::DriveList::Change, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::DirList::Change, this, [this] { Dir1_Change(); });
    // The volume box says where the folder list stands, wherever it went.
    connect(Dir1, &platform::DirList::pathChanged, Drive1, &platform::DriveList::follow);
    // Called once now, so the drive box shows the folder list's starting volume before any
    // pathChanged arrives.
    Drive1->follow(Dir1->Path());
    connect(File1, &platform::FileList::Click, this, [this] { File1_Click(); });
    // A double-click pastes straight away, so it also closes the chooser.
    connect(File1, &platform::FileList::DblClick, this, [this] { CmdPegar_Click(); });
    connect(File1, &platform::FileList::KeyDown, this, [this](int keyCode, int) {
        // Key code 13 is Enter, which pastes just like a double-click.
        if (keyCode == 13)
            CmdPegar_Click();
    });
}

// The buttons sit in a two-by-two block. CmdSalir is registered as the form's cancel button.
void FrmLibImgSelForm::crearBotones(QWidget* w)
{
    CmdPegar = botonImagen(w, "CmdPegar", "edit-paste", QStringLiteral("Pega la Imagen al Formulario"), 7440, 3360);
    CmdCopiar = botonImagen(w, "CmdCopiar", "edit-copy", QStringLiteral("Copiar en el Portapapeles"), 8160, 3360);
    CmdGuardar = botonImagen(w, "CmdGuardar", "document-save-as", QStringLiteral("Grabar Como"), 7440, 3960);
    CmdSalir = botonImagen(w, "CmdSalir", "application-exit", QStringLiteral("Salir"), 8160, 3960);
    setCancelButton(CmdSalir);
    connect(CmdPegar, &QToolButton::clicked, this, [this] { CmdPegar_Click(); });
    connect(CmdCopiar, &QToolButton::clicked, this, [this] { CmdCopiar_Click(); });
    connect(CmdGuardar, &QToolButton::clicked, this, [this] { CmdGuardar_Click(); });
    connect(CmdSalir, &QToolButton::clicked, this, [this] { CmdSalir_Click(); });
}

// Each step has its own skipOnError wrapper rather than one wrapper around all four.
void FrmLibImgSelForm::Form_Load()
{
    skipOnError([&] { Move(0, 600); });
    skipOnError([&] {
        // The folder change runs when the folder list's folder changes.
        const QString antes = Dir1->Path();
        // setPath reports success. If it fails or lands on the same folder, the file list, path
        // box and previews are left as they were.
        if (Dir1->setPath(CarpetaBiblioteca(LK_DirFoto)) && Dir1->Path() != antes)
            Dir1_Change();
    });
    skipOnError([&] { File1->setPattern(kPatronImagenes); });
    skipOnError([&] {
        // A folder remembered from an earlier file click, if it still exists, overrides the
        // library folder in the file list only. Dir1 and the path box keep showing the library
        // folder.
        if (!GL_RutaImagenes.isEmpty() && QDir(GL_RutaImagenes).exists())
            File1->setPath(GL_RutaImagenes);
    });
}

// Does nothing before load. The previous registration is saved only when another form holds it, so
// activating the chooser a second time does not overwrite the saved owner with the chooser itself.
void FrmLibImgSelForm::Form_Activate()
{
    if (!IsLoaded())
        return;
    if (FormularioRegistrado() != this) {
        m_formularioPrevio = FormularioRegistrado();
        m_controlPrevio = ControlRegistrado();
    }
    RegistrarFormulario(this);
    RegistrarControl(Image1);
}

// The form the chooser was opened over is not activated again when the
// chooser goes (it never stopped being the main window's active child), so
// the menus are handed back to it here.
void FrmLibImgSelForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // If another form has already taken the registration, it is left alone rather than being
    // overwritten with the saved one.
    if (FormularioRegistrado() != this)
        return;
    RegistrarFormulario(m_formularioPrevio);
    RegistrarControl(m_controlPrevio);
}

// Moves the folder list to the chosen drive; on failure nothing changes. The path box is written
// after Dir1_Change, which has already put the same folder there.
void FrmLibImgSelForm::Drive1_Change()
{
    skipOnError([&] {
        if (Dir1->setPath(Drive1->Drive())) {
            Dir1_Change();
            TxtImgPath->setText(Dir1->Path());
        }
    });
}

void FrmLibImgSelForm::Dir1_Change()
{
    File1->setPath(Dir1->Path());
    TxtImgPath->setText(Dir1->Path());
    // Every folder change becomes the program-wide GL_CarpetaImagenes.
    GL_CarpetaImagenes = Dir1->Path();
    // The path box names a folder now: a picture left in the previews
    // would pass for the one chosen.
    Image1->Clear();
    Image2->Clear();
}

// Remembers the file list's folder in GL_RutaImagenes, which Form_Load reads on the next load, and
// joins that folder with the selected name. The path box gets the full path whether or not the
// picture loaded.
void FrmLibImgSelForm::File1_Click()
{
    const QString carpeta = File1->Path();
    GL_RutaImagenes = carpeta;
    const QString ruta = RutaEnCarpeta(carpeta, File1->FileName());
    // A file that cannot be shown clears both previews and says so: a
    // preview left on the picture before would pass for this file's.
    skipOnError([&] {
        if (Image1->LoadPicture(ruta)) {
            // The small preview takes the large one's picture rather than reading the file a
            // second time.
            Image2->setPicture(Image1->Picture());
        } else {
            MostrarImagenIlegible(Image1, ruta);
            Image2->Clear();
        }
    });
    TxtImgPath->setText(ruta);
}

void FrmLibImgSelForm::CmdPegar_Click()
{
    skipOnError([&] {
        // LK_Form is the form that opened the chooser. If it is not a platform::Form, or has no
        // TxtImgPath line edit, nothing is written, but Unload below still runs.
        auto* opener = qobject_cast<platform::Form*>(LK_Form);
        if (!opener)
            return;
        if (auto* caja = platform::control<QLineEdit>(*opener, QStringLiteral("TxtImgPath")))
            caja->setText(TxtImgPath->text());
    });
    Unload();
}

// Copies from the large preview, with the path box as the file path. After a folder change, Image1
// is empty and the path box holds the folder.
void FrmLibImgSelForm::CmdCopiar_Click() { CopiarImagen(Image1, TxtImgPath->text()); }

void FrmLibImgSelForm::CmdGuardar_Click()
{
    GuardarImagenComo(this);
    // Focus goes to the exit button afterwards; the QPointer check covers the case where there is
    // no such button.
    if (CmdSalir)
        CmdSalir->setFocus();
}

void FrmLibImgSelForm::CmdEMail_Click()
{
    EnviarImagen(this);
    // Runs Form_Activate again so that this chooser and Image1 are registered again after the mail
    // step.
    Form_Activate();
}

void FrmLibImgSelForm::CmdSalir_Click() { Unload(); }

void FrmLibImgSelForm::AmpliarImagen() { MostrarImagenAmpliada(this, Image1->Picture()); }

void FrmLibImgSelForm::Image1_MouseUp(int button)
{
    // Button 2 is the right button, as mapped in eventFilter. It opens the picture menu for
    // whatever the path box holds, which is a folder after a folder change.
    if (button == 2)
        MostrarMenuImagenesCon(TxtImgPath->text());
}

// A double-click on Image1 enlarges the picture and is consumed. A release is mapped to 2 for the
// right button and 1 for any other, then still passed on to Form::eventFilter.
bool FrmLibImgSelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            AmpliarImagen();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(event);
            Image1_MouseUp(m->button() == Qt::RightButton ? 2 : 1);
        }
    }
    return Form::eventFilter(watched, event);
}
