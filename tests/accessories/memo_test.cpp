// The memo editor: opening, the modified mark and revert, the save and
// open round trip with its formatting (read back by us and by unrtf), the
// ways out, find, mail and the sticky note.
#include "accesorios_fixture.h"

#include "accessories/FrmLibMemo.h"
#include "frame/FrmSysLogin.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "support/external_tool.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace {

using Grabacion = FrmLibMemoForm::Grabacion;

class Memo : public AccesoriosFixture {
protected:
    void SetUp() override
    {
        AccesoriosFixture::SetUp();
        GL_ArchivoMemo = carpeta() + "Memos/Memo.rtf";
    }
    FrmLibMemoForm& abrir()
    {
        FrmLibMemoForm& m = FrmLibMemo();
        mostrarActivo(m);
        return m;
    }
    // Types text at the end of the memo as the user does.
    static void teclear(FrmLibMemoForm& m, const QString& texto)
    {
        m.texto()->setFocus();
        m.texto()->moveCursor(QTextCursor::End);
        QTest::keyClicks(m.texto(), texto);
    }
    static void seleccionar(FrmLibMemoForm& m, const QString& palabra)
    {
        const int p = int(m.texto()->Text().indexOf(palabra));
        ASSERT_GE(p, 0) << palabra.toStdString();
        m.texto()->setSelStart(p);
        m.texto()->setSelLength(int(palabra.size()));
    }
    static QToolButton* boton(FrmLibMemoForm& m, const char* nombre)
    {
        return platform::control<QToolButton>(m, QLatin1String(nombre));
    }
    static QString rutaMostrada(FrmLibMemoForm& m)
    {
        return platform::control<QLineEdit>(m, QStringLiteral("TxtPathMemo"))->text();
    }
    // Leaves the memo window for another of the program's windows and comes
    // back, as a click on the main window and back would.
    void irYVolver(FrmLibMemoForm& m)
    {
        platform::Form otra(QStringLiteral("FrmOtra"));
        mostrarActivo(otra);
        mostrarActivo(m);
        otra.Unload();
    }
};

TEST_F(Memo, OpensOnTheRunsMemoFileWithNothingToUndo)
{
    FrmLibMemoForm& m = abrir();
    EXPECT_EQ(m.Caption(), "Memo - Memo.rtf");
    EXPECT_EQ(rutaMostrada(m), carpeta() + "Memos/Memo.rtf");
    EXPECT_TRUE(m.texto()->Text().startsWith("Memo\nEscriba aquí sus notas."));
    EXPECT_FALSE(m.barra()->ButtonEnabled(9));
    EXPECT_FALSE(m.modificado());
    EXPECT_EQ(m.barra()->ButtonImage(8), 7);
    EXPECT_EQ(m.barra()->ButtonToolTip(9), "Deshacer ");
    // The window keeps its smallest size.
    m.window()->resize(200, 200);
    EXPECT_GE(m.window()->width(), platform::tw(11580));
    EXPECT_GE(m.window()->height(), platform::tw(6975));
    // Closing unchanged asks nothing.
    m.SalirMemo();
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.fileRequests().isEmpty());
}

TEST_F(Memo, TypingEnablesRevertWhichBringsBackTheTextAndItsFormat)
{
    FrmLibMemoForm& m = abrir();
    const QString antes = m.texto()->Text();
    seleccionar(m, "Memo");
    const bool negrita = m.texto()->SelBold();
    ASSERT_TRUE(negrita);

    teclear(m, "x");
    EXPECT_TRUE(m.barra()->ButtonEnabled(9));
    EXPECT_TRUE(m.modificado());
    seleccionar(m, "Memo");
    m.RTFMemo_Click(); // the bar shows the bold word
    boton(m, "ChkBold")->click(); // now off
    EXPECT_FALSE(m.texto()->SelBold());

    m.TBar_ButtonClick(9);
    EXPECT_EQ(m.texto()->Text(), antes);
    seleccionar(m, "Memo");
    EXPECT_TRUE(m.texto()->SelBold());
    EXPECT_FALSE(m.barra()->ButtonEnabled(9));

    // Clearing empties the memo; revert brings it back too.
    m.TBar_ButtonClick(3);
    EXPECT_TRUE(m.texto()->Text().isEmpty());
    EXPECT_TRUE(m.barra()->ButtonEnabled(9));
    m.TBar_ButtonClick(9);
    EXPECT_EQ(m.texto()->Text(), antes);
}

