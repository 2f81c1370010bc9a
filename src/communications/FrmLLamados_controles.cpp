/*
 * Builds the call log window's widgets at twips positions converted by tw(): the banner labels,
 * the frame of fields, the button column, the grid with its hidden data control, and the Operacion
 * menu. Signals are wired to the handlers in the other two files. The buttons go to their _Click
 * methods. The data control's reposition goes to MostrarLlamado. The grid's keys, header clicks
 * and right-click go to search, sort and the popup menu. Menu picks go to MenuLLamado_Click.
 */
#include "communications/FrmLLamados.h"

#include "platform/forms/focus.h"
#include "platform/forms/menubar.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModProced.h"
#include "shared/dialog_buttons.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A caption label at a twips position with a fixed height of 240. The caller keeps no pointer; the
// Qt parent owns the label.
QLabel* rotulo(QWidget* padre, const QString& texto, int left, int top, int width)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(platform::tw(left, top, width, 240));
    return l;
}

// lugar is already a pixel rectangle, so callers wrap their twips in tw(). The object name is what
// findChild-style lookups and styles see.
template <class T>
T* caja(QWidget* padre, const char* nombre, const QRect& lugar)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(lugar);
    return c;
}

} // namespace

void FrmLLamadosForm::createControls(QWidget* w)
{
    using platform::tw;
    // The two banner labels sit side by side at the top: the module name on the left and the
    // category name, centred, on the right.
    setCaption(QStringLiteral("Cuaderno de LLamados"));
    LblModulo = caja<QLabel>(w, "LblModulo", tw(60, 60, 2400, 375));
    LblModulo->setText(QStringLiteral(" LLAMADOS"));
    LblAplica = caja<QLabel>(w, "LblAplica", tw(2520, 60, 7260, 375));
    LblAplica->setAlignment(Qt::AlignCenter);
    // Both banners share a bold 12-point white-on-navy look. Auto-fill is needed for a label to
    // paint the palette's Window colour behind its text.
    for (QLabel* l : {LblModulo.data(), LblAplica.data()}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(12);
        l->setFont(f);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 128));
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    crearCampos(w);
    crearBotones(w);
    crearGrilla(w);
    crearMenu(w);
}

