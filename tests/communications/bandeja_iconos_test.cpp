// The inbox list marks each message with one of four pictures of the
// program's own, by its read flag and its attachment: four different
// pictures whatever the desktop's icon theme.
#include "comm_fixture.h"
#include "communications/FrmSysMail.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/listview.h"

#include <QImage>
#include <QSet>

namespace {

class BandejaIconos : public CommTest {};

TEST_F(BandejaIconos, FourStatesOfAMessageShowFourDifferentPictures)
{
    const struct {
        bool leido, adjunto;
        const char* clave;
    } estados[] = {
        {true, false, "Abierto"}, {false, false, "Cerrado"}, {true, true, "Abierto2"}, {false, true, "Cerrado2"}};
    for (const auto& e : estados) {
        platform::InboxMessage m;
        m.id = QString::fromLatin1(e.clave);
        m.subject = QString::fromLatin1(e.clave);
        m.senderAddress = QStringLiteral("eva@x.org");
        m.read = e.leido;
        if (e.adjunto)
            m.attachments << platform::InboxAttachment{QStringLiteral("factura.pdf"), QByteArray("%PDF")};
        fakes.mail.messages << m;
    }
    MDITalven().Show();
    AbrirCorreo(nullptr, &FrmSysMail(), 0, QStringLiteral("GENERAL"), QString(), QString(), QString(), db::Database(),
                db::Recordset(), QStringLiteral("DContactos"), 1, 0, 1, 2, 16, 4, 24, 0, 0, 0);
    FrmSysMailForm& f = FrmSysMail();
    f.VerMsgEntrantes();

    auto* lista = platform::control<platform::ListView>(f, QStringLiteral("LstVwMail"));
    auto* iconos = platform::control<platform::ImageList>(f, QStringLiteral("ImgLstMail"));
    ASSERT_TRUE(lista && iconos);
    ASSERT_EQ(lista->ListCount(), 4);
    QSet<QByteArray> dibujos;
    for (int i = 1; i <= 4; ++i) {
        const int icono = lista->SmallIcon(i);
        SCOPED_TRACE(lista->SubItem(i, 1).toStdString());
        // Each row's picture is the one keyed after its state.
        EXPECT_EQ(iconos->iconName(icono), lista->SubItem(i, 1));
        EXPECT_FALSE(iconos->fromTheme(icono));
        const QImage imagen = iconos->picture(icono).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(imagen.isNull());
        dibujos.insert(QByteArray(reinterpret_cast<const char*>(imagen.constBits()), imagen.sizeInBytes()));
    }
    EXPECT_EQ(dibujos.size(), 4);
}

} // namespace
