#include "accessories/FrmTaco.h"

#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/richtextbox.h"
#include "shared/ModAPI.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

// The designed outer width of a note, by which the first one keeps clear of
// the screen's right edge.
// Wider than its design (2070) so that the title "Memo n (m)" shows whole
// beside the window manager's buttons.
constexpr int kAnchoDiseno = 2700;
constexpr int kAnchoTaco = kAnchoDiseno + 90;
constexpr int kAltoMinimo = 600;

QToolButton* botonImagen(QWidget* padre, const QString& nombre, const QString& icono, const QRect& lugar)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setIcon(QIcon::fromTheme(icono));
    b->setIconSize(lugar.size());
    // Flat until the pointer is over it, raised while it is.
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(lugar);
    return b;
}

} // namespace

void CrearRecordatorio(const QString& texto)
{
    ++GL_ContadorMemos;
    auto* nota = new FrmTacoForm;
    nota->LK_Texto = texto;
    nota->LK_NumMemo = GL_ContadorMemos;
    // Each note is its own window; the object goes with it.
    QObject::connect(nota, &platform::Form::unloaded, nota, &QObject::deleteLater);
    nota->Show();
}

FrmTacoForm::FrmTacoForm() : Form(QStringLiteral("FrmTaco"))
{
    // An ordinary window kept above the others, not a tool window: desktops
    // leave tool windows out of the taskbar and of the window switcher, so a
    // minimised note would have no way back. The caption keeps only its
    // close box; "----" minimises.
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setMinButton(false);
    setMaxButton(false);
    setDesignSize(kAnchoDiseno, 1695);
}

platform::RichTextBox* FrmTacoForm::texto() const { return RTFMemo; }

void FrmTacoForm::createControls(QWidget* w)
{
    using platform::tw;
    RTFMemo = new platform::RichTextBox(w);
    RTFMemo->setObjectName(QStringLiteral("RTFMemo"));
    RTFMemo->setGeometry(tw(0, 0, kAnchoDiseno - 15, 1455));
    RTFMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTFMemo->setBackColor(QApplication::palette().color(QPalette::ToolTipBase));

    CmdMini = new QPushButton(QStringLiteral("----"), w);
    CmdMini->setObjectName(QStringLiteral("CmdMini"));
    CmdMini->setGeometry(tw((kAnchoDiseno - 420) / 2, 1450, 420, 195));
    QFont negrita = CmdMini->font();
    negrita.setBold(true);
    CmdMini->setFont(negrita);
    CmdMini->setToolTip(QStringLiteral("Minimizar"));
    CmdMini->setCursor(Qt::PointingHandCursor);
    CmdMini->setFocusPolicy(Qt::NoFocus);

    ImgGuardar = botonImagen(w, QStringLiteral("ImgGuardar"), QStringLiteral("document-save"),
                             tw(kAnchoDiseno - 320, 1440, 255, 255));
    ImgAbrir = botonImagen(w, QStringLiteral("ImgAbrir"), QStringLiteral("document-open"), tw(50, 1440, 255, 255));
    ImgAbrir->hide();

    connect(CmdMini, &QPushButton::clicked, this, [this] { CmdMini_Click(); });
    connect(ImgGuardar, &QToolButton::clicked, this, [this] { GuardarArchivoTaco(); });
    connect(ImgAbrir, &QToolButton::clicked, this, [this] { AbrirArchivoTaco(); });
}

void FrmTacoForm::Form_Load()
{
    ++GL_MemosAbiertos;
    int izquierda = 0;
    int arriba = 0;
    if (GL_MemosAbiertos == 1) {
        izquierda = platform::Screen.Width() - kAnchoTaco - 50;
        arriba = 600;
    } else {
        // Each further note opens down and to the left of where the last one
        // opened, wherever that one has been moved since.
        izquierda = GL_LeftMemo - 200;
        arriba = GL_TopMemo + 200;
    }
    Move(izquierda, arriba);
    GL_LeftMemo = izquierda;
    GL_TopMemo = arriba;
    anchoPrevio_ = Width();
    altoPrevio_ = Height();
    FormatoTaco();
    RTFMemo->setText(LK_Texto);
    RTFMemo->setTag(RTFMemo->Text());
    FijarSiempreVisible(*this, 1);
    setCaption(QStringLiteral("Memo %1 (%2)").arg(LK_NumMemo).arg(GL_MemosAbiertos));
}

void FrmTacoForm::FormatoTaco()
{
    RTFMemo->setSelColor(QColor(0, 0, 90));
    RTFMemo->setSelFontName(QStringLiteral("Verdana"));
    RTFMemo->setSelFontSize(8);
    RTFMemo->setSelBold(false);
    RTFMemo->setSelItalic(false);
    RTFMemo->setSelUnderline(false);
}

