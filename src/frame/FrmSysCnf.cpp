/*
 * Runs the "Configuracion Inicial" dialog, which edits the program settings kept in the GL_
 * globals. createControls builds three stacked pages: a tab strip picks one, and later code finds
 * each control by object name, so the names are load-bearing. Every activation reads the settings
 * file through LeerConfig and copies the globals into the controls. Aceptar normalises the number
 * boxes, checks ranges and lengths, writes the globals back, saves them through GrabarConfig and
 * unloads the dialog. The serial line and the file dialog come from the host form when
 * AbrirConfiguracion set one, and otherwise from members of the dialog's own.
 */
#include "frame/FrmSysCnf.h"

#include "frame/FrmSysLogin.h"
#include "frame/modem_port_search.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/services/common_dialog.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/updown.h"
#include "shared/ModConfig.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using platform::control;
using platform::elementName;

namespace {

// The start of the main window caption after Aceptar, followed by " - " and the user name in upper
// case.
const QString kProducto = QStringLiteral("TALVEN");
// The title of every refusal message box that refuse shows.
const QString kTituloError = QStringLiteral("Error en la Configuracion....");

// Selects the whole text when a box gets the focus, so typing replaces it.
// The selection waits for the focus to settle and is skipped when the box
// has lost it meanwhile (the dialog moves the focus through several boxes as
// it fills them): a box the user is not in must not show its number
// highlighted.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    // Only line edits are handled. Other watched objects, and all other events, pass through
    // untouched.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, box, [box] {
                    if (box->hasFocus())
                        box->selectAll();
                });
        // Returning false lets the box still process its own focus-in.
        return false;
    }
};

// The object name is how control() finds the box later. Only boxes given the shared filter select
// their text on focus; the locked boxes and the program path boxes are built without it.
QLineEdit* box(QWidget* parent, const char* name, SelectOnFocus* select = nullptr)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (select)
        b->installEventFilter(select);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The ranges given here match what validateNumbers enforces on Aceptar for the port (0 to 16) and
// the day boxes (0 to 30). The locked warning boxes (5 to 55) have no such check, because only
// their arrows can change them.
platform::UpDown* upDown(QWidget* parent, const char* name, QLineEdit* buddy, int min, int max, int step)
{
    auto* u = new platform::UpDown(parent);
    u->setObjectName(QString::fromLatin1(name));
    u->setMin(min);
    u->setMax(max);
    u->setIncrement(step);
    u->setBuddy(buddy);
    return u;
}

// A day box sits in its sentence, framed like any box the user can type in,
// so it does not read as a highlighted word.
void sentenceBox(QLineEdit* b)
{
    // The 30 is only the initial text: fillOnce overwrites it with the stored day count on every
    // activation.
    b->setText(QStringLiteral("30"));
    b->setFixedWidth(platform::tw(500));
    b->setAlignment(Qt::AlignRight);
}

// A number box with its arrows against its right side, as one control.
QWidget* withArrows(QWidget* parent, QLineEdit* b, platform::UpDown* arrows)
{
    // Both widgets are reparented into the pair, and zero margins and zero spacing make the arrows
    // touch the box.
    auto* pair = new QWidget(parent);
    auto* l = new QHBoxLayout(pair);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    b->setParent(pair);
    arrows->setParent(pair);
    l->addWidget(b);
    l->addWidget(arrows);
    return pair;
}

// Turns a box's text into a whole number written as text, so that validateNumbers and toInt see an
// integer.
QString numberText(QStringView text)
{
    // Kept whole however large, so the range check sees what was typed.
    const double v = number_text::leadingNumber(text);
    // Rounding is half to even: 2.5 gives 2 and 3.5 gives 4. Outside plus or minus 999999999999999
    // roundHalfEven gives nothing, and the value is then written with no decimals instead.
    const auto n = number_text::roundHalfEven(v, -999999999999999LL, 999999999999999LL);
    return n ? QString::number(*n) : QString::number(v, 'f', 0);
}

} // namespace

// The window has a fixed border and a fixed design size, so the user cannot resize the dialog.
FrmSysCnfForm::FrmSysCnfForm() : Form(QStringLiteral("FrmSysCnf"))
{
    setBorder(Border::Fixed);
    setDesignSize(7800, 6600);
}

FrmSysCnfForm::~FrmSysCnfForm() = default;