// Captions and boxes here sit inside FrameDatos, so their positions are relative to the frame's
// corner.
void FrmLLamadosForm::crearCampos(QWidget* w)
{
    using platform::tw;
    FrameDatos = caja<QGroupBox>(w, "FrameDatos", tw(60, 480, 8400, 3000));
    rotulo(FrameDatos, QStringLiteral("Tipo"), 120, 240, 700);
    CmbTipo = caja<QComboBox>(FrameDatos, "CmbTipo", tw(120, 480, 700, 315));
    // Only two types, E and S; MostrarLlamado leaves the combo alone for any other stored value.
    CmbTipo->addItems({QStringLiteral("E"), QStringLiteral("S")});
    rotulo(FrameDatos, QStringLiteral("Nombre"), 960, 240, 3900);
    TxtNombre = caja<QLineEdit>(FrameDatos, "TxtNombre", tw(960, 480, 3900, 315));
    rotulo(FrameDatos, QStringLiteral("Telefono"), 4980, 240, 2000);
    TxtNumero = caja<QLineEdit>(FrameDatos, "TxtNumero", tw(4980, 480, 2000, 315));
    rotulo(FrameDatos, QStringLiteral("Vinculo"), 7100, 240, 1180);
    // Over the frame but not in it: the link is clicked while browsing, when
    // the frame is disabled.
    LblIdCnt = caja<QLabel>(w, "LblIdCnt", tw(60 + 7100, 480 + 480, 1180, 315));
    // raise keeps the label above the frame, which was created earlier on the same parent.
    LblIdCnt->raise();
    LblIdCnt->setFrameShape(QFrame::Panel);
    LblIdCnt->setFrameShadow(QFrame::Sunken);
    // The window's eventFilter gives the label its hover tooltip and its click.
    LblIdCnt->installEventFilter(this);
    rotulo(FrameDatos, QStringLiteral("Motivo"), 120, 880, 4000);
    TxtMotivo = caja<QPlainTextEdit>(FrameDatos, "TxtMotivo", tw(120, 1120, 4020, 1080));
    rotulo(FrameDatos, QStringLiteral("Accion o Resultado"), 4260, 880, 4000);
    TxtAccion = caja<QPlainTextEdit>(FrameDatos, "TxtAccion", tw(4260, 1120, 4020, 1080));
    // Tab leaves these boxes instead of inserting a tab, and their vertical scrollbars show even
    // when the text is short.
    for (QPlainTextEdit* t : {TxtMotivo.data(), TxtAccion.data()}) {
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setTabChangesFocus(true);
    }
    rotulo(FrameDatos, QStringLiteral("Atendio"), 120, 2280, 4000);
    TxtAtendio = caja<QLineEdit>(FrameDatos, "TxtAtendio", tw(120, 2520, 4020, 315));
    rotulo(FrameDatos, QStringLiteral("Derivado a"), 4260, 2280, 4000);
    TxtDerivado = caja<QLineEdit>(FrameDatos, "TxtDerivado", tw(4260, 2520, 4020, 315));
    // Entering any of these four boxes selects its whole text.
    for (QWidget* c : {static_cast<QWidget*>(TxtNombre.data()), static_cast<QWidget*>(TxtNumero.data()),
                       static_cast<QWidget*>(TxtMotivo.data()), static_cast<QWidget*>(TxtAccion.data())})
        platform::onGotFocus(c, [c] { SeleccionarTexto(c); });
    // Enter starts a new line in the reason and the outcome, not a save.
    for (QPlainTextEdit* t : {TxtMotivo.data(), TxtAccion.data()}) {
        platform::onGotFocus(t, [this] { setDefaultButton(nullptr); });
        // Leaving restores Grabar as the default, so Enter in the single-line boxes still saves.
        platform::onLostFocus(t, [this] { setDefaultButton(CmdGrabar); });
    }
}