TEST_F(Memo, SavedAndOpenedAgainTheFormattingStays)
{
    FrmLibMemoForm& m = abrir();
    m.texto()->setText(QStringLiteral("Lista del almacén: pan, café y ÑOQUIS.\nSegundo párrafo"));
    // The new text took the centred title's paragraph format: left first.
    seleccionar(m, "Lista");
    m.ChkAlineacion_Click(platform::RichTextBox::rtfLeft);
    seleccionar(m, "almacén");
    boton(m, "ChkBold")->setChecked(true);
    m.ChkBold_Click();
    seleccionar(m, "café");
    boton(m, "ChkItalic")->setChecked(true);
    m.ChkItalic_Click();
    auto* tamano = platform::control<QComboBox>(m, QStringLiteral("CmbSize"));
    tamano->setCurrentText(QStringLiteral("14"));
    m.CmbSize_Click();
    seleccionar(m, "ÑOQUIS");
    fakes.dialogs.chooseColor(QColor(200, 0, 0));
    m.CmdFColor_Click();
    seleccionar(m, "Segundo");
    m.ChkAlineacion_Click(platform::RichTextBox::rtfCenter);
    EXPECT_TRUE(boton(m, "ChkCenter")->isChecked());

    // Saved under the text-file entry: still rich text.
    const QString ruta = carpeta() + "Memos/compras.txt";
    fakes.dialogs.chooseFile(ruta, 2);
    EXPECT_EQ(m.GuardarArchivoMemo(), Grabacion::Grabado);
    const platform::FileRequest pedido = fakes.dialogs.fileRequests().constLast();
    EXPECT_TRUE(pedido.save);
    EXPECT_TRUE(pedido.overwritePrompt);
    EXPECT_EQ(pedido.filter, "Archivos con formato (*.rtf)|*.rtf|Archivos de texto (*.txt)|*.txt|"
                             "Todos los Archivos (*.*)|*.*");
    EXPECT_TRUE(leer(ruta).startsWith("{\\rtf"));
    EXPECT_FALSE(m.modificado());
    EXPECT_EQ(m.Caption(), "Memo - compras.txt");
    EXPECT_EQ(GL_ArchivoMemo, ruta);
    EXPECT_EQ(GL_ArchivoElegido, ruta);
    EXPECT_EQ(rutaMostrada(m), ruta);

    // A reader we did not write sees the same.
    const auto html = testing_support::runTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), ruta});
    ASSERT_TRUE(html.started) << "unrtf is missing: run scripts/install-deps";
    const QString salida = QString::fromUtf8(html.out);
    // Each word inside its own format's tags (unrtf nests font tags within).
    for (const char* esperado : {"<b>(<[^>]*>)*almac&eacute;n", "<i>(<[^>]*>)*caf", "#c80000\">&Ntilde;OQUIS",
                                 "<center>(<[^>]*>)*Segundo p&aacute;rrafo", "size=\"4\"><i>"})
        EXPECT_TRUE(salida.contains(QRegularExpression(QLatin1String(esperado)))) << esperado << "\n"
                                                                                  << salida.toStdString();
    EXPECT_FALSE(salida.contains(QRegularExpression(QStringLiteral("<center>(<[^>]*>)*Lista"))));

    // Cleared, then opened again: text and format come back from the file.
    m.LimpiarMemo();
    fakes.dialogs.chooseFile(ruta);
    m.AbrirArchivoMemo();
    EXPECT_EQ(m.texto()->Text(), "Lista del almacén: pan, café y ÑOQUIS.\nSegundo párrafo");
    seleccionar(m, "almacén");
    EXPECT_TRUE(m.texto()->SelBold());
    seleccionar(m, "café");
    EXPECT_TRUE(m.texto()->SelItalic());
    EXPECT_EQ(m.texto()->SelFontSize().value_or(0), 14);
    seleccionar(m, "ÑOQUIS");
    EXPECT_EQ(m.texto()->SelColor(), QColor(200, 0, 0));
    seleccionar(m, "Segundo");
    EXPECT_EQ(m.texto()->SelAlignment().value_or(-1), platform::RichTextBox::rtfCenter);
    // Clicking in the text, the bar follows the selection.
    seleccionar(m, "almacén");
    m.RTFMemo_Click();
    EXPECT_TRUE(boton(m, "ChkBold")->isChecked());
    EXPECT_FALSE(boton(m, "ChkItalic")->isChecked());
    EXPECT_TRUE(boton(m, "ChkLeft")->isChecked());

    // The file opened last is the one the next opening in the run shows.
    fakes.dialogs.cancelNextDialog();
    m.SalirMemo();
    ASSERT_FALSE(m.IsLoaded());
    FrmLibMemoForm& otra = abrir();
    EXPECT_EQ(otra.Caption(), "Memo - compras.txt");
    EXPECT_TRUE(otra.texto()->Text().startsWith("Lista del almacén"));
}

