/*
 * Shows one card of useful phone numbers, stored as a row of TInmediato. It has five frames of
 * name and number box pairs, each bound to a field named by group prefix and slot, such as
 * EME_NOMBRE3. Loading opens the category base and the table. Each activation moves to the last
 * row and opens it for editing, so what is typed stays pending until Aceptar updates it, or until
 * Cancelar or closing the window cancels it. Double-clicking a number box or using the dial button
 * passes a number to MarcarTelefono through the GL_ globals.
 */
#include "communications/FrmNrosUtiles.h"

#include "communications/ModMarcar.h"
#include "frame/FrmSysLogin.h"
#include "frame/ModCerrar.h"
#include "platform/classic_error.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kFila = 330;   // twips from one slot to the next
// Box height, which leaves 45 twips between rows spaced 330 apart.
constexpr int kAltoCaja = 285;
constexpr int kAnchoNombre = 2350;
constexpr int kAnchoNumero = 1350;

} // namespace

// One frame of slots: its caption, the arrays of its boxes, the prefix of
// its fields, how many slots, and where it sits.
struct FrmNrosUtilesForm::Grupo {
    const char* titulo;
    // Base name of the name-box array; box k is named elementName(nombres, k).
    const char* nombres;
    const char* numeros;
    // Field prefix of the group; the value INM also selects the two-row layout in crearGrupo.
    const char* campo;
    int cantidad;
    int left, top;
};

FrmNrosUtilesForm::FrmNrosUtilesForm() : Form(QStringLiteral("FrmNrosUtiles"))
{
    setBorder(Border::Fixed);
    setDesignSize(12300, 5700);
}

FrmNrosUtilesForm::~FrmNrosUtilesForm() = default;

platform::DataControl* FrmNrosUtilesForm::datos() const { return DtInmediato; }

// The INM group is laid out as three columns of two rows under a Nombre/Telefono header; every
// other group is one column with one row per slot. anchoPar is 2350+1350+60 = 3760, so the INM
// frame is 3*3760+180 = 11460 wide and 2*330+240+330 = 1230 high. Emergencias is 3940 wide and
// 7*330+330 = 2640 high.
void FrmNrosUtilesForm::crearGrupo(QWidget* w, const Grupo& g)
{
    using platform::tw;
    const bool inmediatos = QLatin1String(g.campo) == QLatin1String("INM");
    const int columnas = inmediatos ? 3 : 1;
    const int filas = inmediatos ? 2 : g.cantidad;
    const int cabecera = inmediatos ? 240 : 0;
    auto* marco = new QGroupBox(QString::fromUtf8(g.titulo), w);
    marco->setObjectName(QStringLiteral("Frame") + QString::fromLatin1(g.campo));
    const int anchoPar = kAnchoNombre + kAnchoNumero + 60;
    marco->setGeometry(tw(g.left, g.top, columnas * anchoPar + 180, filas * kFila + cabecera + 330));
    for (int c = 0; inmediatos && c < columnas; ++c) {
        auto* n = new QLabel(QStringLiteral("Nombre"), marco);
        n->setGeometry(tw(120 + c * anchoPar, 240, kAnchoNombre, 240));
        auto* t = new QLabel(QStringLiteral("Telefono"), marco);
        t->setGeometry(tw(120 + c * anchoPar + kAnchoNombre + 60, 240, kAnchoNumero, 240));
    }
    for (int k = 0; k < g.cantidad; ++k) {
        // In "Numeros Inmediatos" the index runs down each column of the two
        // rows: 0..5 hold slots 1, 4, 2, 5, 3, 6.
        const int columna = inmediatos ? k / 2 : 0;
        const int fila = inmediatos ? k % 2 : k;
        // For example, k 3 gives column 1, row 1, and slot 5.
        const int slot = inmediatos ? (fila == 0 ? columna + 1 : columna + 4) : k + 1;
        const int x = 120 + columna * anchoPar;
        // Rows start 270 below the frame's top, plus 240 under the INM header.
        const int y = 270 + cabecera + fila * kFila;
        auto* nombre = new QLineEdit(marco);
        nombre->setObjectName(platform::elementName(QString::fromLatin1(g.nombres), k));
        nombre->setGeometry(tw(x, y, kAnchoNombre, kAltoCaja));
        auto* numero = new QLineEdit(marco);
        numero->setObjectName(platform::elementName(QString::fromLatin1(g.numeros), k));
        numero->setGeometry(tw(x + kAnchoNombre + 60, y, kAnchoNumero, kAltoCaja));
        numero->setToolTip(QStringLiteral("<DblClick> Marca el Numero."));
        // The window's filter turns a double click on this box into dialing.
        numero->installEventFilter(this);
        const QString campo = QString::fromLatin1(g.campo);
        // Field names use the slot, not the box index: INM box 1 binds INM_NOMBRE4 and
        // INM_TELEFONO4.
        DtInmediato->bind(nombre, campo + QStringLiteral("_NOMBRE") + QString::number(slot));
        DtInmediato->bind(numero, campo + QStringLiteral("_TELEFONO") + QString::number(slot));
        for (QLineEdit* caja : {nombre, numero})
            platform::onGotFocus(caja, [caja] { SeleccionarTexto(caja); });
        // TxtNombre collects only the INM name boxes, which Aceptar upper-cases and the first of
        // which Activar focuses. numeros_ holds every number box for the double-click filter.
        if (inmediatos)
            TxtNombre << nombre;
        numeros_ << numero;
    }
}

