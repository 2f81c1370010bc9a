// "&Cancelar" in the mail window puts the body's saved text back as plain
// text: whatever formatting the body had (a document opened into it, a
// format chosen) is gone, and what the user types next is plain too.
#include "comm_fixture.h"
#include "communications/FrmSysMail.h"
#include "platform/widgets/richtextbox.h"

#include <QFile>

namespace {

class CancelarCorreo : public CommTest {
protected:
    FrmSysMailForm& abrir()
    {
        MDITalven().Show();
        AbrirCorreo(nullptr, &FrmSysMail(), 0, QStringLiteral("GENERAL"), QString(), QStringLiteral("Asunto"),
                    QStringLiteral("Saludos cordiales"), db::Database(), db::Recordset(),
                    QStringLiteral("DContactos"), 1, 0, 1, 2, 16, 4, 24, 0, 0, 0);
        FrmSysMailForm& f = FrmSysMail();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
        QCoreApplication::processEvents();
        return f;
    }
    static platform::RichTextBox* cuerpo()
    {
        return platform::control<platform::RichTextBox>(FrmSysMail(), QStringLiteral("RTFMail"));
    }
    // The format of the whole body, as the formatting bar would read it.
    static QString formato()
    {
        platform::RichTextBox* c = cuerpo();
        c->setSelStart(0);
        c->setSelLength(int(c->Text().size()));
        const auto tamano = c->SelFontSize();
        const auto alineacion = c->SelAlignment();
        return QStringLiteral("%1 %2 b%3 i%4 u%5 %6 a%7")
            .arg(c->SelFontName())
            .arg(tamano ? QString::number(*tamano) : QStringLiteral("?"))
            .arg(c->SelBold())
            .arg(c->SelItalic())
            .arg(c->SelUnderline())
            .arg(c->SelColor().name())
            .arg(alineacion ? *alineacion : -1);
    }
};

TEST_F(CancelarCorreo, TheSavedTextComesBackWithoutTheFormattingOfTheBodyItReplaces)
{
    FrmSysMailForm& f = abrir();
    const QString sinFormato = QStringLiteral("Verdana 10 b0 i0 u0 #000000 a0");
    EXPECT_EQ(formato(), sinFormato);

    // A document opened into the body: bold, italic, underlined, red, large
    // and centred from its first letter.
    const QString ruta = carpeta() + QStringLiteral("e-mail/carta.rtf");
    QFile carta(ruta);
    ASSERT_TRUE(carta.open(QIODevice::WriteOnly));
    carta.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                "\\qc\\f0\\fs40\\cf1\\b\\i\\ul Carta con formato\\par}");
    carta.close();
    fakes.dialogs.chooseFile(ruta);
    f.AbrirCuerpo();
    ASSERT_EQ(cuerpo()->Text(), "Carta con formato");
    ASSERT_TRUE(cuerpo()->SelBold());

    f.CmdCancel_Click();
    EXPECT_EQ(cuerpo()->Text(), "Saludos cordiales");
    EXPECT_EQ(formato(), sinFormato);

    // What is typed after it is plain as well.
    cuerpo()->setSelStart(int(cuerpo()->Text().size()));
    cuerpo()->setFocus();
    QTest::keyClicks(cuerpo(), QStringLiteral(" y mas"));
    EXPECT_EQ(cuerpo()->Text(), "Saludos cordiales y mas");
    EXPECT_EQ(formato(), sinFormato);
}

} // namespace
