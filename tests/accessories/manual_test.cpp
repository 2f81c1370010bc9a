// The on-screen manual: the shipped manual, find and find next, printing
// and the mail link.
#include "accesorios_fixture.h"

#include "accessories/FrmHelp.h"
#include "frame/FrmSysLogin.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>

namespace {

class Manual : public AccesoriosFixture {
protected:
    // A manual of our own in the program folder: one paragraph of rich text.
    void manualCon(const QByteArray& cuerpo)
    {
        // Code page 1252 makes the \' escapes used below single cp1252 bytes. \fs20 is in
        // half-points, i.e. 10 pt Verdana.
        escribir(carpeta() + "Manual.rtf", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Verdana;}}\\f0\\fs20 " + cuerpo
                                                + "\\par}");
    }
    // Show() loads the singleton form if needed; the same instance is returned each time.
    FrmHelpForm& abrir()
    {
        FrmHelpForm& f = FrmHelp();
        f.Show();
        return f;
    }
    QToolButton* boton(FrmHelpForm& f, const char* nombre) { return platform::control<QToolButton>(f, nombre); }
    // The selected text is the test's way of seeing where the last find landed.
    QString seleccion(FrmHelpForm& f) { return f.texto()->SelText(); }
};

TEST_F(Manual, TheShippedManualHasASectionForEachModuleAndAccessory)
{
    FrmHelpForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Manual en pantalla para TALVEN-H");
    const QString texto = f.texto()->Text();
    // The headings: paragraphs of their own, in bold.
    QStringList titulos;
    // A heading is a non-empty block whose first fragment is bold; empty blocks are skipped
    // because they have no fragment.
    for (QTextBlock b = f.texto()->document()->begin(); b.isValid(); b = b.next())
        if (b.begin() != b.end() && b.begin().fragment().charFormat().fontWeight() >= QFont::Bold)
            titulos << b.text();
    for (const char* seccion : {"Contactos", "Planificador", "Aniversarios", "Administración", "Catalogador de materiales",
                                "Telefonía", "Correo electrónico", "Recordatorios", "Memo", "Visor de imágenes",
                                "Horas del mundo", "Calculadora y explorador", "Copiar y recuperar bases",
                                "Configuración", "Atajos de teclado"})
        EXPECT_TRUE(titulos.contains(QString::fromUtf8(seccion))) << seccion;
    // More than 8000 characters guards against a manual cut short after its headings.
    EXPECT_GT(texto.size(), 8000);
    // It can be read, not changed.
    EXPECT_TRUE(f.texto()->isReadOnly());
    // The window keeps its smallest size.
    f.window()->resize(100, 100);
    // tw converts the 11580-twip minimum to pixels; the resize to 100 x 100 must be refused.
    EXPECT_GE(f.window()->width(), platform::tw(11580));
    // Esc closes it.
    f.texto()->setFocus();
    QTest::keyClick(f.texto(), Qt::Key_Escape);
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Manual, FindNextGoesThroughTheHitsIgnoringCaseAndEndsWithoutAMessage)
{
    // "Árbol" in three spellings; the unaccented "Arbolito" is another word.
    manualCon("\\'c1RBOL grande, \\'e1rbol chico, Arbolito y \\'c1rbol.");
    FrmHelpForm& f = abrir();
    const QString buscar = QStringLiteral("Buscar en Contenido....");
    const QString siguiente = QStringLiteral("Buscar Siguiente en Contenido....");
    EXPECT_EQ(boton(f, "CmdBuscarStr")->toolTip(), buscar);
    EXPECT_TRUE(boton(f, "CmdFinBuscar")->isHidden());
    EXPECT_EQ(f.defaultButton(), platform::control<QPushButton>(f, "CmdSalir"));

    fakes.dialogs.type(QStringLiteral("árbol"));
    f.CmdBuscarStr_Click();
    ASSERT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese el texto o palabra a buscar..: ");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Buscar.");
    // The first hit is at 0, and GL_PosBusqueda becomes 2: the one-based position just after the
    // hit's first character, where the next find begins.
    EXPECT_EQ(seleccion(f), "ÁRBOL");
    EXPECT_EQ(f.texto()->SelStart(), 0);
    EXPECT_EQ(GL_PosBusqueda, 2);
    EXPECT_EQ(boton(f, "CmdBuscarStr")->toolTip(), siguiente);
    EXPECT_FALSE(boton(f, "CmdFinBuscar")->isHidden());
    EXPECT_EQ(f.defaultButton(), boton(f, "CmdBuscarStr"));

    f.CmdBuscarStr_Click();
    EXPECT_EQ(seleccion(f), "árbol");
    // "ÁRBOL grande, " is 14 characters, so the second hit starts at 14.
    EXPECT_EQ(f.texto()->SelStart(), 14);
    f.CmdBuscarStr_Click();
    // "Arbolito" is skipped: case is ignored, but the unaccented A does not match á.
    EXPECT_EQ(seleccion(f), "Árbol");
    // No further hit: the search ends quietly and the next find asks again,
    // proposing the same text.
    f.CmdBuscarStr_Click();
    // When no hit is left, the position returns to 1, so the next click asks for a new text.
    EXPECT_EQ(GL_PosBusqueda, 1);
    EXPECT_EQ(boton(f, "CmdBuscarStr")->toolTip(), buscar);
    EXPECT_TRUE(boton(f, "CmdFinBuscar")->isHidden());
    EXPECT_NE(f.defaultButton(), boton(f, "CmdBuscarStr"));
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    // Cancels the next question, so the only thing checked is the text it proposed.
    fakes.dialogs.type(std::nullopt);
    f.CmdBuscarStr_Click();
    ASSERT_EQ(fakes.dialogs.inputs().size(), 2);
    // The proposed text is the last one searched, as typed, not the hit's spelling.
    EXPECT_EQ(fakes.dialogs.inputs()[1].defaultText, "árbol");
}

