/*
 * Builds every control of the mail window at fixed twip positions and wires the controls to the
 * handlers. createControls runs the builders in order (header, lists, sending, body, formatting
 * bar) and then conectar, which needs all the controls to exist. Some controls share one place and
 * take turns by being shown and hidden: FlxGrd0 with LstVwMail, and TxtSubject with TxtAttach. The
 * formatting bar acts on RTFMail's selection and hands focus back to the body; eventFilter sets
 * the mouse pointer over the toolbar and over the inbox's icon column.
 */
#include "communications/FrmSysMail.h"
#include "communications/mail_pictures.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModProced.h"
#include "shared/dialog_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::tw;

namespace {

// The parent owns the new widget in Qt's parent and child scheme, so no member deletes it, and the
// QPointer members become null once it is destroyed.
template <class T>
T* control(QWidget* padre, const QString& nombre, const QRect& lugar)
{
    auto* c = new T(padre);
    c->setObjectName(nombre);
    c->setGeometry(lugar);
    return c;
}

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto, const QRect& lugar)
{
    auto* l = control<QLabel>(padre, nombre, lugar);
    l->setText(texto);
    return l;
}

} // namespace

// conectar comes last because it connects controls from every builder, such as TBMail from the
// header and ChkBold from the formatting bar.
void FrmSysMailForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Correo Electronico."));
    platform::fillBackground(w, QColor(0xE0, 0xE0, 0xE0));
    crearCabecera(w);
    crearListas(w);
    crearEnvio(w);
    crearCuerpo(w);
    crearFormato(w);
    conectar();
}

void FrmSysMailForm::crearCabecera(QWidget* w)
{
    // The toolbar fills the CoolBar band exactly, 11895 by 585 twips.
    auto* banda = control<platform::CoolBar>(w, QStringLiteral("CoolBar1"), tw(0, 0, 11895, 585));
    TBMail = control<platform::Toolbar>(banda, QStringLiteral("TBMail"), tw(0, 0, 11895, 585));
    // The filter lets eventFilter change the pointer over the toolbar.
    TBMail->installEventFilter(this);
    ImgList = new platform::ImageList(w);
    ImgList->setObjectName(QStringLiteral("ImgList"));
    // The order of the four Adds below matches the numbers 1 to 4 that iconoMensaje returns.
    ImgLstMail = new platform::ImageList(w);
    ImgLstMail->setObjectName(QStringLiteral("ImgLstMail"));
    // Read without attachment, unread, read with one, unread with one.
    ImgLstMail->Add(inboxPicture(true, false), QStringLiteral("Abierto"));
    ImgLstMail->Add(inboxPicture(false, false), QStringLiteral("Cerrado"));
    ImgLstMail->Add(inboxPicture(true, true), QStringLiteral("Abierto2"));
    ImgLstMail->Add(inboxPicture(false, true), QStringLiteral("Cerrado2"));

    // LblAplica fills the Picture1 panel; Form_Load sets it to LK_Aplica.
    auto* picture1 = control<QWidget>(w, QStringLiteral("Picture1"), tw(5400, 600, 6285, 375));
    LblAplica = etiqueta(picture1, QStringLiteral("LblAplica"), QString(), tw(0, 0, 6285, 375));
    LblAplica->setAlignment(Qt::AlignCenter);
    QFont grande = LblAplica->font();
    grande.setPointSizeF(12);
    grande.setBold(true);
    LblAplica->setFont(grande);
    LblAplica->setStyleSheet(QStringLiteral("color: #006400"));

    Label1 = etiqueta(w, QStringLiteral("Label1"), QStringLiteral("A Seleccionar:"), tw(120, 700, 1400, 255));
    // The element names follow the indexed style of LblDest(0) and LblDest(1). LblDest1 is the
    // selected count that Cancelar resets to "0".
    LblDest0 = etiqueta(w, platform::elementName(QStringLiteral("LblDest"), 0), QStringLiteral("0"),
                        tw(1560, 700, 900, 255));
    Label2 = etiqueta(w, QStringLiteral("Label2"), QStringLiteral("Seleccionados:"), tw(3360, 700, 1300, 255));
    LblDest1 = etiqueta(w, platform::elementName(QStringLiteral("LblDest"), 1), QStringLiteral("0"),
                        tw(4680, 700, 700, 255));
    // The status bar's bottom, 7125 + 255 = 7380 twips, is the window's design height. The unnamed
    // first panel is the one estado writes to.
    StBar = control<platform::StatusBar>(w, QStringLiteral("StBar"), tw(0, 7125, 11700, 255));
    StBar->AddPanel(QString(), 0, true);
    StBar->AddPanel(QStringLiteral("MAYÚS"), 900);
    StBar->AddPanel(QStringLiteral("NÚM"), 900);
}

