// The viewer's window: its controls, opening, layout, registration with
// the main window and the commands that act on the current picture.
#include "accessories/FrmLibImgVisor.h"

#include "accessories/FrmLibImgVer.h"
#include "accessories/ModProced_imagenes.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModAPI.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using platform::tw;

namespace {

const QString kPatronImagenes = QStringLiteral("*.bmp;*.ico;*.jpg;*.gif");
// Smallest inside size, in twips, that TamanoForm allows while the window is not maximised.
constexpr int kAnchoMinimo = 11400;
constexpr int kAltoMinimo = 6840;
// The window as designed, inside its frame.
constexpr int kDisenoAncho = 11520, kDisenoAlto = 6735;

// Square button lado twips on a side. Buttons over 300 twips get a 24-pixel icon, and smaller
// ones, such as the 255-twip paging buttons, get a 12-pixel icon.
QToolButton* botonImagen(QWidget* padre, const char* nombre, const char* icono, const QString& ayuda, int l, int t,
                         int lado)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(QIcon::fromTheme(QLatin1String(icono)));
    b->setIconSize(lado > 300 ? QSize(24, 24) : QSize(12, 12));
    b->setToolTip(ayuda);
    b->setGeometry(tw(l, t, lado, lado));
    return b;
}

// White, centred label across the location frame at height t. Bold labels wrap; plain ones do not.
QLabel* rotulo(QWidget* padre, const char* nombre, int t, bool negrita)
{
    auto* e = new QLabel(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setGeometry(tw(120, t, 3975, 255));
    e->setAlignment(Qt::AlignCenter);
    e->setWordWrap(negrita);
    e->setStyleSheet(negrita ? QStringLiteral("color: white; font-weight: bold;") : QStringLiteral("color: white;"));
    return e;
}


} // namespace

FrmLibImgVisorForm::FrmLibImgVisorForm() : Form(QStringLiteral("FrmLibImgVisor"))
{
    // Child window of the main window's MDI area, designed at 11520 by 6735 twips, the same size
    // as kDisenoAncho by kDisenoAlto.
    setKind(Kind::MdiChild);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Visor de Imagenes"));
    setDesignSize(11520, 6735);
}

FrmLibImgVisorForm::~FrmLibImgVisorForm() = default;

void FrmLibImgVisorForm::createControls(QWidget* w)
{
    // White background is set both by a style sheet keyed to the window's own object name and by
    // its palette.
    w->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; }").arg(w->objectName()));
    w->setAutoFillBackground(true);
    QPalette blanco = w->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    w->setPalette(blanco);
    crearUbicacion(w);
    crearComandos(w);

    Image4 = new platform::PictureBox(w);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setStretch(true);
    Image4->setGeometry(tw(4440, 360, 6855, 6135));
    // Image4 is a navy backing behind FrameImgs, 120 twips larger on every side (4440 against 4560
    // on the left, 11295 against 11175 on the right), so it shows as a border around the
    // thumbnails.
    Image4->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128);"));
    FrameImgs = new QFrame(w);
    FrameImgs->setObjectName(QStringLiteral("FrameImgs"));
    FrameImgs->setGeometry(tw(4560, 480, 6615, 5895));
    FrameImgs->setStyleSheet(QStringLiteral("QFrame#FrameImgs { background: white; }"));
    miniatura(0);
}