TEST_F(Manual, HitsMayOverlapAndTheEndButtonOrACancelStopTheSearch)
{
    manualCon("aaaa ni\\'f1o NI\\'d1O");
    FrmHelpForm& f = abrir();
    fakes.dialogs.type(QStringLiteral("aa"));
    QList<int> inicios;
    for (int i = 0; i < 3; ++i) {
        f.CmdBuscarStr_Click();
        inicios << f.texto()->SelStart();
    }
    // Each find starts one character after the previous hit's start, so "aa" in "aaaa" is found at
    // 0, 1 and 2.
    EXPECT_EQ(inicios, (QList<int>{0, 1, 2}));

    // The end button stops the search where it is.
    boton(f, "CmdFinBuscar")->click();
    EXPECT_EQ(GL_PosBusqueda, 1);
    EXPECT_TRUE(boton(f, "CmdFinBuscar")->isHidden());

    // Cancelling the question leaves the selection where it was.
    fakes.dialogs.type(std::nullopt);
    f.CmdBuscarStr_Click();
    // The cancelled question leaves the selection at the third hit, the one starting at 2.
    EXPECT_EQ(f.texto()->SelStart(), 2);
    EXPECT_EQ(seleccion(f), "aa");
    EXPECT_EQ(GL_PosBusqueda, 1);

    // Enter in the text works as the find button: it asks, then goes on.
    fakes.dialogs.type(QStringLiteral("Ñ"));
    f.texto()->setFocus();
    QTest::keyClick(f.texto(), Qt::Key_Return);
    EXPECT_EQ(seleccion(f), "ñ");
    QTest::keyClick(f.texto(), Qt::Key_Return);
    EXPECT_EQ(seleccion(f), "Ñ");
    // Three questions in all: "aa", the cancelled one and "Ñ"; a second Enter during a search goes
    // on without asking again.
    EXPECT_EQ(fakes.dialogs.inputs().size(), 3);
    // Enter finds instead of activating the default button, so the window stays loaded.
    EXPECT_TRUE(f.IsLoaded());
}

TEST_F(Manual, PrintingTakesTheSelectionOrTheWholeManual)
{
    manualCon("Uno dos tres.");
    FrmHelpForm& f = abrir();
    // Nothing is selected yet, so this first print takes the whole manual.
    platform::control<QPushButton>(f, "CmdPrint")->click();
    fakes.dialogs.type(QStringLiteral("DOS"));
    f.CmdBuscarStr_Click();
    platform::control<QPushButton>(f, "CmdPrint")->click();
    const auto impresos = fakes.printers.printed();
    ASSERT_EQ(impresos.size(), 2);
    EXPECT_EQ(impresos[0].documentText.trimmed(), "Uno dos tres.");
    // The search for "DOS" ignores case and selects the manual's own "dos", which is what gets
    // printed.
    EXPECT_EQ(impresos[1].documentText.trimmed(), "dos");
}

TEST_F(Manual, TheMailLinkWritesToTheMakerThroughTheStartUpWindow)
{
    GL_CorreoDestino = QStringLiteral("autor@example.org");
    FrmHelpForm& f = abrir();
    auto* enlace = platform::control<QLabel>(f, "LblConsulta");
    ASSERT_NE(enlace, nullptr);
    EXPECT_EQ(enlace->text(), "Consultas Adicionales (Por e-mail)");
    EXPECT_TRUE(enlace->font().underline());
    QTest::mouseClick(enlace, Qt::LeftButton);
    // The mail goes through three frame procedures in this order: start a session, send, close the
    // session.
    EXPECT_EQ(nombresLlamados(), (QStringList{"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}));
    QObject* anfitrion = &FrmSysLogin();
    EXPECT_EQ(argumentosDe("IniciarSesionMail"), (QVariantList{QVariant::fromValue(anfitrion), false}));
    // Arguments after the host: the subject, the address set above, 1, true, then an empty body
    // and no attachment.
    EXPECT_EQ(argumentosDe("EnviarMail"),
              (QVariantList{QVariant::fromValue(anfitrion), "Consulta, Informacion sobre TALVEN...", "autor@example.org", 1,
                            true, QString(), QString()}));
    EXPECT_EQ(argumentosDe("CerrarSesionMail"), (QVariantList{QVariant::fromValue(anfitrion)}));
}

TEST_F(Manual, AMissingManualLeavesAnEmptyWindowThatStillWorks)
{
    QFile::remove(carpeta() + "Manual.rtf");
    FrmHelpForm& f = abrir();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.texto()->Text().isEmpty());
    fakes.dialogs.type(QStringLiteral("algo"));
    f.CmdBuscarStr_Click();
    // With an empty text nothing is found, so the search ends at once with the position back at 1.
    EXPECT_EQ(GL_PosBusqueda, 1);
}

} // namespace