void FrmSysMailForm::crearListas(QWidget* w)
{
    // FlxGrd0 and LstVwMail share the spot at (0, 975), and the code shows only one of them at a
    // time.
    FlxGrd0 = control<platform::FlexGrid>(w, QStringLiteral("FlxGrd0"), tw(0, 975, 5415, 2280));
    LstVwMail = control<platform::ListView>(w, QStringLiteral("LstVwMail"), tw(0, 975, 5415, 2265));
    LstVwMail->setSmallIcons(ImgLstMail);
    // Under Qt, mouse tracking makes the viewport receive MouseMove without a button pressed,
    // which eventFilter needs in order to switch the pointer.
    LstVwMail->viewport()->installEventFilter(this);
    LstVwMail->viewport()->setMouseTracking(true);
    // LblMsg lies over the lists; being transparent to mouse events, it lets clicks reach the list
    // beneath.
    LblMsg = control<QLabel>(w, QStringLiteral("LblMsg"), tw(120, 1320, 5175, 1335));
    LblMsg->setAlignment(Qt::AlignCenter);
    LblMsg->setWordWrap(true);
    QFont aviso(QStringLiteral("Verdana"));
    aviso.setPointSizeF(14.25);
    aviso.setBold(true);
    LblMsg->setFont(aviso);
    LblMsg->setStyleSheet(QStringLiteral("color: #80FFFF"));
    LblMsg->setAttribute(Qt::WA_TransparentForMouseEvents);
    FlxGrd1 = control<platform::FlexGrid>(w, QStringLiteral("FlxGrd1"), tw(0, 3240, 3255, 3495));
    FlxGrd1->hide();
    // The data control stays hidden; Form_Load gives it its database and query.
    DtTabla = new platform::DataControl(w);
    DtTabla->setObjectName(QStringLiteral("DtTabla"));
    DtTabla->hide();
}

void FrmSysMailForm::crearEnvio(QWidget* w)
{
    TxtDesti = control<QPlainTextEdit>(w, QStringLiteral("TxtDesti"), tw(5420, 980, 6280, 1550));
    TxtDesti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With Tab changing focus, Tab leaves the recipient box instead of typing a tab into it.
    TxtDesti->setTabChangesFocus(true);

    auto* frame1 = control<QWidget>(w, QStringLiteral("Frame1"), tw(5410, 2520, 6315, 375));
    etiqueta(frame1, QStringLiteral("Label3"), QStringLiteral("Asunto:"), tw(60, 60, 680, 255));
    // TxtSubject and TxtAttach sit almost on top of each other in Frame1; TxtAttach stays hidden
    // while the subject is in use.
    TxtSubject = control<QLineEdit>(frame1, QStringLiteral("TxtSubject"), tw(740, 20, 5530, 285));
    TxtAttach = control<QLineEdit>(frame1, QStringLiteral("TxtAttach"), tw(720, 20, 5535, 285));
    TxtAttach->hide();
    ImgAttach = control<QLabel>(frame1, QStringLiteral("ImgAttach"), tw(240, 0, 360, 360));
    ImgAttach->setPixmap(QIcon::fromTheme(QStringLiteral("mail-attachment")).pixmap(tw(360)));
    ImgAttach->hide();

    auto* frame2 = control<QWidget>(w, QStringLiteral("Frame2"), tw(5400, 2880, 4080, 375));
    OptEnvio0 = control<QRadioButton>(frame2, platform::elementName(QStringLiteral("OptEnvio"), 0), tw(60, 40, 2000, 300));
    OptEnvio0->setText(QStringLiteral("Envio Abierto (Para)"));
    OptEnvio1 = control<QRadioButton>(frame2, platform::elementName(QStringLiteral("OptEnvio"), 1), tw(2100, 40, 1980, 300));
    OptEnvio1->setText(QStringLiteral("Envio Cerrado (CCO)"));
    // data() gives raw pointers for the initializer list.
    for (QRadioButton* o : {OptEnvio0.data(), OptEnvio1.data()}) {
        QFont chica = o->font();
        chica.setPointSizeF(8);
        o->setFont(chica);
    }

    CmdCancel = graphicButton(w, QStringLiteral("CmdCancel"), QStringLiteral("&Cancelar"), QString());
    CmdCancel->setGeometry(tw(9480, 2880, 1095, 345));
    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QString());
    CmdSalir->setGeometry(tw(10600, 2880, 1095, 345));
    TxtNumMai = control<QLineEdit>(w, QStringLiteral("TxtNumMai"), tw(10680, 440, 975, 285));
    TxtNumMai->hide();
}

