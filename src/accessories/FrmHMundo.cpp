#include "accessories/FrmHMundo.h"

#include "frame/ModCerrar.h"
#include "platform/db/path_resolver.h"
#include "platform/forms/focus.h"
#include "platform/services/messagebox.h"
#include "platform/services/clock.h"
#include "platform/twips.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

using platform::tw;

namespace {

// Two bands of seven columns: places 1 to 3, home, 4 to 6 above; 7 to 13
// below.
constexpr int kAnchoColumna = 1530;
constexpr int kMargen = 60;
constexpr int kAltoBanda = 1260;
constexpr int kTopBanda1 = 420;
constexpr int kTopImagen = kTopBanda1 + kAltoBanda + 60;
constexpr int kAltoImagen = 1080;
constexpr int kTopBanda2 = kTopImagen + kAltoImagen + 60;
constexpr int kAncho = 2 * kMargen + 7 * kAnchoColumna;
constexpr int kAlto = kTopBanda2 + kAltoBanda + kMargen;

const QString kAmarillo = QStringLiteral("background: rgb(255, 255, 192);");

QLineEdit* caja(QWidget* padre, const QString& nombre, int i, const QRect& lugar)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
    c->setGeometry(lugar);
    return c;
}

// Day over the middle of the strip, night at both ends: the decorative
// picture between the bands.
QPixmap paisaje(const QSize& tamano)
{
    QPixmap p(tamano.expandedTo(QSize(1, 1)));
    QPainter pintor(&p);
    QLinearGradient cielo(0, 0, p.width(), 0);
    cielo.setColorAt(0.0, QColor(10, 20, 70));
    cielo.setColorAt(0.35, QColor(120, 180, 235));
    cielo.setColorAt(0.5, QColor(170, 215, 250));
    cielo.setColorAt(0.65, QColor(120, 180, 235));
    cielo.setColorAt(1.0, QColor(10, 20, 70));
    pintor.fillRect(p.rect(), cielo);
    const QPixmap globo = QIcon::fromTheme(QStringLiteral("applications-internet"),
                                           QIcon::fromTheme(QStringLiteral("internet-web-browser")))
                              .pixmap(p.height() * 3 / 4);
    if (!globo.isNull())
        pintor.drawPixmap((p.width() - globo.width()) / 2, (p.height() - globo.height()) / 2, globo);
    return p;
}

} // namespace