// Builds every control once. Later methods look controls up by the object names set here, so
// renaming one breaks its lookups silently, because each lookup just skips a missing control.
void FrmSysCnfForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Configuracion Inicial"));
    // One filter serves every box that selects on focus. It is parented to w, so it lives as long
    // as the widgets it watches.
    auto* select = new SelectOnFocus(w);
    auto* outer = new QVBoxLayout(w);

    auto* tabs = new platform::TabStrip(w);
    tabs->setObjectName(QStringLiteral("TabStrCnf"));
    // Tabs are numbered from 1. showTab subtracts one to get the page index, and refuse takes the
    // 1-based number.
    tabs->AddTab(QStringLiteral("General"));
    tabs->AddTab(QStringLiteral("Avisos y Ver"));
    tabs->AddTab(QStringLiteral("Comunicaciones"));
    outer->addWidget(tabs);

    auto* stack = new QWidget(w);
    auto* stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(stack, 1);
    QWidget* pic[3];
    // All three pages share grid cell 0,0. showTab shows one page and raises it, and the other two
    // stay hidden but keep their size.
    for (int i = 0; i < 3; ++i) {
        pic[i] = new QWidget(stack);
        pic[i]->setObjectName(elementName(QStringLiteral("PicCnf"), i));
        pic[i]->setAutoFillBackground(true);
        // The dialog keeps one size whichever tab is in front.
        QSizePolicy sp = pic[i]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        pic[i]->setSizePolicy(sp);
        stackLayout->addWidget(pic[i], 0, 0);
    }

    // ---- General
    {
        auto* g = new QVBoxLayout(pic[0]);
        auto* row = new QHBoxLayout;
        row->addWidget(label(pic[0], "Label5", QStringLiteral("Usuario")));
        // A stretch of 1 lets the user name box take the rest of the row.
        row->addWidget(box(pic[0], "TxtUsuario", select), 1);
        g->addLayout(row);

        auto* cat = new QGroupBox(QStringLiteral("Seleccion de Categoría Inicial"), pic[0]);
        auto* cl = new QVBoxLayout(cat);
        cl->addWidget(label(cat, "Label3", QStringLiteral("Lista de Categorias.")));
        auto* files = new platform::FileList(cat);
        files->setObjectName(QStringLiteral("File1"));
        files->setFixedHeight(platform::tw(1300));
        cl->addWidget(files);
        auto* idIni = box(cat, "TxtIdInicio");
        // The box is locked, so it changes only through pickCategory, when the user clicks a file
        // in the list or presses Enter on it.
        platform::setLocked(idIni, true);
        cl->addWidget(idIni);
        // The drive list, the folder list and Label2 are created hidden and left out of the
        // layout. Form_Load still points Dir1 at the categories folder.
        auto* drive = new platform::DriveList(cat);
        drive->setObjectName(QStringLiteral("Drive1"));
        drive->hide();
        auto* dir = new platform::DirList(cat);
        dir->setObjectName(QStringLiteral("Dir1"));
        dir->hide();
        label(cat, "Label2", QStringLiteral("Directorio"))->hide();
        g->addWidget(cat);

        auto* mod = new QGroupBox(QStringLiteral("Selecion de Modulo Inicial"), pic[0]);
        auto* ml = new QGridLayout(mod);
        const QString captions[6] = {QStringLiteral("Seleccionar al Iniciar"), QStringLiteral("Contactos"),
                                     QStringLiteral("Planificador"), QStringLiteral("Aniversarios"),
                                     QStringLiteral("Ingresos y Egresos"), QStringLiteral("Catalogador")};
        // The six options fill three rows and two columns: option i goes to row i % 3 and column i
        // / 3, so "Aniversarios" (i = 3) sits at row 0, column 1.
        for (int i = 0; i < 6; ++i) {
            auto* opt = new QRadioButton(captions[i], mod);
            opt->setObjectName(elementName(QStringLiteral("OptModIni"), i));
            ml->addWidget(opt, i % 3, i / 3);
            // Picking an option writes GL_Inicio at once, not on Aceptar. Turning an option off
            // writes nothing, so when fillOnce clears the options the global keeps its value.
            connect(opt, &QRadioButton::toggled, this, [i](bool on) {
                if (on)
                    GL_Inicio = static_cast<qint16>(i);
            });
        }
        g->addWidget(mod);
        g->addStretch(1);

        connect(files, &platform::FileList::Click, this, [this] { pickCategory(); });
        connect(files, &platform::FileList::KeyDown, this, [this](int key, int) {
            // Key code 13 is Enter, which chooses the highlighted file just as a click does.
            if (key == 13)
                pickCategory();
        });
    }

    // ---- Avisos y Ver
    {
        auto* g = new QVBoxLayout(pic[1]);
        auto* avisos = new QGroupBox(QStringLiteral("Aviso de Actividades "), pic[1]);
        auto* al = new QGridLayout(avisos);
        // A warning time is only stepped by its up-down, five minutes at a time.
        auto warning = [&](int row, const char* lbl, const QString& text, const char* txt, const char* ud) {
            al->addWidget(label(avisos, lbl, text), row, 0);
            auto* b = box(avisos, txt);
            platform::setLocked(b, true);
            b->setFixedWidth(platform::tw(500));
            // AlignLeft keeps the box and its arrows at their natural width instead of stretching
            // them across the column.
            al->addWidget(withArrows(avisos, b, upDown(avisos, ud, b, 5, 55, 5)), row, 1, Qt::AlignLeft);
        };
        warning(0, "Label8", QStringLiteral("Efectuar el primer aviso a los (min):"), "TxtAviso1", "UpDown2");
        warning(1, "Label9", QStringLiteral("Efectuar el segundo aviso a los (min):"), "TxtAviso2", "UpDown3");
        al->setColumnStretch(3, 1);
        g->addWidget(avisos);

        // One sentence: check box, day box with its up-down, closing words.
        auto sentence = [this, select](QGroupBox* frame, QGridLayout* l, int row, const char* chk,
                                       const QString& text, const char* txt, const char* ud,
                                       const char* lbl, const QString& tail) {
            auto* c = new QCheckBox(text, frame);
            c->setObjectName(QString::fromLatin1(chk));
            l->addWidget(c, row, 0);
            auto* b = box(frame, txt, select);
            sentenceBox(b);
            // The arrows run from 0 to 30 in steps of 1, the same range validateNumbers accepts
            // for day boxes.
            l->addWidget(withArrows(frame, b, upDown(frame, ud, b, 0, 30, 1)), row, 1, Qt::AlignLeft);
            l->addWidget(label(frame, lbl, tail), row, 3);
            // stateChanged also fires when code calls setChecked with a new state, and fillOnce
            // relies on that to zero unchecked day boxes.
            connect(c, &QCheckBox::stateChanged, this, [this, chk, txt] { dayCheckClicked(chk, txt); });
        };

        auto* act = new QGroupBox(QStringLiteral("Ver Actividades"), pic[1]);
        auto* actL = new QGridLayout(act);
        sentence(act, actL, 0, "ChkDsActiv", QStringLiteral("Mostrar Actividades  hasta"), "TxtDsActiv", "UpDown7",
                 "Label11", QStringLiteral(" dias antes."));
        auto* graf = new QCheckBox(QStringLiteral("Iniciar el Planificador en modo Grafico"), act);
        graf->setObjectName(QStringLiteral("ChkGrafico"));
        actL->addWidget(graf, 1, 0, 1, 4);
        actL->setColumnStretch(3, 1);
        // m_grafico follows the check box, but it reaches GL_MGraf only on Aceptar.
        connect(graf, &QCheckBox::stateChanged, this, [this, graf] { m_grafico = graf->isChecked() ? 1 : 0; });
        g->addWidget(act);

        auto* aniv = new QGroupBox(QStringLiteral("Ver Aniversarios"), pic[1]);
        auto* anivL = new QGridLayout(aniv);
        sentence(aniv, anivL, 0, "ChkDsAniv", QStringLiteral("Mostrar Aniversarios hasta"), "TxtDsAniv", "UpDown4",
                 "Label10", QStringLiteral(" dias antes."));
        anivL->setColumnStretch(3, 1);
        g->addWidget(aniv);

        auto* vto = new QGroupBox(QStringLiteral("Ver Vencimientos"), pic[1]);
        auto* vtoL = new QGridLayout(vto);
        sentence(vto, vtoL, 0, "ChkDsVtoSig", QStringLiteral("Mostrar Vencimientos Pendientes hasta"), "TxtDsVtoSig",
                 "UpDown5", "Label17", QStringLiteral("dias"));
        // Label14 and Label15 finish the two sentences above them across the full row width.
        vtoL->addWidget(label(vto, "Label14", QStringLiteral("de anticipacion a la fecha  de Vencimiento.")), 1, 0, 1, 4);
        sentence(vto, vtoL, 2, "ChkDsVtoAnt", QStringLiteral("Mostrar Vencimientos Pendientes hasta"), "TxtDsVtoAnt",
                 "UpDown6", "Label18", QStringLiteral("dias"));
        vtoL->addWidget(label(vto, "Label15", QStringLiteral(" posteriores a la fecha de Vencimiento.")), 3, 0, 1, 4);
        vtoL->setColumnStretch(3, 1);
        g->addWidget(vto);
        g->addStretch(1);
    }

    // ---- Comunicaciones
    {
        auto* g = new QVBoxLayout(pic[2]);
        auto* dial = new QGroupBox(QStringLiteral("Configuracion de marcado"), pic[2]);
        auto* dl = new QGridLayout(dial);
        dl->addWidget(label(dial, "Label4", QStringLiteral("Nro.de Puerto para el Modem *:")), 0, 0);
        // 0 means search for the port at every dial, as Label12 says. The arrows and
        // validateNumbers allow 0 to 16.
        auto* puerto = box(dial, "TxtPuerto", select);
        puerto->setFixedWidth(platform::tw(600));
        dl->addWidget(withArrows(dial, puerto, upDown(dial, "UpDown1", puerto, 0, 16, 1)), 0, 1, 1, 2, Qt::AlignLeft);
        auto* buscar = new QPushButton(dial);
        buscar->setObjectName(QStringLiteral("CmdBuscarPuerto"));
        buscar->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
        buscar->setToolTip(QStringLiteral("Buscar el puerto automáticamente."));
        dl->addWidget(buscar, 0, 3);
        dl->addWidget(label(dial, "Label1", QStringLiteral("Velocidad (Baudios/sec)")), 1, 0);
        auto* bps = box(dial, "TxtBps", select);
        bps->setFixedWidth(platform::tw(1000));
        dl->addWidget(bps, 1, 1, 1, 2);
        dl->addWidget(label(dial, "Label6", QStringLiteral("Prefijo de marcacion:")), 2, 0);
        auto* prefijo = box(dial, "TxtPrefijo", select);
        prefijo->setFixedWidth(platform::tw(1000));
        dl->addWidget(prefijo, 2, 1, 1, 2);
        dl->addWidget(label(dial, "Label7", QStringLiteral("Tipo de marcacion:")), 3, 0);
        auto* modos = new QWidget(dial);
        auto* modosL = new QHBoxLayout(modos);
        modosL->setContentsMargins(0, 0, 0, 0);
        // fillOnce and CmdOK_Click map the three options to GL_Modo as "DT", "DP" and "DZ".
        const char* names[3] = {"OpcModoT", "OpcModoP", "OpcModoZ"};
        const QString texts[3] = {QStringLiteral("Tonos"), QStringLiteral("Pulso"), QStringLiteral("Voice")};
        for (int i = 0; i < 3; ++i) {
            auto* opt = new QRadioButton(texts[i], modos);
            opt->setObjectName(QString::fromLatin1(names[i]));
            modosL->addWidget(opt);
        }
        // Voice dialling is not offered.
        modos->findChild<QRadioButton*>(QStringLiteral("OpcModoZ"))->setEnabled(false);
        modos->findChild<QRadioButton*>(QStringLiteral("OpcModoZ"))->hide();
        modosL->addStretch(1);
        dl->addWidget(modos, 3, 1, 1, 3);
        dl->addWidget(label(dial, "Label12", QStringLiteral("* Ingrese 0 para buscar el puerto cada vez que marca.")),
                      4, 0, 1, 4);
        // The search label and the progress bar are created hidden.
        auto* lblBuscar = label(dial, "LblBuscar", QStringLiteral("Buscando Puerto........."));
        lblBuscar->hide();
        dl->addWidget(lblBuscar, 5, 0);
        auto* bar = new platform::ProgressBar(dial);
        bar->setObjectName(QStringLiteral("PrgrBar"));
        bar->hide();
        dl->addWidget(bar, 5, 1, 1, 3);
        // Stretching the otherwise empty column 4 keeps the dialling controls packed at the left.
        dl->setColumnStretch(4, 1);
        g->addWidget(dial);

        auto* pgms = new QGroupBox(QStringLiteral("Seleccion de los Pgrogamas de e-mail e Internet"), pic[2]);
        auto* pl = new QGridLayout(pgms);
        pl->addWidget(label(pgms, "Label13", QStringLiteral("Seleccion del Programa para Correo Electronico")), 0, 0, 1, 2);
        pl->addWidget(box(pgms, "TxtPgmMail"), 1, 0);
        auto* verMail = new QPushButton(QStringLiteral("....."), pgms);
        verMail->setObjectName(QStringLiteral("CmdVerEMail"));
        pl->addWidget(verMail, 1, 1);
        pl->addWidget(label(pgms, "Label16", QStringLiteral("Seleccion del Programa Navegador de Internet")), 2, 0, 1, 2);
        pl->addWidget(box(pgms, "TxtPgmINet"), 3, 0);
        auto* verINet = new QPushButton(QStringLiteral("....."), pgms);
        verINet->setObjectName(QStringLiteral("CmdVerINet"));
        pl->addWidget(verINet, 3, 1);
        g->addWidget(pgms);
        g->addStretch(1);

        connect(buscar, &QPushButton::clicked, this, &FrmSysCnfForm::CmdBuscarPuerto_Click);
        connect(verMail, &QPushButton::clicked, this, &FrmSysCnfForm::CmdVerEMail_Click);
        connect(verINet, &QPushButton::clicked, this, &FrmSysCnfForm::CmdVerINet_Click);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The ampersand makes the next letter an Alt shortcut.
    auto* ok = new QPushButton(QStringLiteral("&Aceptar"), w);
    ok->setObjectName(QStringLiteral("CmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), w);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* salir = new QPushButton(QStringLiteral("&Salir"), w);
    salir->setObjectName(QStringLiteral("CmdSalir"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(salir);
    outer->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &FrmSysCnfForm::CmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmSysCnfForm::CmdCancel_Click);
    connect(salir, &QPushButton::clicked, this, &FrmSysCnfForm::CmdSalir_Click);
    // Clicking a tab only changes which page is shown, and no values are read.
    connect(tabs, &platform::TabStrip::Click, this, [this] { showTab(); });
    // Enter is Aceptar; Esc does nothing, the dialog having no cancel button.
    setDefaultButton(ok);
}

void FrmSysCnfForm::Form_Load()
{
    // The dialog opens 600 units below the top edge.
    Move(0, 600);
    QString carpeta = CarpetaPrograma();
    // The slash is added only when missing: "/opt/app" and "/opt/app/" both become
    // "/opt/app/Ids/".
    carpeta += carpeta.endsWith(QLatin1Char('/')) ? QStringLiteral("Ids/") : QStringLiteral("/Ids/");
    if (auto* dir = control<platform::DirList>(*this, QStringLiteral("Dir1")))
        dir->setPath(carpeta);
    if (auto* files = control<platform::FileList>(*this, QStringLiteral("File1"))) {
        // A missing folder is not reported: the list then shows no category.
        files->setPath(carpeta);
        // Only category databases are listed, and a chosen file's name without its extension
        // becomes the starting category.
        files->setPattern(QStringLiteral("*.mdb"));
    }
    // Shows the page for the tab selected at load, before the first activation fills anything.
    showTab();
}

// Each activation reloads the file, so edits not saved with Aceptar are replaced by the stored
// values.
void FrmSysCnfForm::Form_Activate() { refill(); }

// The cancel flag is ignored, so unloading always goes ahead.
void FrmSysCnfForm::Form_Unload(int&)
{
    // A line of the dialog's own stays open only while the dialog lives; the
    // host's stays open for the dialler.
    m_comm.reset();
}

// After each failure the user sees the error. Fields filled before a failure keep their new text,
// and the rest keep what they showed before.
void FrmSysCnfForm::refill()
{
    // Filling can only fail on something the file holds; a second failure
    // would come back the same, so the dialog tries twice at most.
    for (int intento = 0; intento < 2; ++intento) {
        try {
            fillOnce();
            return;
        } catch (...) {
            MostrarErrorBase(0, QStringLiteral(" el Archivo de Configuracion."));
        }
    }
}

// Copies the settings into the controls. The order matters: day texts are set before their check
// boxes, because unchecking writes 0 into the box.
void FrmSysCnfForm::fillOnce()
{
    // Through the host's file dialog, which keeps the settings file's path
    // for its next user.
    if (FrmSysLoginForm* h = host())
        LeerConfig(h->ComDial());
    else
        LeerConfig();
    auto text = [this](const char* name, const QString& value) {
        if (auto* b = control<QLineEdit>(*this, QString::fromLatin1(name)))
            b->setText(value);
    };
    text("TxtUsuario", GL_Usuario);
    text("TxtIdInicio", GL_IdInicio);
    text("TxtPgmMail", GL_PgmMail);
    text("TxtPgmINet", GL_PgmINet);
    text("TxtPuerto", QString::number(GL_PortModem));
    text("TxtBps", QString::number(GL_Velocidad));
    text("TxtPrefijo", GL_Prefijo);

    // Tonos is checked first as the default, and Pulso or Voice then replaces it through
    // auto-exclusivity. Any GL_Modo other than "DP" or "DZ" shows Tonos.
    if (auto* t = control<QRadioButton>(*this, QStringLiteral("OpcModoT")))
        t->setChecked(true);
    if (GL_Modo == QLatin1String("DP")) {
        if (auto* p = control<QRadioButton>(*this, QStringLiteral("OpcModoP")))
            p->setChecked(true);
    } else if (GL_Modo == QLatin1String("DZ")) {
        if (auto* z = control<QRadioButton>(*this, QStringLiteral("OpcModoZ")))
            z->setChecked(true);
    }

    // The warning minutes are stored as text and shown as they are, without any range check here.
    text("TxtAviso1", GL_Aviso1);
    text("TxtAviso2", GL_Aviso2);

    struct Dia {
        const char* chk;
        const char* txt;
        qint16 valor;
    };
    // Pairs each day check box and its box with the stored count. A count of 0 means that view is
    // off.
    const Dia dias[4] = {{"ChkDsActiv", "TxtDsActiv", GL_DsActv},
                         {"ChkDsAniv", "TxtDsAniv", GL_DsAniv},
                         {"ChkDsVtoSig", "TxtDsVtoSig", GL_DsVtoS},
                         {"ChkDsVtoAnt", "TxtDsVtoAnt", GL_DsVtoA}};
    for (const Dia& d : dias)
        text(d.txt, QString::number(d.valor));
    // Changing a check box runs its handler, as a click would: an unchecked
    // day box shows 0.
    for (const Dia& d : dias)
        if (auto* c = control<QCheckBox>(*this, QString::fromLatin1(d.chk)))
            c->setChecked(d.valor > 0);
    if (auto* g = control<QCheckBox>(*this, QStringLiteral("ChkGrafico")))
        g->setChecked(GL_MGraf > 0);
    // Set directly because the check box handler does not run when the state is already right.
    m_grafico = GL_MGraf > 0 ? 1 : 0;
    // This covers the unchanged check boxes, whose handler did not run. Checking a box also moves
    // the focus into its day box, which is why the focus goes back to TxtUsuario below.
    for (const Dia& d : dias)
        if (auto* b = control<QLineEdit>(*this, QString::fromLatin1(d.txt)))
            b->setEnabled(d.valor > 0);

    // A start module outside the six choices selects none; the file keeps
    // its value until the user picks one.
    const qint16 inicio = GL_Inicio;
    // A checked auto-exclusive radio button cannot be unchecked with setChecked(false), so
    // exclusivity is turned off around the clearing.
    for (int i = 0; i < 6; ++i)
        if (auto* o = control<QRadioButton>(*this, QStringLiteral("OptModIni"), i)) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    // A stored value of 7, for example, leaves every option clear, and GL_Inicio stays 7.
    if (inicio >= 0 && inicio <= 5)
        if (auto* o = control<QRadioButton>(*this, QStringLiteral("OptModIni"), inicio))
            o->setChecked(true);

    showTab();
    if (auto* u = control<QLineEdit>(*this, QStringLiteral("TxtUsuario")))
        u->setFocus();
    // Filling moved the focus through several boxes, so Aceptar is set again as the button Enter
    // presses.
    setDefaultButton(control<QPushButton>(*this, QStringLiteral("CmdOK")));
}

// Selected tab 2 gives page 1, "Avisos y Ver". When the tab strip cannot be found, the General
// page is shown.
void FrmSysCnfForm::showTab()
{
    auto* tabs = control<platform::TabStrip>(*this, QStringLiteral("TabStrCnf"));
    const int elegido = tabs ? tabs->SelectedItem() - 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (auto* p = control<QWidget>(*this, QStringLiteral("PicCnf"), i))
            p->setVisible(i == elegido);
    // Raising the page puts it on top within the shared grid cell.
    if (auto* p = control<QWidget>(*this, QStringLiteral("PicCnf"), elegido))
        p->raise();
}

// Cuts the text from the last dot: "Clientes.mdb" gives "Clientes", and a name with no dot is used
// whole. With no file selected nothing changes.
void FrmSysCnfForm::pickCategory()
{
    auto* files = control<platform::FileList>(*this, QStringLiteral("File1"));
    auto* idIni = control<QLineEdit>(*this, QStringLiteral("TxtIdInicio"));
    if (!files || !idIni)
        return;
    const QString nombre = files->FileName();
    if (nombre.isEmpty())
        return;
    const int punto = nombre.lastIndexOf(QLatin1Char('.'));
    idIni->setText(punto >= 0 ? nombre.left(punto) : nombre);
}

// Checking a box enables its day box and moves the focus there. Unchecking it writes 0, which
// fillOnce and the saved settings read as off, and disables the box.
void FrmSysCnfForm::dayCheckClicked(const char* check, const char* boxName)
{
    auto* c = control<QCheckBox>(*this, QString::fromLatin1(check));
    auto* b = control<QLineEdit>(*this, QString::fromLatin1(boxName));
    if (!c || !b)
        return;
    if (c->isChecked()) {
        b->setEnabled(true);
        b->setFocus();
    } else {
        b->setText(QStringLiteral("0"));
        b->setEnabled(false);
    }
}

// ---- Aceptar, Cancelar, Salir -------------------------------------------------

bool FrmSysCnfForm::validateNumbers()
{
    // tab is the 1-based tab that holds the box and is shown when the box is refused.
    struct Limite {
        const char* box;
        int min, max;
        const char* what;
        int tab;
    };
    // Boxes are checked in this order, and the first one out of range is the one refused.
    static const Limite limites[] = {
        {"TxtPuerto", 0, 16, "El Nro.de Puerto para el Modem", 3},
        {"TxtDsActiv", 0, 30, "Los dias de Actividades", 2},
        {"TxtDsAniv", 0, 30, "Los dias de Aniversarios", 2},
        {"TxtDsVtoSig", 0, 30, "Los dias de anticipacion de Vencimientos", 2},
        {"TxtDsVtoAnt", 0, 30, "Los dias posteriores de Vencimientos", 2},
    };
    // Only forwards to refuse, whose false result the loop returns at once.
    auto rechazar = [this](QLineEdit* b, int tab, const QString& msg) { return refuse(b, tab, msg); };
    for (const Limite& l : limites) {
        auto* b = control<QLineEdit>(*this, QString::fromLatin1(l.box));
        if (!b)
            continue;
        bool ok = false;
        // Empty text, or text that is not a plain integer, fails the conversion and is refused
        // like an out-of-range value.
        const qint64 v = b->text().toLongLong(&ok);
        if (!ok || v < l.min || v > l.max)
            return rechazar(b, l.tab,
                            QStringLiteral("ERROR: %1 debe estar entre %2 y %3.")
                                .arg(QString::fromLatin1(l.what))
                                .arg(l.min)
                                .arg(l.max));
    }
    // Speeds run from the slow lines up to the fastest serial ports.
    auto* bps = control<QLineEdit>(*this, QStringLiteral("TxtBps"));
    if (bps) {
        // A text that wholeNumber cannot read, or a number that does not round into 1 to 921600,
        // is refused. 0, for example, is refused. Tab 3 is Comunicaciones.
        const auto n = number_text::wholeNumber(bps->text());
        const auto v = n ? number_text::roundHalfEven(*n, 1, 921600) : std::nullopt;
        if (!v)
            return rechazar(bps, 3,
                            QStringLiteral("ERROR: La Velocidad debe ser un numero entre 1 y 921600 Baudios/sec."));
    }
    return true;
}

// Shows the message, brings up the tab that holds the box and selects the box's text so typing
// replaces it. Returning false lets callers return its result directly.
bool FrmSysCnfForm::refuse(QLineEdit* box, int tab, const QString& message)
{
    platform::MsgBox(message, 16, kTituloError);
    if (auto* tabs = control<platform::TabStrip>(*this, QStringLiteral("TabStrCnf")))
        tabs->setSelectedItem(tab);
    showTab();
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    return false;
}

// Refuses any text that configValueFits says the settings file cannot hold under its key, and
// reports the length of that text.
bool FrmSysCnfForm::validateLengths()
{
    struct Texto {
        const char* box;
        const char* key;
        bool upper;
        const char* what;
        int tab;
    };
    static const Texto textos[] = {
        {"TxtUsuario", "Usuario=", true, "El Usuario", 1},
        {"TxtIdInicio", "Id.Inicio=", true, "La Categoria Inicial", 1},
        {"TxtAviso1", "Aviso1=", false, "El Primer Aviso", 2},
        {"TxtAviso2", "Aviso2=", false, "El Segundo Aviso", 2},
        {"TxtPrefijo", "Prefijo=", false, "El Prefijo", 3},
        {"TxtPgmMail", "PgmMail=", false, "El Programa de e-mail", 3},
        {"TxtPgmINet", "PgmINet=", false, "El Programa de Internet", 3},
    };
    for (const Texto& t : textos) {
        auto* b = control<QLineEdit>(*this, QString::fromLatin1(t.box));
        if (!b)
            continue;
        // The user and the category are checked in upper case because CmdOK_Click stores them that
        // way.
        const QString valor = t.upper ? b->text().toUpper() : b->text();
        if (!configValueFits(QLatin1String(t.key), valor))
            return refuse(b, t.tab,
                          QStringLiteral("ERROR: %1 es demasiado largo para el Archivo de Configuracion (%2 caracteres).")
                              .arg(QString::fromLatin1(t.what))
                              .arg(valor.size()));
    }
    return true;
}

// The globals are written only after both checks pass. A refusal leaves the dialog open with the
// swapped and rounded texts.
void FrmSysCnfForm::CmdOK_Click()
{
    auto* a1 = control<QLineEdit>(*this, QStringLiteral("TxtAviso1"));
    auto* a2 = control<QLineEdit>(*this, QStringLiteral("TxtAviso2"));
    auto txt = [this](const char* name) {
        auto* b = control<QLineEdit>(*this, QString::fromLatin1(name));
        return b ? b->text() : QString();
    };
    // The first warning is always the earlier one: the larger number of
    // minutes before the start.
    if (a1 && a2 && number_text::leadingNumber(a2->text()) > number_text::leadingNumber(a1->text())) {
        const QString t = a1->text();
        a1->setText(a2->text());
        a2->setText(t);
    }
    // Rewrites each box as a whole number, so "2.5" becomes "2" before the checks and toInt read
    // it.
    for (const char* name : {"TxtPuerto", "TxtAviso1", "TxtAviso2", "TxtDsActiv", "TxtDsAniv", "TxtDsVtoSig",
                             "TxtDsVtoAnt"})
        if (auto* b = control<QLineEdit>(*this, QString::fromLatin1(name)))
            b->setText(numberText(b->text()));
    if (!validateNumbers() || !validateLengths())
        return;

    GL_Usuario = txt("TxtUsuario").toUpper();
    GL_IdInicio = txt("TxtIdInicio").toUpper();
    GL_PgmMail = txt("TxtPgmMail");
    GL_PgmINet = txt("TxtPgmINet");
    // The value has just been checked to lie between 0 and 16, so it fits in qint16.
    GL_PortModem = static_cast<qint16>(txt("TxtPuerto").toInt());
    // The speed is parsed and rounded the same way validateNumbers checked it.
    GL_Velocidad = static_cast<qint32>(
        number_text::roundHalfEven(number_text::wholeNumber(txt("TxtBps")).value_or(0), 1, 921600).value_or(0));
    GL_Prefijo = txt("TxtPrefijo");
    // "DT" is stored unless Pulso or the hidden Voice option is checked.
    GL_Modo = QStringLiteral("DT");
    if (auto* p = control<QRadioButton>(*this, QStringLiteral("OpcModoP")); p && p->isChecked())
        GL_Modo = QStringLiteral("DP");
    else if (auto* z = control<QRadioButton>(*this, QStringLiteral("OpcModoZ")); z && z->isChecked())
        GL_Modo = QStringLiteral("DZ");
    GL_Aviso1 = txt("TxtAviso1");
    GL_Aviso2 = txt("TxtAviso2");
    GL_DsActv = static_cast<qint16>(txt("TxtDsActiv").toInt());
    GL_DsAniv = static_cast<qint16>(txt("TxtDsAniv").toInt());
    GL_DsVtoS = static_cast<qint16>(txt("TxtDsVtoSig").toInt());
    GL_DsVtoA = static_cast<qint16>(txt("TxtDsVtoAnt").toInt());
    GL_MGraf = m_grafico;

    // The host's file dialog is passed when there is a host.
    GrabarConfig(host() ? &host()->ComDial() : nullptr, true);
    // The new name shows whatever the answer: the values are in force until
    // the file is read again.
    if (LK_FormMDI)
        LK_FormMDI->setCaption(kProducto + QStringLiteral(" - ") + GL_Usuario);
    // Unloading runs Form_Unload, which closes a serial line the dialog opened itself.
    Unload();
}

// Discards the edits by reading the file again, and the dialog stays open.
void FrmSysCnfForm::CmdCancel_Click() { refill(); }

// Closes without saving. A start module picked here has already been written to GL_Inicio.
void FrmSysCnfForm::CmdSalir_Click() { Unload(); }

// ---- port search and program browsing ------------------------------------------

void FrmSysCnfForm::CmdBuscarPuerto_Click()
{
    // Shows the port number that the search returns.
    if (auto* b = control<QLineEdit>(*this, QStringLiteral("TxtPuerto")))
        b->setText(QString::number(searchModemPort()));
}

qint16 FrmSysCnfForm::searchModemPort()
{
    // Searches on the host's serial line, or on the dialog's own line when there is no host.
    return ::searchModemPort(commLine(), 0, this, modemWaitMs);
}

// On cancel, or when no file is chosen, the box goes back to the stored value.
void FrmSysCnfForm::browseProgram(const char* boxName, const QString& saved)
{
    auto* b = control<QLineEdit>(*this, QString::fromLatin1(boxName));
    if (!b)
        return;
    platform::CommonDialog& dlg = fileDialog();
    // With CancelError set, a cancelled dialog makes ShowOpen return false.
    dlg.CancelError = true;
    // Programs here have no extension, so every file is offered.
    dlg.Filter = QStringLiteral("Aplicaciones |*|");
    dlg.FilterIndex = 1;
    dlg.InitDir = b->text();
    // Clearing the name stops the shared dialog from offering its previous user's file.
    dlg.FileName = QString();
    if (dlg.ShowOpen() && !dlg.FileName.isEmpty())
        b->setText(dlg.FileName);
    else
        b->setText(saved); // what was typed since the last activation goes too
}

// The start-up form hosts the program's serial line and file dialog: a port
// found here stays open there for the dialler, and the browse presets stay
// on the shared dialog for its next user.
FrmSysLoginForm* FrmSysCnfForm::host() const { return qobject_cast<FrmSysLoginForm*>(LK_Form.data()); }

// The dialog's own line is created on first use and kept until Form_Unload.
platform::CommControl& FrmSysCnfForm::commLine()
{
    if (FrmSysLoginForm* h = host())
        return h->Comm1();
    if (!m_comm)
        m_comm = std::make_unique<platform::CommControl>();
    return *m_comm;
}

// The member dialog is used only when there is no host form.
platform::CommonDialog& FrmSysCnfForm::fileDialog()
{
    if (FrmSysLoginForm* h = host())
        return h->ComDial();
    return m_comDial;
}

// GL_PgmMail holds the value loaded or saved last, which is what a cancelled browse puts back.
void FrmSysCnfForm::CmdVerEMail_Click() { browseProgram("TxtPgmMail", GL_PgmMail); }

void FrmSysCnfForm::CmdVerINet_Click() { browseProgram("TxtPgmINet", GL_PgmINet); }

// LK_Form and LK_FormMDI are set before Show, because filling, saving and the caption update all
// read them.
void AbrirConfiguracion(platform::Form* mdi, platform::Form* host)
{
    FrmSysCnfForm& cnf = FrmSysCnf();
    // The start-up form hosts the shared dialog and serial line for the whole
    // run; it comes back, hidden, when it has been unloaded.
    cnf.LK_Form = host ? host : &FrmSysLogin();
    cnf.LK_FormMDI = mdi;
    cnf.Show(platform::vbModal);
}
