// What stands on the contacts form whatever the contact: the links to a
// street map and to a news site (both in the program's web window), the
// maker's address (a mail to the maker), the maker's panel behind the logo,
// and three decorative pictures behind the other controls.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmAdmCnt_medidas.h"
#include "frame/FrmSysLogin.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

using namespace medidas;

namespace {

// Public sites kept by non-profit bodies: the open street map and the
// Spanish edition of the free news wiki.
const QString kSitioMapas = QStringLiteral("https://www.openstreetmap.org");
const QString kSitioNoticias = QStringLiteral("https://es.wikinews.org");

// A soft band: one colour fading into another, across (horizontal) or
// down the picture, drawn at a size that stretches without steps.
QPixmap degradado(const QColor& desde, const QColor& hasta, bool horizontal)
{
    QPixmap pm(horizontal ? 256 : 8, horizontal ? 8 : 256);
    QPainter p(&pm);
    QLinearGradient g(0, 0, horizontal ? pm.width() : 0, horizontal ? 0 : pm.height());
    g.setColorAt(0, desde);
    g.setColorAt(1, hasta);
    p.fillRect(pm.rect(), g);
    return pm;
}

// The program's name on a rounded blue plate.
QPixmap logo(int ancho, int alto)
{
    QPixmap pm(std::max(1, ancho), std::max(1, alto));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, alto);
    fondo.setColorAt(0, QColor(0, 0, 128));
    fondo.setColorAt(1, QColor(0, 128, 128));
    p.setBrush(fondo);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, ancho - 1, alto - 1), 4, 4);
    QFont letra = p.font();
    letra.setBold(true);
    letra.setPixelSize(std::max(8, alto * 3 / 5));
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, ancho, alto), Qt::AlignCenter, QStringLiteral("Talven"));
    return pm;
}

// A street map folded in three, with a red pin on it.
QPixmap mapaPlegado(int lado)
{
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal panel = lado / 3.0;
    const QColor panos[] = {QColor(214, 234, 196), QColor(244, 232, 196), QColor(214, 234, 196)};
    for (int i = 0; i < 3; ++i) {
        // Alternate panels lean up and down, as the folds of a paper map.
        const qreal arriba = i % 2 ? lado * 0.18 : lado * 0.08;
        QPolygonF hoja;
        hoja << QPointF(i * panel, i % 2 ? lado * 0.08 : lado * 0.18) << QPointF((i + 1) * panel, arriba)
             << QPointF((i + 1) * panel, lado * 0.92 - (i % 2 ? 0 : lado * 0.1))
             << QPointF(i * panel, lado * 0.92 - (i % 2 ? lado * 0.1 : 0));
        p.setPen(QPen(QColor(110, 110, 110), 0.8));
        p.setBrush(panos[i]);
        p.drawPolygon(hoja);
    }
    // A road across the folds.
    p.setPen(QPen(QColor(240, 160, 40), std::max(1.0, lado / 10.0)));
    p.drawLine(QPointF(lado * 0.05, lado * 0.7), QPointF(lado * 0.95, lado * 0.45));
    // The pin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    const QPointF cabeza(lado * 0.62, lado * 0.32);
    p.drawEllipse(cabeza, lado * 0.17, lado * 0.17);
    QPolygonF punta;
    punta << QPointF(cabeza.x() - lado * 0.13, cabeza.y() + lado * 0.08)
          << QPointF(cabeza.x() + lado * 0.13, cabeza.y() + lado * 0.08) << QPointF(cabeza.x(), lado * 0.78);
    p.drawPolygon(punta);
    p.setBrush(Qt::white);
    p.drawEllipse(cabeza, lado * 0.06, lado * 0.06);
    return pm;
}

platform::PictureBox* imagen(QWidget* padre, const QString& nombre, const QPixmap& dibujo, const QString& ayuda)
{
    auto* i = new platform::PictureBox(padre);
    i->setObjectName(nombre);
    i->setPicture(dibujo);
    i->setAlignment(Qt::AlignCenter);
    i->setToolTip(ayuda);
    return i;
}

} // namespace