void FrmLibImgVisorForm::crearUbicacion(QWidget* w)
{
    Frame1 = new QGroupBox(QStringLiteral("Ubicacion de la Imagen"), w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(0, 0, 4215, 5175));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { background: rgb(0, 0, 128); color: white; "
                                         "font-weight: bold; }"));
    Drive1 = new platform::DriveList(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(tw(120, 240, 3975, 315));
    Dir1 = new platform::DirList(Frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(tw(120, 600, 3975, 3240));
    File1 = new platform::FileList(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    // File1 is never shown. It serves as the folder's list of matching files, and LblNFiles shows
    // its count.
    File1->hide();
    TxtImgPath = new QLineEdit(Frame1);
    TxtImgPath->setObjectName(QStringLiteral("TxtImgPath"));
    // Read-only: the path box only reports what the lists chose.
    TxtImgPath->setReadOnly(true);
    TxtImgPath->setAlignment(Qt::AlignCenter);
    TxtImgPath->setGeometry(tw(120, 3840, 3975, 285));
    TxtImgPath->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white;"));
    LblFile = rotulo(Frame1, "LblFile", 4200, true);
    LblNFiles = rotulo(Frame1, "LblNFiles", 4560, false);
    PrgrBar = new platform::ProgressBar(Frame1);
    PrgrBar->setObjectName(QStringLiteral("PrgrBar"));
    PrgrBar->setGeometry(tw(120, 4800, 3195, 255));
    PrgrBar->setTextVisible(false);
    CmdRefresh = botonImagen(Frame1, "CmdRefresh", "view-refresh", QStringLiteral("Refrescar Grilla"), 3360, 4800, 255);
    CmdAnt = botonImagen(Frame1, "CmdAnt", "go-previous", QStringLiteral("Grupo Anterior "), 3630, 4800, 255);
    CmdSig = botonImagen(Frame1, "CmdSig", "go-next", QStringLiteral("Siguiente Grupo de Imagenes"), 3880, 4800, 255);

    connect(Drive1, &platform::DriveList::Change, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::DirList::Change, this, [this] { Dir1_Change(); });
    // The volume box says where the folder list stands, wherever it went.
    connect(Dir1, &platform::DirList::pathChanged, Drive1, &platform::DriveList::follow);
    Drive1->follow(Dir1->Path());
    // Driven by changes of the current row rather than by clicks, so a row change made from code
    // reaches File1_Cambio as well as one made by the user.
    connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Cambio(); });
    connect(File1, &platform::FileList::KeyDown, this, [this](int keyCode, int) {
        // Enter on the file list pages to the next group.
        if (keyCode == 13)
            CmdSig_Click();
    });
    connect(CmdRefresh, &QToolButton::clicked, this, [this] { CmdRefresh_Click(); });
    connect(CmdAnt, &QToolButton::clicked, this, [this] { CmdAnt_Click(); });
    connect(CmdSig, &QToolButton::clicked, this, [this] { CmdSig_Click(); });
}