FrmHMundoForm::FrmHMundoForm() : Form(QStringLiteral("FrmHMundo"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Horas del Mundo"));
    setDesignSize(kAncho, kAlto);
}

void FrmHMundoForm::createControls(QWidget* w)
{
    LblFechaHoy = new QLabel(w);
    LblFechaHoy->setObjectName(QStringLiteral("LblFechaHoy"));
    LblFechaHoy->setAlignment(Qt::AlignCenter);
    LblFechaHoy->setGeometry(tw(0, 0, kAncho, 360));
    LblFechaHoy->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold;"));

    // Upper band: places 1, 2, 3, home, 4, 5, 6; lower band: 7 to 13.
    const int arriba[7] = {1, 2, 3, 0, 4, 5, 6};
    for (int c = 0; c < 7; ++c) {
        crearColumna(w, arriba[c], kMargen + c * kAnchoColumna, kTopBanda1);
        crearColumna(w, 7 + c, kMargen + c * kAnchoColumna, kTopBanda2);
    }

    auto* imagen = new platform::PictureBox(w);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setStretch(true);
    const QRect lugar = tw(kMargen, kTopImagen, kAncho - 2 * kMargen, kAltoImagen);
    imagen->setGeometry(lugar);
    imagen->setPicture(paisaje(lugar.size()));

    DtHMundo = new platform::DataControl(w);
    DtHMundo->setObjectName(QStringLiteral("DtHMundo"));
    DtHMundo->hide();
    for (int i = 1; i <= kLugares; ++i) {
        DtHMundo->bind(TxtPais[i], QStringLiteral("THM_PAIS%1").arg(i));
        DtHMundo->bind(TxTDifH1[i], QStringLiteral("THM_OPE%1").arg(i));
        DtHMundo->bind(TxTDifH2[i], QStringLiteral("THM_HDIF%1").arg(i));
    }
    DtHMundo->bind(TxtPais[0], QStringLiteral("THM_PAIS0"));

    for (int i = 0; i <= kLugares; ++i)
        conectarEdicion(i);
    connect(TxtHoraPais[0], &QLineEdit::textChanged, this, [this] { CalcularHoras(); });
}

void FrmHMundoForm::crearColumna(QWidget* w, int i, int left, int top)
{
    const int x = left + 30;
    const int ancho = kAnchoColumna - 60;
    TxtPais[i] = caja(w, QStringLiteral("TxtPais"), i, tw(x, top, ancho, 315));
    TxtPais[i]->setAlignment(Qt::AlignCenter);
    TxTDifH1[i] = caja(w, QStringLiteral("TxTDifH1"), i, tw(x, top + 375, 330, 315));
    TxTDifH1[i]->setAlignment(Qt::AlignCenter);
    TxTDifH2[i] = caja(w, QStringLiteral("TxTDifH2"), i, tw(x + 360, top + 375, 600, 315));
    TxTDifH2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxTDifH3[i] = caja(w, QStringLiteral("TxTDifH3"), i, tw(x + 990, top + 375, ancho - 990, 315));
    TxTDifH3[i]->setText(QStringLiteral("Hs."));
    TxTDifH3[i]->setReadOnly(true);
    TxTDifH3[i]->setFocusPolicy(Qt::NoFocus);

    TxtHoraPais[i] = caja(w, QStringLiteral("TxtHoraPais"), i, tw(x, top + 750, ancho, 480));
    TxtHoraPais[i]->setReadOnly(true);
    TxtHoraPais[i]->setFocusPolicy(Qt::NoFocus);
    TxtHoraPais[i]->setAlignment(Qt::AlignCenter);
    QFont grande = TxtHoraPais[i]->font();
    grande.setPointSize(grande.pointSize() + 5);
    grande.setBold(true);
    TxtHoraPais[i]->setFont(grande);
    TxtHoraPais[i]->setStyleSheet(i == 0 ? QStringLiteral("background: rgb(0, 64, 0); color: rgb(128, 255, 255);")
                                         : QStringLiteral("background: rgb(0, 64, 0); color: rgb(128, 255, 128);"));

    if (i == 0) {
        // The home place has no sign or offset of its own.
        TxTDifH1[0]->setText(QStringLiteral("+"));
        TxTDifH2[0]->setText(QStringLiteral("0"));
        for (QLineEdit* c : {TxtPais[0].data(), TxTDifH1[0].data(), TxTDifH2[0].data(), TxTDifH3[0].data()})
            c->setStyleSheet(kAmarillo);
        for (QLineEdit* c : {TxTDifH1[0].data(), TxTDifH2[0].data()}) {
            c->setReadOnly(true);
            c->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void FrmHMundoForm::conectarEdicion(int i)
{
    platform::onGotFocus(TxtPais[i], [this, i] { SeleccionarTexto(TxtPais[i]); });
    platform::onLostFocus(TxtPais[i], [this, i] { TxtPais_LostFocus(i); });
    connect(TxtPais[i], &QLineEdit::textEdited, this, [this, i] { nombrePendiente_[i] = true; });
    if (i == 0)
        return;
    platform::onGotFocus(TxTDifH1[i], [this, i] { SeleccionarTexto(TxTDifH1[i]); });
    connect(TxTDifH1[i], &QLineEdit::textEdited, this, [this, i] { TxTDifH1_Change(i); });
    platform::onGotFocus(TxTDifH2[i], [this, i] {
        diferenciaAlEntrar_[i] = TxTDifH2[i]->text();
        SeleccionarTexto(TxTDifH2[i]);
    });
    platform::onLostFocus(TxTDifH2[i], [this, i] { TxTDifH2_LostFocus(i); });
    connect(TxTDifH2[i], &QLineEdit::textEdited, this, [this, i] { diferenciaPendiente_[i] = true; });
}

void FrmHMundoForm::Form_Load()
{
    nombrePendiente_.fill(false);
    diferenciaPendiente_.fill(false);
    skipOnError([&] {
        Move((platform::Screen.Width() - Width()) / 2 - 100, (platform::Screen.Height() - Height()) / 2 - 300);
    });
    // The handle belongs to whoever opened it last; this window wants one of
    // its own, opened now.
    skipOnError([] {
        GL_DBPrincipal = db::Database();
        AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
        AbrirConsulta(GL_DBPrincipal, GL_RsTHMundo, QStringLiteral("THMundo"));
    });
    // A main file that is gone or no longer reads would leave every place
    // empty at midnight with nothing said: it is named, as every window
    // that reads it names it, and the clock still shows the local time.
    skipOnError([] {
        const QString archivo = db::resolveCaseInsensitive(GL_RutaBase);
        if (!BaseLegible(archivo))
            AvisarBaseIlegible(QStringLiteral("HORAS DEL MUNDO"), archivo);
    });
    skipOnError([&] {
        DtHMundo->setPassword(PasswordBases());
        DtHMundo->setDatabaseName(GL_RutaBase);
        DtHMundo->setRecordSource(QStringLiteral("THMundo"));
        DtHMundo->Refresh();
    });
    skipOnError([&] { LblFechaHoy->setText(FormatearFechaLarga(platform::today())); });
    GL_RelojAbierto = true;
}

void FrmHMundoForm::Form_Activate()
{
    if (!IsLoaded())
        return;
    // The move to the row below writes what was typed: a box the person
    // went to another window from is judged first, as leaving it would.
    activando_ = true;
    JuzgarCajasPendientes();
    activando_ = false;
    skipOnError([&] { TxtHoraPais[0]->setText(platform::timeOfDay().toString(QStringLiteral("HH:mm"))); });
    // Moving to the row writes what was typed since the last move, then
    // shows the row as stored.
    skipOnError([&] { DtHMundo->Recordset().MoveLast(); });
    skipOnError([&] {
        db::Recordset& rs = DtHMundo->Recordset();
        for (int i = 1; i <= kLugares; ++i) {
            const int c = 3 * (i - 1);
            skipOnError([&] { TxtPais[i]->setText(rs.Fields(c).Value().toString()); });
            skipOnError([&] { TxTDifH1[i]->setText(rs.Fields(c + 1).Value().toString()); });
            skipOnError([&] { TxTDifH2[i]->setText(rs.Fields(c + 2).Value().toString()); });
        }
        // A box the focus stays in is not entered again: what it goes back
        // to is what the row holds now.
        for (int i = 1; i <= kLugares; ++i) {
            diferenciaAlEntrar_[i] = TxTDifH2[i]->text();
            signoPrevio_[i] = TxTDifH1[i]->text();
        }
        skipOnError([&] { TxtPais[0]->setText(rs.Fields(39).Value().toString()); });
    });
    // Without a row there is nowhere to keep what would be typed.
    bool hayFila = false;
    skipOnError([&] { hayFila = DtHMundo->Recordset().RecordCount() > 0; });
    for (int i = 0; i <= kLugares; ++i)
        for (QLineEdit* c : {TxtPais[i].data(), i ? TxTDifH1[i].data() : nullptr, i ? TxTDifH2[i].data() : nullptr})
            if (c)
                c->setReadOnly(!hayFila);
    CalcularHoras();
}

void FrmHMundoForm::CalcularHoras()
{
    if (!IsLoaded())
        return;
    const QString local = TxtHoraPais[0]->text();
    for (int i = 1; i <= kLugares; ++i)
        skipOnError([&] { TxtHoraPais[i]->setText(HoraLugar(local, TxTDifH1[i]->text(), TxTDifH2[i]->text())); });
}

QString FrmHMundoForm::HoraLugar(const QString& horaLocal, const QString& signo, const QString& diferencia)
{
    return OperarHoras(horaLocal, FormatearHoraHM(diferencia), signo);
}

QString FrmHMundoForm::NormalizarDiferencia(const QString& texto)
{
    return QString::number(number_text::leadingNumber(texto), 'g', 15);
}

bool FrmHMundoForm::DiferenciaValida(const QString& diferencia)
{
    static const QRegularExpression cifras(QStringLiteral("^[0-9]{1,4}$"));
    if (!cifras.match(diferencia).hasMatch())
        return false;
    const int valor = diferencia.toInt();
    const int horas = diferencia.size() <= 2 ? valor : valor / 100;
    const int minutos = diferencia.size() <= 2 ? 0 : valor % 100;
    return horas <= 23 && minutos <= 59;
}

std::optional<QString> FrmHMundoForm::SignoAdmitido(const QString& texto)
{
    if (texto == QLatin1String("+") || texto == QLatin1String("-"))
        return texto;
    if (texto == QString(QChar(0x2212)))
        return QStringLiteral("-");
    return std::nullopt;
}

void FrmHMundoForm::TxtPais_LostFocus(int i)
{
    nombrePendiente_[i] = false;
    if (TxtPais[i])
        TxtPais[i]->setText(TxtPais[i]->text().toUpper());
}

// Any other sign, the empty one too, would be kept and show the place at
// midnight: the key, the paste or the drop that brings one leaves the box
// as it was. Its sign is left selected, so that the sign typed next takes
// its place (a BackSpace then "-" turns "+" into "-").
void FrmHMundoForm::TxTDifH1_Change(int i)
{
    QLineEdit* caja = TxTDifH1[i];
    if (!caja)
        return;
    const std::optional<QString> signo = SignoAdmitido(caja->text());
    if (!signo) {
        caja->setText(signoPrevio_[i]);
        caja->selectAll();
        return;
    }
    if (*signo != caja->text())
        caja->setText(*signo);
    signoPrevio_[i] = *signo;
}

void FrmHMundoForm::TxTDifH2_LostFocus(int i)
{
    diferenciaPendiente_[i] = false;
    if (!TxTDifH2[i])
        return;
    const QString diferencia = NormalizarDiferencia(TxTDifH2[i]->text());
    if (DiferenciaValida(diferencia))
        TxTDifH2[i]->setText(diferencia);
    else
        rechazarDiferencia(i, diferencia);
}

// An offset past a day would be kept and shown as a time no clock has
// ("55:56"): the box goes back to what it held, and the person is told
// which box and what it takes.
void FrmHMundoForm::rechazarDiferencia(int i, const QString& diferencia)
{
    const QString previa = NormalizarDiferencia(diferenciaAlEntrar_[i]);
    TxTDifH2[i]->setText(DiferenciaValida(previa) ? previa : QStringLiteral("0"));
    const QString lugar = TxtPais[i] && !TxtPais[i]->text().trimmed().isEmpty()
                              ? TxtPais[i]->text().trimmed()
                              : QStringLiteral("el lugar ") + QString::number(i);
    const QString aviso = QStringLiteral("ERROR: La diferencia horaria de ") + lugar + QStringLiteral(" (") + diferencia
                          + QStringLiteral(" Hs.) no es valida.") + QStringLiteral("\r\n")
                          + QStringLiteral("Ingrese las horas, de 0 a 23, o las horas y los minutos juntos "
                                           "(530 para 5 horas 30 minutos, hasta 2359).");
    const auto mostrar = [aviso] { platform::MsgBox(aviso, 0 + 48, QStringLiteral("Horas del Mundo")); };
    // While the window is taking the activation a box would take it from
    // it, and closed, give it back to the window the person came from: the
    // person is told once the window has it.
    if (activando_)
        QTimer::singleShot(0, this, mostrar);
    else
        mostrar();
}

void FrmHMundoForm::JuzgarCajasPendientes()
{
    for (int i = 0; i <= kLugares; ++i) {
        if (nombrePendiente_[i])
            TxtPais_LostFocus(i);
        if (i > 0 && diferenciaPendiente_[i])
            TxTDifH2_LostFocus(i);
    }
}

void FrmHMundoForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(unloadMode);
    // The box being typed in is never left when the window closes under it,
    // whoever closes it (its close box, the main window ending the program,
    // a window that closes all the others): it is judged as leaving it
    // would, so nothing refused is written with the row, and the window
    // closes all the same.
    JuzgarCajasPendientes();
}

void FrmHMundoForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    GL_RelojAbierto = false;
    CerrarBasePrincipal();
    CerrarBaseControl(DtHMundo.data());
}

void AbrirHorasMundo()
{
    skipOnError([] { FrmHMundo().Show(); });
}