void FrmNrosUtilesForm::createControls(QWidget* w)
{
    using platform::tw;
    setCaption(QStringLiteral("Numeros Utiles"));
    // DtInmediato has to exist before crearGrupo binds boxes to it.
    DtInmediato = new platform::DataControl(w);
    DtInmediato->setObjectName(QStringLiteral("DtInmediato"));
    DtInmediato->hide();

    const int col2 = 4080, col3 = 8160;
    // Inmediatos spans the top. The other four groups sit below it from y 1300 in columns at x 60,
    // 4080 and 8160, with Numeros Utiles under Servicios Gratuitos at 2640.
    const Grupo grupos[] = {
        {"Numeros Inmediatos", "TxtNombre", "TxtTelefono", "INM", 6, 60, 60},
        {"Emergencias", "TxtEmeNombre", "TxtEmeNumero", "EME", 7, 60, 1300},
        {"Servicios Gratuitos", "TxtSvGNombre", "TxtSvGNumero", "SVG", 3, col2, 1300},
        {"Numeros Utiles", "TxtNUtNombre", "TxtNUtNumero", "NUT", 4, col2, 2640},
        {"Servicios a la Comunidad", "TxtSrvNombre", "TxtSrvNumero", "SRV", 6, col3, 1300},
    };
    for (const Grupo& g : grupos)
        crearGrupo(w, g);

    auto* pie = new QGroupBox(w);
    pie->setObjectName(QStringLiteral("FrameBotones"));
    pie->setGeometry(tw(60, 4680, 12180, 900));
    CmdMarcar = graphicButton(pie, QStringLiteral("CmdMarcar"), QString(), QStringLiteral("call-start"));
    CmdMarcar->setGeometry(tw(240, 240, 495, 495));
    // The dial button gets the custom pointer, and a filter that sets its tooltip on hover.
    platform::setMousePointer(CmdMarcar, platform::vbCustom);
    CmdMarcar->installEventFilter(this);
    CmdSalir = graphicButton(pie, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QStringLiteral("application-exit"));
    CmdSalir->setGeometry(tw(7380, 240, 1395, 495));
    CmdCancel = graphicButton(pie, QStringLiteral("CmdCancel"), QStringLiteral("&Cancelar"), QStringLiteral("edit-undo"));
    CmdCancel->setGeometry(tw(8910, 240, 1395, 495));
    CmdOK = graphicButton(pie, QStringLiteral("CmdOK"), QStringLiteral("&Aceptar"), QStringLiteral("dialog-ok"));
    CmdOK->setGeometry(tw(10440, 240, 1395, 495));

    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(CmdMarcar, &QPushButton::clicked, this, [this] { CmdMarcar_Click(); });
}

// m_modo starts inactive. The window goes to 0,600, and the data control is pointed at the whole
// TInmediato table. Aceptar then becomes the default button.
void FrmNrosUtilesForm::Form_Load()
{
    m_modo.set(ModoInactivo);
    skipOnError([&] { Move(0, 600); });
    GL_DBCategoria = db::Database();
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsTInmediato, QStringLiteral("TInmediato"));
    skipOnError([&] {
        DtInmediato->setPassword(PasswordBases());
        DtInmediato->setDatabaseName(GL_RutaBase);
        DtInmediato->setRecordSource(QStringLiteral("TInmediato"));
        DtInmediato->Refresh();
    });
    setDefaultButton(CmdOK);
}