void FrmAdmCntForm::crearEnlacesFijos(QWidget* w)
{
    // On the card, at the head of the personal address.
    ImgCmpMap = imagen(PicDatos, QStringLiteral("ImgCmpMap"), mapaPlegado(platform::tw(240)), kSitioMapas);
    ubicar(ImgCmpMap, kFichaAncho - 690, 930, 270, 270);

    // On the form, beside the accessories of the navigation band, with the
    // logo that opens the maker's panel inside that band.
    ImgDiario = imagen(w, QStringLiteral("ImgDiario"), QIcon::fromTheme(QStringLiteral("view-pim-news")).pixmap(16, 16),
                       kSitioNoticias);
    ubicar(ImgDiario, kIzqAncho - 1305, kBaseArriba + 405, 330, 330, MueveY);
    ImgLogo = imagen(FrameBase, QStringLiteral("ImgLogo"), logo(platform::tw(870), platform::tw(300)), QString());
    ubicar(ImgLogo, kIzqAncho - 930, 420, 870, 300);

    // The maker's address at the right end of the status bar.
    LblZUVSys = new QLabel(CorreoDelAutor(), w);
    LblZUVSys->setObjectName(QStringLiteral("LblZUVSys"));
    LblZUVSys->setToolTip(QStringLiteral("<Click> para enviar correo a ZUVSys"));
    LblZUVSys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblZUVSys->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 160); text-decoration: underline; }"));
    ubicar(LblZUVSys, kAncho - 2730, kAlto - kEstadoAlto + 15, 2640, kEstadoAlto - 30, MueveX | MueveY);

    for (QWidget* enlace : {static_cast<QWidget*>(ImgCmpMap), static_cast<QWidget*>(ImgDiario),
                            static_cast<QWidget*>(ImgLogo), static_cast<QWidget*>(LblZUVSys)}) {
        platform::setMousePointer(enlace, platform::vbCustom, Image1->Picture());
        enlace->installEventFilter(this);
    }
}

// Soft bands behind the module column, the head of the card and the
// navigation band. They only decorate: every control stands over them.
void FrmAdmCntForm::crearAdornos()
{
    Image5 = imagen(PicToolBar, QStringLiteral("Image5"), degradado(QColor(224, 224, 240), QColor(248, 248, 255), false),
                    QString());
    ubicar(Image5, 0, 0, kModulosAncho, kAuxArriba - 30 - kArriba, CreceY);
    Image6 = imagen(PicDatos, QStringLiteral("Image6"), degradado(QColor(220, 232, 250), QColor(255, 255, 246), true),
                    QString());
    ubicar(Image6, 15, 15, kFichaAncho - 420, 900);
    Image7 = imagen(FrameBase, QStringLiteral("Image7"), degradado(QColor(250, 250, 250), QColor(232, 236, 244), false),
                    QString());
    ubicar(Image7, 15, 15, kIzqAncho - 30, kBaseAlto - 30, CreceX);
    for (platform::PictureBox* adorno : {Image5.data(), Image6.data(), Image7.data()}) {
        adorno->setStretch(true);
        adorno->setAttribute(Qt::WA_TransparentForMouseEvents);
        adorno->lower();
    }
}

bool FrmAdmCntForm::eventoDeEnlaceFijo(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (watched == ImgCmpMap)
        AbrirSitio(kSitioMapas);
    else if (watched == ImgDiario)
        AbrirSitio(kSitioNoticias);
    else if (watched == LblZUVSys)
        LblZUVSys_Click();
    else if (watched == ImgLogo)
        ImgLogo_Click();
    else
        return false;
    return true;
}

// The program's web window, not modal.
void FrmAdmCntForm::AbrirSitio(const QString& url)
{
    platform::Form* web = formByName(QStringLiteral("FrmSysWeb"));
    if (!web)
        return;
    skipOnError([&] {
        FijarMiembro(web, "LK_URL", url);
        web->Show();
    });
}

// A suggestion to the maker: the mail program's compose window on
// GL_CorreoDestino, which is the maker's address until a mail to a contact
// went through the mail session.
void FrmAdmCntForm::LblZUVSys_Click()
{
    EnviarCorreoA(QStringLiteral("Sugerencia, Informacion sobre TALVEN..."), GL_CorreoDestino);
}

void FrmAdmCntForm::ImgLogo_Click()
{
    skipOnError([&] {
        if (platform::Form* panel = formByName(QStringLiteral("FrmZUVSys"))) {
            FijarMiembro(panel, "LK_MDIForm", QVariant::fromValue<QObject*>(ventanaPrincipal()));
            panel->Show();
        }
    });
}

// One message through the start-up dialog's mail session, shown to the
// user in the mail program; the form then returns to browsing.
void FrmAdmCntForm::EnviarCorreoA(const QString& asunto, const QString& destinatario)
{
    const QVariant host = QVariant::fromValue<QObject*>(formByName(QStringLiteral("FrmSysLogin")));
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {host, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"), {host, asunto, destinatario, 1, true, QString(), QString()});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {host});
    Activar();
}