void FrmSysMailForm::crearCuerpo(QWidget* w)
{
    // The body starts at 3240 twips, the same top as FlxGrd1.
    RTFMail = control<platform::RichTextBox>(w, QStringLiteral("RTFMail"), tw(0, 3240, 11700, 3880));
    RTFMail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void FrmSysMailForm::crearFormato(QWidget* w)
{
    // The formatting bar starts hidden and lies over the lower part of the body.
    Frame5 = control<QGroupBox>(w, QStringLiteral("Frame5"), tw(3360, 6480, 8295, 615));
    Frame5->hide();
    LblFColor = control<QLabel>(Frame5, QStringLiteral("LblFColor"), tw(120, 200, 300, 300));
    auto* fColor = graphicButton(Frame5, QStringLiteral("CmdFColor"), QString(), QStringLiteral("color-picker"));
    fColor->setGeometry(tw(480, 160, 400, 380));
    fColor->setToolTip(QStringLiteral("Seleccion del Color de la Fuente"));
    auto* fuente = graphicButton(Frame5, QStringLiteral("CmdFont"), QString(), QStringLiteral("preferences-desktop-font"));
    fuente->setGeometry(tw(900, 160, 400, 380));
    fuente->setToolTip(QStringLiteral("Seleccion de la Fuente"));
    TxtFontName = control<QLineEdit>(Frame5, QStringLiteral("TxtFontName"), tw(1340, 200, 1800, 300));
    etiqueta(Frame5, QStringLiteral("Label4"), QStringLiteral("Tamaño"), tw(3200, 230, 600, 255));
    CmbSize = control<QComboBox>(Frame5, QStringLiteral("CmbSize"), tw(3820, 200, 800, 315));
    // An editable box lets any typed size reach the handler in conectar, not just the listed ones.
    CmbSize->setEditable(true);
    CmbSize->setToolTip(QStringLiteral("Tamaño de la fuente"));
    for (const char* t : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "42", "72"})
        CmbSize->addItem(QString::fromLatin1(t));
    // miembro points at the member itself, so the loop stores each new checkbox in its field.
    const struct {
        QPointer<QCheckBox>* miembro;
        const char* nombre;
        const char* ayuda;
        int left;
    } estilos[] = {{&ChkBold, "ChkBold", "Negrita", 4700},
                   {&ChkItalic, "ChkItalic", "Italica", 5150},
                   {&ChkUnderline, "ChkUnderline", "Subrayado", 5600}};
    for (const auto& e : estilos) {
        *e.miembro = control<QCheckBox>(Frame5, QString::fromLatin1(e.nombre), tw(e.left, 200, 420, 315));
        (*e.miembro)->setToolTip(QString::fromLatin1(e.ayuda));
    }
    const struct {
        const char* nombre;
        const char* icono;
        int alineacion;
        int left;
    } alineaciones[] = {{"ChkLeft", "format-justify-left", 0, 6200},
                        {"ChkCenter", "format-justify-center", 2, 6650},
                        {"ChkRight", "format-justify-right", 1, 7100}};
    for (const auto& a : alineaciones) {
        QPushButton* b = graphicButton(Frame5, QString::fromLatin1(a.nombre), QString(), QString::fromLatin1(a.icono));
        b->setGeometry(tw(a.left, 160, 420, 380));
        // The code is copied out of the loop's table entry so that the lambda captures a plain int
        // by value.
        const int alineacion = a.alineacion;
        connect(b, &QPushButton::clicked, this, [this, alineacion] {
            // A failure to set the alignment is ignored, and focus goes back to the body either
            // way.
            try {
                RTFMail->setSelAlignment(alineacion);
            } catch (...) {
            }
            RTFMail->setFocus();
        });
    }
    connect(fColor, &QPushButton::clicked, this, [this] { CmdFColor_Click(); });
    connect(fuente, &QPushButton::clicked, this, [this] { CmdFont_Click(); });
}