TEST_F(Memo, ClosingAfterAChangeOffersToSave)
{
    struct Caso {
        const char* nombre;
        bool cancelar;
        QString destino; // where the dialog saves
        bool cerrada;
        bool mensaje;
    };
    const QString bueno = carpeta() + "Memos/guardado.rtf";
    const QString imposible = carpeta() + "no/existe/memo.rtf";
    const QList<Caso> casos = {
        {"saved", false, bueno, true, false},
        {"cancelled", true, QString(), true, false},
        {"failing to write", false, imposible, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QFile::remove(bueno);
        FrmLibMemoForm& m = abrir();
        teclear(m, "cambio");
        if (caso.cancelar)
            fakes.dialogs.cancelNextDialog();
        else
            fakes.dialogs.chooseFile(caso.destino);
        if (caso.mensaje)
            fakes.dialogs.answer(platform::vbOK);
        const int mensajes = int(fakes.dialogs.messages().size());
        m.TBar_ButtonClick(11);
        EXPECT_EQ(!m.IsLoaded(), caso.cerrada);
        EXPECT_EQ(QFile::exists(bueno), caso.destino == bueno);
        if (caso.destino == bueno)
            EXPECT_TRUE(leer(bueno).contains("cambio"));
        ASSERT_EQ(int(fakes.dialogs.messages().size()) - mensajes, caso.mensaje ? 1 : 0);
        if (caso.mensaje) {
            const testing_support::ShownBox caja = fakes.dialogs.messages().constLast();
            EXPECT_EQ(caja.text, "ERROR: No se pudo grabar el Memo en " + imposible
                                     + ".\r\nVerifique la carpeta elegida, o grabe el Memo en otro archivo.");
            EXPECT_EQ(caja.title, "Error al Grabar el Memo....");
            EXPECT_EQ(caja.style, 16);
            // The text is still there and still counts as unsaved: Cancel
            // now closes without writing.
            EXPECT_TRUE(m.texto()->Text().endsWith("cambio"));
            EXPECT_TRUE(m.modificado());
            fakes.dialogs.cancelNextDialog();
            m.SalirMemo();
            EXPECT_FALSE(m.IsLoaded());
        }
        GL_ArchivoMemo = carpeta() + "Memos/Memo.rtf";
    }
    // The shipped memo was never overwritten.
    EXPECT_FALSE(leer(carpeta() + "Memos/Memo.rtf").contains("cambio"));
}

// A save the chosen folder refuses is told, and the memo stays on the file
// it last wrote: its caption, its path line, the mail's attachment and the
// next opening in the run all go on naming that file, until a save that
// succeeds.
TEST_F(Memo, AFailedSaveKeepsTheMemoOnTheFileItLastWrote)
{
    const QString memo = carpeta() + "Memos/Memo.rtf";
    const QString imposible = carpeta() + "no/existe/recetas.rtf";
    FrmLibMemoForm& m = abrir();
    teclear(m, "cambio");
    fakes.dialogs.chooseFile(imposible);
    fakes.dialogs.answer(platform::vbOK);
    EXPECT_EQ(m.GuardarArchivoMemo(), Grabacion::Fallido);
    EXPECT_TRUE(fakes.dialogs.messages().constLast().text.startsWith("ERROR: No se pudo grabar el Memo en " + imposible));
    EXPECT_FALSE(QFile::exists(imposible));
    EXPECT_TRUE(m.modificado());
    EXPECT_EQ(GL_ArchivoMemo, memo);
    EXPECT_EQ(rutaMostrada(m), memo);
    EXPECT_EQ(m.Caption(), "Memo - Memo.rtf");
    m.TBar_ButtonClick(6);
    EXPECT_EQ(argumentosDe("EnviarMail").value(6), memo);

    // The next opening in the run shows the memo's own file.
    fakes.dialogs.cancelNextDialog();
    m.SalirMemo();
    ASSERT_FALSE(m.IsLoaded());
    FrmLibMemoForm& otra = abrir();
    EXPECT_EQ(otra.Caption(), "Memo - Memo.rtf");
    EXPECT_EQ(rutaMostrada(otra), memo);

    // A save that succeeds moves the memo to its new file.
    const QString bueno = carpeta() + "Memos/recetas.rtf";
    teclear(otra, "otro cambio");
    fakes.dialogs.chooseFile(bueno);
    EXPECT_EQ(otra.GuardarArchivoMemo(), Grabacion::Grabado);
    EXPECT_EQ(GL_ArchivoMemo, bueno);
    EXPECT_EQ(rutaMostrada(otra), bueno);
    EXPECT_EQ(otra.Caption(), "Memo - recetas.rtf");
}

TEST_F(Memo, SavedUnderAPlainNameTheMemoCanBeFoundAgainByItsOpenDialog)
{
    // A note saved elsewhere in the run is not the memo's document.
    GL_ArchivoElegido = carpeta() + "Memos/Memo 3.rtf";
    FrmLibMemoForm& m = abrir();
    teclear(m, "harina y sal");
    fakes.dialogs.chooseFile(carpeta() + "Memos/compras", 1);
    EXPECT_EQ(m.GuardarArchivoMemo(), Grabacion::Grabado);
    EXPECT_EQ(fakes.dialogs.fileRequests().constLast().fileName, carpeta() + "Memos/Memo.rtf");
    const QString ruta = carpeta() + "Memos/compras.rtf";
    EXPECT_TRUE(leer(ruta).contains("harina y sal"));
    EXPECT_FALSE(QFile::exists(carpeta() + "Memos/compras"));
    EXPECT_EQ(m.Caption(), "Memo - compras.rtf");
    EXPECT_EQ(GL_ArchivoMemo, ruta);
    // The next save proposes the memo's own file again.
    fakes.dialogs.cancelNextDialog();
    m.GuardarArchivoMemo();
    EXPECT_EQ(fakes.dialogs.fileRequests().constLast().fileName, ruta);
    // After a restart the open dialog, which lists "*.rtf", offers it.
    const QStringList listados = QDir(carpeta() + "Memos").entryList({"*.rtf"}, QDir::Files);
    EXPECT_TRUE(listados.contains("compras.rtf")) << listados.join(", ").toStdString();
}

// Loaded and closed before any activation reached it (the window manager
// had not activated it yet): nothing was changed, nothing is asked.
TEST_F(Memo, ClosedBeforeItWasEverActivatedAsksNothing)
{
    FrmLibMemoForm& m = FrmLibMemo();
    m.Load();
    ASSERT_TRUE(m.IsLoaded());
    EXPECT_FALSE(m.modificado()) << "loading the file is no change";
    m.SalirMemo();
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.fileRequests().isEmpty()) << "a save was offered for a memo nobody changed";
}