void FrmTacoForm::Form_Activate()
{
    // A minimised note comes back whenever it is activated.
    if (WindowState() != platform::vbNormal)
        setWindowState(platform::vbNormal);
    RTFMemo->setFocus();
}

void FrmTacoForm::Form_Resize()
{
    // Nothing to follow before the load has taken the first size.
    if (!RTFMemo || anchoPrevio_ == 0 || WindowState() == platform::vbMinimized)
        return;
    if (Height() < kAltoMinimo)
        setHeight(kAltoMinimo);
    const int dW = Width() - anchoPrevio_;
    const int dH = Height() - altoPrevio_;
    auto mover = [](QWidget* c, int dx, int dy, int dAncho, int dAlto) {
        const QRect r = c->geometry();
        c->setGeometry(r.x() + platform::tw(dx), r.y() + platform::tw(dy), std::max(0, r.width() + platform::tw(dAncho)),
                       std::max(0, r.height() + platform::tw(dAlto)));
    };
    mover(RTFMemo, 0, 0, dW, dH);
    mover(CmdMini, dW / 2, dH, 0, 0);
    mover(ImgAbrir, 0, dH, 0, 0);
    ImgAbrir->move(platform::tw(50), ImgAbrir->y());
    mover(ImgGuardar, dW, dH, 0, 0);
    anchoPrevio_ = Width();
    altoPrevio_ = Height();
}

void FrmTacoForm::CmdMini_Click()
{
    // With the main window closed the last note is the program's only
    // window: it may only be closed, never put out of sight.
    if (GL_AppActiva || GL_MemosAbiertos > 1) {
        setWindowState(platform::vbMinimized);
        return;
    }
    platform::MsgBox(QStringLiteral("Con la aplicacion cerrada, al menos debe haber 1 taco visible.\r\n"
                                    "Solo puede cerrarse.\r\n"
                                    "Se recomienda guardarlo antes de cerrarlo.."),
                     0 + 48, QApplication::applicationName());
}

void FrmTacoForm::prepararDialogo()
{
    GL_Filtro = QStringLiteral("Archivos con formato (*.rtf)|*.rtf|") + QStringLiteral("Archivos de texto (*.txt)|*.txt|")
        + QStringLiteral("Todos los Archivos (*.*)|*.*");
    ComDial.Filter = GL_Filtro;
    ComDial.FilterIndex = 1;
    ComDial.InitDir = CarpetaPrograma() + QStringLiteral("Memos/");
    ComDial.DialogTitle.clear();
    ComDial.DefaultExt.clear();
    ComDial.CancelError = false;
}

QString FrmTacoForm::archivoPropuesto() const
{
    if (!archivo_.isEmpty())
        return archivo_;
    // A note never saved is named after itself, on a name no file holds yet,
    // so Enter in the dialog writes a new file and replaces none.
    const QString carpeta = CarpetaPrograma() + QStringLiteral("Memos/");
    const QString base = QStringLiteral("Memo ") + QString::number(LK_NumMemo);
    QString ruta = carpeta + base + QStringLiteral(".rtf");
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = carpeta + base + QStringLiteral(" (%1).rtf").arg(n);
    return ruta;
}

void FrmTacoForm::GuardarArchivoTaco()
{
    prepararDialogo();
    ComDial.Flags = platform::CommonDialog::OverwritePrompt;
    ComDial.FileName = archivoPropuesto();
    if (!ComDial.ShowSave())
        return;
    try {
        // Rich text whatever type was chosen: a note keeps its formatting.
        RTFMemo->SaveFile(ComDial.FileName, platform::RichTextBox::rtfRTF);
        archivo_ = ComDial.FileName;
        GL_ArchivoElegido = ComDial.FileName;
    } catch (...) {
        // The note keeps what the user typed, to be saved elsewhere.
        platform::MsgBox(QStringLiteral("ERROR: No se pudo grabar el recordatorio en el archivo:\r\n") + ComDial.FileName,
                         0 + 16, Caption());
    }
}

void FrmTacoForm::AbrirArchivoTaco()
{
    prepararDialogo();
    ComDial.Flags = platform::CommonDialog::FileMustExist;
    ComDial.FileName.clear();
    if (!ComDial.ShowOpen())
        return;
    GL_ArchivoElegido = ComDial.FileName;
    try {
        RTFMemo->LoadFile(ComDial.FileName, platform::RichTextBox::rtfRTF);
        archivo_ = ComDial.FileName;
    } catch (...) {
        // The box keeps what it held.
        platform::MsgBox(QStringLiteral("ERROR: No se pudo abrir el archivo:\r\n") + ComDial.FileName, 0 + 16, Caption());
    }
    RTFMemo->setFocus();
}

void FrmTacoForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    --GL_MemosAbiertos;
}