void FrmLibImgVisorForm::crearComandos(QWidget* w)
{
    Frame2 = new QGroupBox(w);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(tw(0, 5160, 4215, 1575));
    Frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { background: rgb(224, 224, 224); }"));
    Image2 = new platform::PictureBox(Frame2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setFrameShape(QFrame::Box);
    Image2->setGeometry(tw(120, 240, 1335, 1215));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->installEventFilter(this);
    CmdSlide = botonImagen(Frame2, "CmdSlide", "media-playback-start",
                           QStringLiteral("Ver imagenes ampliadas una por una."), 1680, 240, 615);
    CmdPegar = botonImagen(Frame2, "CmdPegar", "edit-paste", QStringLiteral("Pegar Imagen"), 2280, 240, 615);
    CmdGuardar = botonImagen(Frame2, "CmdGuardar", "document-save-as", QStringLiteral("Guardar Como...."), 2880, 240, 615);
    CmdEMail = botonImagen(Frame2, "CmdEMail", "mail-send", QStringLiteral("Enviar como adjunto"), 3480, 240, 615);
    CmdCopiar = botonImagen(Frame2, "CmdCopiar", "edit-copy", QStringLiteral("Copiar Imagen"), 2280, 840, 615);
    CmdBorrar = botonImagen(Frame2, "CmdBorrar", "edit-delete", QStringLiteral("Borrar la Imagen"), 2880, 840, 615);
    CmdSalir = botonImagen(Frame2, "CmdSalir", "application-exit", QStringLiteral("Salir"), 3480, 840, 615);
    CmdWallP = new QPushButton(QStringLiteral("Wall"), Frame2);
    CmdWallP->setObjectName(QStringLiteral("CmdWallP"));
    CmdWallP->setToolTip(QStringLiteral("Pegar como Fondo de Pantalla"));
    CmdWallP->setGeometry(tw(1920, 840, 375, 615));
    // CmdWallP is created hidden, and nothing in this file shows it.
    CmdWallP->hide();
    setCancelButton(CmdSalir);

    connect(CmdSlide, &QToolButton::clicked, this, [this] { CmdSlide_Click(); });
    connect(CmdPegar, &QToolButton::clicked, this, [this] { CmdPegar_Click(); });
    connect(CmdGuardar, &QToolButton::clicked, this, [this] { CmdGuardar_Click(); });
    connect(CmdEMail, &QToolButton::clicked, this, [this] { CmdEMail_Click(); });
    connect(CmdCopiar, &QToolButton::clicked, this, [this] { CmdCopiar_Click(); });
    connect(CmdBorrar, &QToolButton::clicked, this, [this] { CmdBorrar_Click(); });
    connect(CmdSalir, &QToolButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(CmdWallP, &QPushButton::clicked, this, [this] { CmdWallP_Click(); });
}

void FrmLibImgVisorForm::Form_Load()
{
    // The starting inside size is recorded before any resizing, so Form_Resize can compare against
    // it.
    m_ancho = ScaleWidth();
    m_alto = ScaleHeight();
    skipOnError([&] {
        if (auto* mdi = qobject_cast<platform::Form*>(LK_MDIForm); mdi && mdi->IsLoaded()) {
            // The window is made as large as the main window less 210 by 1155 twips, then trimmed
            // to the MDI viewport below.
            setWidth(mdi->Width() - 210);
            setHeight(mdi->Height() - 1155);
        }
        // The main window's menus and bars may take more than that: the
        // window never starts taller or wider than the room inside it.
        if (QMdiSubWindow* marco = subWindow(); marco && marco->mdiArea()) {
            const QSize hueco = marco->mdiArea()->viewport()->size();
            if (hueco.width() > 0 && marco->width() > hueco.width())
                setWidth(platform::toTwips(hueco.width()));
            if (hueco.height() > 0 && marco->height() > hueco.height())
                setHeight(platform::toTwips(hueco.height()));
        }
    });
    skipOnError([&] { TamanoForm(); });
    skipOnError([&] { Move(0, 0); });
    skipOnError([&] { File1->setPattern(kPatronImagenes); });
    skipOnError([&] { Dir1->setPath(CarpetaBiblioteca(LK_DirFoto)); });
    // Dir1_Change is called by hand whatever setPath did, so the file list and thumbnails are
    // filled even when the folder list did not move.
    skipOnError([&] { Dir1_Change(); });
}

void FrmLibImgVisorForm::Form_Activate()
{
    if (!IsLoaded())
        return;
    // Each activation enables the listed picture menu items and disables item 3.
    for (int item : {1, 2, 5, 7, 8, 10, 11, 13})
        HabilitarItemImagen(item, true);
    HabilitarItemImagen(3, false);
}

void FrmLibImgVisorForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // The slide show needs this window's file list: it ends with it.
    terminarDiapositivas();
    // The program-wide single-picture window is closed only when it was opened for this viewer.
    if (FrmLibImgVer().IsLoaded() && FrmLibImgVer().LK_Form == this)
        FrmLibImgVer().Unload();
    // Drops the thumbnail records, so eventFilter matches no thumbnail after unload.
    m_miniaturas.clear();
}

void FrmLibImgVisorForm::TamanoForm()
{
    // m_ajustando guards against re-entry: the setWidth and setHeight calls below raise resizes
    // whose Form_Resize would otherwise call back in.
    if (!IsLoaded() || WindowState() == platform::vbMinimized || m_ajustando)
        return;
    m_ajustando = true;
    // Sizes are of the inside of the window, so the thumbnail area is the
    // same whatever frame the window system draws around it. A maximised
    // window cannot grow: it is laid out in the room it has.
    if (WindowState() != platform::vbMaximized) {
        if (ScaleWidth() < kAnchoMinimo)
            setWidth(Width() + kAnchoMinimo - ScaleWidth());
        if (ScaleHeight() < kAltoMinimo)
            setHeight(Height() + kAltoMinimo - ScaleHeight());
    }
    colocar(ScaleWidth(), ScaleHeight());
    // Stored so that Form_Resize can tell a real size change from the one just made.
    m_ancho = ScaleWidth();
    m_alto = ScaleHeight();
    m_ajustando = false;
    Refrescar();
}

void FrmLibImgVisorForm::colocar(int ancho, int alto)
{
    if (!Frame1 || !Frame2)
        return;
    // Placed from the inside size each time rather than moved by the last
    // change, so no frame drawn around the window can push the commands
    // at the foot out of sight. The folder list takes what height there
    // is to spare, or gives it up.
    const int dw = ancho - kDisenoAncho, dh = alto - kDisenoAlto;
    // Sizes that would be negative in a window smaller than the design are clamped to 0; positions
    // are not clamped.
    auto poner = [](QWidget* w, int l, int t, int a, int h) {
        if (w)
            w->setGeometry(tw(l, t, qMax(0, a), qMax(0, h)));
    };
    poner(Frame1, 0, 0, 4215, 5175 + dh);
    poner(Dir1, 120, 600, 3975, 3240 + dh);
    poner(TxtImgPath, 120, 3840 + dh, 3975, 285);
    poner(LblFile, 120, 4200 + dh, 3975, 255);
    poner(LblNFiles, 120, 4560 + dh, 3975, 255);
    poner(PrgrBar, 120, 4800 + dh, 3195, 255);
    poner(CmdRefresh, 3360, 4800 + dh, 255, 255);
    poner(CmdAnt, 3630, 4800 + dh, 255, 255);
    poner(CmdSig, 3880, 4800 + dh, 255, 255);
    // The command frame keeps its height and follows the foot of the window.
    poner(Frame2, 0, 5160 + dh, 4215, 1575);
    // The thumbnail area and its backing take both the spare width and the spare height.
    poner(Image4, 4440, 360, 6855 + dw, 6135 + dh);
    poner(FrameImgs, 4560, 480, 6615 + dw, 5895 + dh);
}

void FrmLibImgVisorForm::Form_Resize()
{
    // Maximised, restored or sized by the main window: laid out again
    // whenever the inside size is not the one laid out last.
    if (IsLoaded() && !m_ajustando && (ScaleWidth() != m_ancho || ScaleHeight() != m_alto))
        TamanoForm();
}

void FrmLibImgVisorForm::Drive1_Change()
{
    skipOnError([&] {
        // On a failed move to the drive, the path box and the file list stay as they were.
        if (Dir1->setPath(Drive1->Drive())) {
            TxtImgPath->setText(Dir1->Path());
            Dir1_Change();
        }
    });
}

void FrmLibImgVisorForm::Dir1_Change()
{
    // The file list and path box follow the folder. The shared globals get the folder, and
    // GL_ArchivoDestino gets it joined with an empty file name.
    skipOnError([&] {
        File1->setPath(Dir1->Path());
        TxtImgPath->setText(Dir1->Path());
        GL_CarpetaImagenes = Dir1->Path();
        GL_ArchivoDestino = RutaEnCarpeta(Dir1->Path(), QString());
    });
    // Every picture command is switched off here; nothing in this method switches them on again.
    for (QToolButton* b : {CmdSig.data(), CmdAnt.data(), CmdCopiar.data(), CmdGuardar.data(), CmdEMail.data(),
                           CmdPegar.data(), CmdBorrar.data(), CmdSlide.data()})
        b->setEnabled(false);
    LblFile->clear();
    // Count of files matching the pattern, for example "12 Imagenes".
    LblNFiles->setText(QString::number(File1->ListCount()) + QStringLiteral(" Imagenes"));
    // The counter and the selection are reset before the first group of the new folder is loaded.
    m_contador = 0;
    File1->setListIndex(-1);
    CargarGrupo();
}

// Copies from the preview Image2, with the path box as the file path.
void FrmLibImgVisorForm::CmdCopiar_Click() { CopiarImagen(Image2, TxtImgPath->text()); }

void FrmLibImgVisorForm::CmdGuardar_Click()
{
    GuardarImagenComo(this);
    CmdSalir->setFocus();
}

void FrmLibImgVisorForm::CmdEMail_Click()
{
    EnviarImagen(this);
    // Runs Form_Activate again so the menu items are set again after the mail step.
    Form_Activate();
}

void FrmLibImgVisorForm::CmdPegar_Click()
{
    // Writes into the TxtImgPath box of the LK_Form form only when there is such a form and box;
    // Unload below runs in every case.
    skipOnError([&] {
        if (auto* destino = qobject_cast<platform::Form*>(LK_Form))
            if (auto* caja = platform::control<QLineEdit>(*destino, QStringLiteral("TxtImgPath")))
                caja->setText(TxtImgPath->text());
    });
    Unload();
}

void FrmLibImgVisorForm::CmdWallP_Click() { skipOnError([&] { CambiarFondoEscritorio(TxtImgPath->text()); }); }

void FrmLibImgVisorForm::CmdSalir_Click() { Unload(); }

// Hands the main window's registration to this viewer and the given control, and stores texto as
// the main window's LK_Texto property when there is a main window.
void FrmLibImgVisorForm::registrar(QObject* control, const QString& texto)
{
    RegistrarFormulario(this);
    RegistrarControl(control);
    if (auto* mdi = VentanaPrincipal())
        mdi->setProperty("LK_Texto", texto);
}

bool FrmLibImgVisorForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type tipo = event->type();
    // Only mouse releases and double-clicks are examined; every other event goes straight to
    // Form::eventFilter.
    if (tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick)
        return Form::eventFilter(watched, event);
    // The right button maps to 2 and any other button to 1, as Image1_MouseUp and Image2_MouseUp
    // expect.
    const int boton = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ? 2 : 1;
    if (watched == Image2) {
        if (tipo == QEvent::MouseButtonRelease)
            Image2_MouseUp(boton);
        // A release on the preview is handled and still passed on; a double-click on it is only
        // passed on.
        return Form::eventFilter(watched, event);
    }
    // A thumbnail's index k is found by a linear scan. Its event is consumed, so the base filter
    // never sees it.
    for (int k = 0; k < m_miniaturas.size(); ++k) {
        if (m_miniaturas[k].imagen != watched)
            continue;
        if (tipo == QEvent::MouseButtonDblClick)
            Image1_DblClick(k);
        else
            Image1_MouseUp(k, boton);
        return true;
    }
    return Form::eventFilter(watched, event);
}

// Opens the program-wide viewer, or only focuses it when it is already loaded, leaving its
// settings as they were.
void AbrirVisorImagenes(QObject* mdi)
{
    FrmLibImgVisorForm& visor = FrmLibImgVisor();
    if (visor.IsLoaded()) {
        visor.SetFocus();
        return;
    }
    // With no main window given, VentanaPrincipal() is used. LK_ImgSel is reset to false before
    // showing.
    visor.LK_MDIForm = mdi ? mdi : VentanaPrincipal();
    visor.LK_ImgSel = false;
    visor.Show();
}