// The four icon buttons stack down the right edge every 600 twips from y 560: Grabar at 560,
// Marcar at 1160, Borrar at 1760 and Restaurar at 2360. Salir sits apart at 3000. Each member
// pointer is filled through its address in the table.
void FrmLLamadosForm::crearBotones(QWidget* w)
{
    using platform::tw;
    struct Boton {
        QPointer<QPushButton>* miembro;
        const char* nombre;
        const char* icono;
        const char* ayuda;
    };
    const Boton botones[] = {
        {&CmdGrabar, "CmdGrabar", "document-save", "Guardar el Registro"},
        {&CmdMarcar, "CmdMarcar", "call-start", "Marcar el Numero"},
        {&CmdBorrar, "CmdBorrar", "edit-delete", "Borrar del Historial"},
        {&CmdRestarurar, "CmdRestarurar", "edit-undo", "Cancelar/Restaurar"},
    };
    int y = 560;
    for (const Boton& b : botones) {
        QPushButton* boton = graphicButton(w, QString::fromLatin1(b.nombre), QString(), QString::fromLatin1(b.icono));
        boton->setGeometry(tw(8580, y, 1200, 495));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        *b.miembro = boton;
        y += 600;
    }
    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QStringLiteral("application-exit"));
    CmdSalir->setGeometry(tw(8580, 3000, 1200, 435));
    // Grabar is the default button and Salir the cancel button; the reason and outcome boxes
    // switch the default off while they have focus.
    setDefaultButton(CmdGrabar);
    setCancelButton(CmdSalir);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdMarcar, &QPushButton::clicked, this, [this] { CmdMarcar_Click(); });
    connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
    connect(CmdRestarurar, &QPushButton::clicked, this, [this] { CmdRestarurar_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmLLamadosForm::crearGrilla(QWidget* w)
{
    using platform::tw;
    // The data control is hidden: the grid and the code drive it, and its rows reach the boxes
    // only through MostrarLlamado.
    DtLLamados = new platform::DataControl(w);
    DtLLamados->setObjectName(QStringLiteral("DtLLamados"));
    DtLLamados->hide();
    DBGrid0 = caja<platform::DBGrid>(w, "DBGrid0", tw(60, 3560, 9720, 3000));
    DBGrid0->setToolTip(QStringLiteral("<F3> Buscar."));
    DBGrid0->setDataSource(DtLLamados);
    // The grid never writes; changes go through the frame and CmdGrabar_Click.
    DBGrid0->setAllowUpdate(false);
    struct Columna {
        const char* titulo;
        const char* campo;
        int ancho;
    };
    // The widths are in twips and add up to 13800, more than the grid's 9720, so not all columns
    // fit at once.
    const Columna columnas[] = {
        {"T", "MRC_TIPO", 300},          {"Nombre", "MRC_NOMBRE", 2200},
        {"Fecha", "MRC_FECHA", 1200},    {"Hora", "MRC_HORA", 1000},
        {"Motivo", "MRC_MOTIVO", 2400},  {"Accion o Resultado", "MRC_ACCION", 2400},
        {"Atendio", "MRC_ATIENDE", 1400}, {"Derivado a", "MRC_DERIVADO", 1400},
        {"Telefono", "MRC_TELEFONO", 1500},
    };
    for (const Columna& c : columnas) {
        platform::DBGridColumn columna;
        columna.Caption = QString::fromLatin1(c.titulo);
        columna.DataField = QString::fromLatin1(c.campo);
        columna.Width = c.ancho;
        columna.Locked = true;
        DBGrid0->addColumn(columna);
    }
    LblInforeg = caja<QLabel>(w, "LblInforeg", tw(60, 6600, 5000, 285));
    PBInfoReg = caja<platform::ProgressBar>(w, "PBInfoReg", tw(5160, 6600, 4620, 285));
    PBInfoReg->setTextVisible(false);

    // Every reposition of the data control fills the boxes from the new current row.
    connect(DtLLamados, &platform::DataControl::Reposition, this, [this] { MostrarLlamado(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int codigo, int) { DBGrid0_KeyDown(codigo); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int col) { DBGrid0_HeadClick(col); });
    // Button 2 is the right button in the grid's numbering; it pops up title 1, the Operacion
    // menu.
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            menus_->popup(1);
    });
}

// Title 1 holds twelve items at indexes 1 to 12 in the table's order. MenuLLamado_Click and the
// enable and caption calls in the other files rely on that order. The two "-" entries take indexes
// 3 and 7, and F2 and F4 are shortcuts for Nuevo and Editar.
void FrmLLamadosForm::crearMenu(QWidget* w)
{
    menus_ = new platform::MenuBar(w, QStringLiteral("MnuContextual"));
    // The bar shows in the main window while this window is active, never
    // inside this window.
    menus_->bar()->hide();
    menus_->addTitle(1, QStringLiteral("Operacion"), QStringLiteral("MnuLLamado"));
    const struct {
        const char* caption;
        QKeySequence atajo;
    } items[] = {
        {"Nuevo", QKeySequence(Qt::Key_F2)},
        {"Editar", QKeySequence(Qt::Key_F4)},
        {"-", {}},
        {"LLamar", {}},
        {"Grabar", {}},
        {"Eliminar", {}},
        {"-", {}},
        {"Vincular", {}},
        {"Desvincular", {}},
        {"Ir a Contactos", {}},
        {"Crear como Actividad", {}},
        {"Pegar como recordatorio", {}},
    };
    // The count 12 must match the length of the table above.
    for (int i = 0; i < 12; ++i)
        menus_->addItem(1, i + 1, QString::fromLatin1(items[i].caption), items[i].atajo);
    // The link operations are kept for the picker but never offered.
    for (int i : {8, 9, 10})
        menus_->item(QStringLiteral("MnuLLamado"), i)->setVisible(false);
    menus_->setHandler([this](const QString&, int index) { MenuLLamado_Click(index); });
}