TEST_F(Memo, ChangesMadeBeforeAVisitToAnotherWindowAreStillOfferedForSaving)
{
    FrmLibMemoForm& m = abrir();
    EXPECT_FALSE(m.modificado()) << "loading the file is no change";
    teclear(m, "nota");
    irYVolver(m);
    EXPECT_TRUE(m.modificado());
    const QString destino = carpeta() + "Memos/visita.rtf";
    fakes.dialogs.chooseFile(destino);
    m.SalirMemo();
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_EQ(fakes.dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(leer(destino).contains("nota"));
}

TEST_F(Memo, FindGoesThroughTheCopyTakenAtItsStart)
{
    FrmLibMemoForm& m = abrir();
    m.texto()->setText(QStringLiteral("Casa y CASA; la casona de Ñandú"));
    const QString antes = m.texto()->Text();
    fakes.dialogs.type(QStringLiteral("casa"));
    m.TBar_ButtonClick(8);
    EXPECT_EQ(m.texto()->SelStart(), 0);
    EXPECT_EQ(m.texto()->SelText(), "Casa");
    EXPECT_EQ(m.barra()->ButtonImage(8), 8);
    m.TBar_ButtonClick(8);
    EXPECT_EQ(m.texto()->SelStart(), 7);
    EXPECT_EQ(m.texto()->SelText(), "CASA");
    // "casona" is no hit: the third find ends the search.
    m.TBar_ButtonClick(8);
    EXPECT_EQ(GL_PosBusqueda, 1);
    EXPECT_EQ(m.barra()->ButtonImage(8), 7);
    EXPECT_EQ(m.texto()->Text(), antes);

    // A search started before an edit goes on in the copy taken at its start.
    fakes.dialogs.type(QStringLiteral("ñANDÚ"));
    m.TBar_ButtonClick(8);
    EXPECT_EQ(m.texto()->SelText(), "Ñandú");
    m.texto()->setText(QStringLiteral("ñandú ñandú ñandú"));
    m.TBar_ButtonClick(8);
    EXPECT_EQ(GL_PosBusqueda, 1); // the copy held one hit only

    // Cancel in the question ends the search at once.
    fakes.dialogs.type(std::nullopt);
    m.TBar_ButtonClick(8);
    EXPECT_EQ(GL_PosBusqueda, 1);
    EXPECT_EQ(fakes.dialogs.inputs().size(), 3);
    EXPECT_EQ(fakes.dialogs.inputs()[1].defaultText, "casa");
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(Memo, TheNoteAndTheMailTakeTheWholeMemo)
{
    GL_CorreoDestino = QStringLiteral("ana@correo.com.ar");
    FrmLibMemoForm& m = abrir();
    m.texto()->setText(QStringLiteral("Comprar pan\nLlamar a Beto"));
    seleccionar(m, "pan");
    boton(m, "CmdPegar")->click();
    EXPECT_EQ(argumentosDe("CrearRecordatorio"), (QVariantList{"Comprar pan\nLlamar a Beto"}));

    m.TBar_ButtonClick(6);
    EXPECT_EQ(nombresLlamados(),
              (QStringList{"CrearRecordatorio", "IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}));
    QObject* anfitrion = &FrmSysLogin();
    EXPECT_EQ(argumentosDe("EnviarMail"),
              (QVariantList{QVariant::fromValue(anfitrion), "Memo", "ana@correo.com.ar", 1, true,
                            "Comprar pan\nLlamar a Beto", carpeta() + "Memos/Memo.rtf"}));
}

TEST_F(Memo, PrintingTakesTheSelectionOrTheWholeMemo)
{
    FrmLibMemoForm& m = abrir();
    m.texto()->setText(QStringLiteral("uno dos tres"));
    m.TBar_ButtonClick(5);
    seleccionar(m, "dos");
    m.TBar_ButtonClick(5);
    const auto impresos = fakes.printers.printed();
    ASSERT_EQ(impresos.size(), 2);
    EXPECT_EQ(impresos[0].documentText.trimmed(), "uno dos tres");
    EXPECT_EQ(impresos[1].documentText.trimmed(), "dos");
}

} // namespace