void FrmSysMailForm::conectar()
{
    connect(TBMail, &platform::Toolbar::ButtonClick, this, [this](int i) { TBMail_ButtonClick(i); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(OptEnvio0, &QRadioButton::clicked, this, [this] { OptEnvio_Click(0); });
    connect(OptEnvio1, &QRadioButton::clicked, this, [this] { OptEnvio_Click(1); });
    connect(FlxGrd0, &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    // Enter picks the candidate and F3 searches: the list's own keys, which
    // the window's default button never sees.
    platform::onKeyDown(FlxGrd0, [this](int& tecla, int) {
        // Any other key returns at once with tecla unchanged. For Enter and F3 the code is saved
        // before tecla is zeroed, since FlxGrd0_KeyDown needs the original key.
        if (tecla != platform::vbKeyReturn && tecla != platform::vbKeyF1 + 2)
            return;
        const int codigo = tecla;
        tecla = 0;
        FlxGrd0_KeyDown(codigo);
    });
    // Only the button goes on to the handler; the other three values are dropped.
    connect(FlxGrd0, &platform::FlexGrid::MouseDown, this, [this](int b, int, int, int) { FlxGrd0_MouseDown(b); });
    connect(FlxGrd0, &platform::FlexGrid::Click, this, [this] { FlxGrd0_Click(); });
    connect(LstVwMail, &platform::ListView::ItemClick, this, [this](int i) { LstVwMail_ItemClick(i); });
    connect(RTFMail, &platform::RichTextBox::Click, this, [this] { RTFMail_Click(); });
    // Whenever the subject gets focus, its text is selected.
    platform::onGotFocus(TxtSubject, [this] { SeleccionarTexto(TxtSubject); });
    // One lambda serves all three boxes: it captures the box and tells which it is by comparing
    // with the members, and clicked supplies the new checked state.
    for (QCheckBox* c : {ChkBold.data(), ChkItalic.data(), ChkUnderline.data()})
        connect(c, &QCheckBox::clicked, this, [this, c](bool on) {
            try {
                if (c == ChkBold)
                    RTFMail->setSelBold(on);
                else if (c == ChkItalic)
                    RTFMail->setSelItalic(on);
                else
                    RTFMail->setSelUnderline(on);
            } catch (...) {
            }
            RTFMail->setFocus();
        });
    connect(CmbSize, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        bool ok = false;
        const double puntos = t.toDouble(&ok);
        // Text that is not a number, and any size of 0 or less, is ignored; "10.5" sets 10.5
        // points.
        if (ok && puntos > 0)
            RTFMail->setSelFontSize(puntos);
    });
}

bool FrmSysMailForm::eventFilter(QObject* watched, QEvent* event)
{
    // The toolbar and the icon column of the inbox list show the custom
    // pointer.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == TBMail)
            platform::setMousePointer(TBMail, platform::vbCustom);
        else if (LstVwMail && watched == LstVwMail->viewport()) {
            // The cursor's current position decides the pointer, for MouseMove and Enter alike.
            const QPoint p = LstVwMail->viewport()->mapFromGlobal(QCursor::pos());
            // Left of tw(376) from the viewport's edge the pointer is custom; further right it is
            // the default.
            platform::setMousePointer(LstVwMail->viewport(),
                                      p.x() < tw(376) ? platform::vbCustom : platform::vbDefault);
        }
    }
    // The event always goes on to Form::eventFilter, so the pointer change never consumes it.
    return Form::eventFilter(watched, event);
}