void FrmNrosUtilesForm::Form_Activate() { Activar(); }

void FrmNrosUtilesForm::Activar()
{
    skipOnError([&] { TxtNombre.value(0)->setFocus(); });
    try {
        // The card is always being changed: what the user types goes into
        // the row until Aceptar stores it or Cancelar drops it.
        db::Recordset& rs = DtInmediato->Recordset();
        // An edit that is already pending is left as it is, so activating again keeps what was
        // typed.
        if (rs.EditMode() != db::Recordset::EditNone)
            return;
        // The card is the table's last row.
        rs.MoveLast();
        rs.Edit();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), QStringLiteral(" estos Numeros Utiles "));
    }
}

// Only the six INM name boxes are upper-cased; the other groups and all numbers keep their case.
// Activar then opens the row for editing again.
void FrmNrosUtilesForm::CmdOK_Click()
{
    for (const QPointer<QLineEdit>& caja : TxtNombre)
        if (caja)
            caja->setText(caja->text().toUpper());
    skipOnError([&] {
        if (DtInmediato->Recordset().EditMode() != db::Recordset::EditNone)
            DtInmediato->Recordset().Update();
    });
    Activar();
}

// Drops the pending changes, and Activar then opens the row for editing anew.
void FrmNrosUtilesForm::CmdCancel_Click()
{
    skipOnError([&] {
        if (DtInmediato->Recordset().EditMode() != db::Recordset::EditNone)
            DtInmediato->Recordset().CancelUpdate();
    });
    Activar();
}

// Dials the box's text under the fixed name Numeros Utiles; with fewer than two characters nothing
// happens. This is the only dial path here that passes true as the last argument.
void FrmNrosUtilesForm::Numero_DblClick(QLineEdit* caja)
{
    GL_NumeroMarcar = caja->text();
    GL_NombreMarcar = QStringLiteral("Numeros Utiles");
    if (GL_NumeroMarcar.size() < 2)
        return;
    MarcarTelefono(&FrmSysLogin(), GL_NumeroMarcar, GL_NombreMarcar, QString(), GL_PortModem, GL_Modo, GL_Prefijo,
                   true);
}

// The typed number is upper-cased, so "0800-abc" becomes "0800-ABC". An empty or one-character
// entry stops at the length check.
void FrmNrosUtilesForm::CmdMarcar_Click()
{
    GL_NumeroMarcar = platform::InputBox(QStringLiteral("Ingrese el Numero a Marcar : "),
                                         QStringLiteral("Marcado directo."), QString())
                          .toUpper();
    GL_NombreMarcar = QStringLiteral("Marcado Directo");
    if (GL_NumeroMarcar.size() < 2)
        return;
    MarcarTelefono(&FrmSysLogin(), GL_NumeroMarcar, GL_NombreMarcar, QString(), GL_PortModem, GL_Modo, GL_Prefijo,
                   false);
}

void FrmNrosUtilesForm::CmdSalir_Click() { Unload(); }

// A double click on any tracked number box dials it and is consumed. Hovering the dial button sets
// its tooltip every time. Everything else goes on to the base filter.
bool FrmNrosUtilesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const QPointer<QLineEdit>& caja : numeros_)
            if (caja == watched) {
                Numero_DblClick(caja);
                return true;
            }
    if (watched == CmdMarcar && event->type() == QEvent::Enter)
        CmdMarcar->setToolTip(QStringLiteral("Marcado directo"));
    return Form::eventFilter(watched, event);
}

// cancel is never set, so the window always closes.
void FrmNrosUtilesForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(unloadMode);
    // Only Aceptar stores the card: closing gives up what was typed since.
    skipOnError([&] {
        if (DtInmediato->Recordset().EditMode() != db::Recordset::EditNone)
            DtInmediato->Recordset().CancelUpdate();
    });
}

// The base is closed through the data control, then the category base. Both box lists are emptied,
// so nothing of this card is left in them after unloading.
void FrmNrosUtilesForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(DtInmediato.data()); });
    CerrarBaseCategoria();
    TxtNombre.clear();
    numeros_.clear();
}
